// Input to screen on the real program's main window, headless: a click on
// a die through the message queue until its inverted look is presented,
// and a key that moves the pointer to the next focus stop, with the
// pointer shape that its move sets.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/game_state.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/api/keys.h"
#include "platform/api/layer.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "storage/settings.h"
#include "ui/commands.h"
#include "ui/start_up.h"

namespace {

using namespace win;

class RunningGame {
 public:
  RunningGame() {
    gameState = GameState{};
    settings = Settings{};
    auto backend = std::make_unique<HeadlessBackend>();
    headless_ = backend.get();
    InitLayer(std::move(backend));
    window_ = CreateMainWindow(HINSTANCE(1), HINSTANCE(), SW_SHOWNORMAL);
    SendMessage(window_, WM_COMMAND, NewPlayersCommand, 1);
    Pump();
  }
  ~RunningGame() { ShutdownLayer(); }

  // The client point in the backend window's content, below the menu bar.
  POINT Content(POINT client) const {
    ClientToScreen(window_, &client);
    const POINT origin = headless_->Window(GetBackendWindow(window_))->position;
    return {client.x - origin.x, client.y - origin.y};
  }

  // Everything that is ready, handled and presented.
  static void Pump() {
    MSG message;
    while (PeekMessage(&message, HWND(), 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessage(&message);
    }
    GdiFlush();
  }

  HeadlessBackend& headless() const { return *headless_; }
  BackendWindow shown() const { return GetBackendWindow(window_); }

 private:
  HeadlessBackend* headless_;
  HWND window_;
};

void ClickOnADie(benchmark::State& state) {
  RunningGame game;
  const BoardRect& die = gameState.dice[2].rect;
  const POINT at = game.Content({(die.left + die.right) / 2, (die.top + die.bottom) / 2});
  for (auto _ : state) {
    game.headless().Click(game.shown(), at);
    RunningGame::Pump();
  }
}
BENCHMARK(ClickOnADie)->Unit(benchmark::kMicrosecond);

void ArrowKeyToTheNextStop(benchmark::State& state) {
  RunningGame game;
  for (auto _ : state) {
    game.headless().TypeKey(game.shown(), VK_RIGHT);
    RunningGame::Pump();
  }
}
BENCHMARK(ArrowKeyToTheNextStop)->Unit(benchmark::kMicrosecond);

}  // namespace
