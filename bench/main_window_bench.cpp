// The main window of the real program on the headless backend, so that
// every figure includes the layer's painting and presentation: a repaint
// of the whole client area over a full card at display scale 1 and 2, and
// one roll of all five dice, whose 25 face changes are each presented.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/dice_roll.h"
#include "engine/game_state.h"
#include "engine/outlets.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/api/layer.h"
#include "platform/api/win_user.h"
#include "storage/settings.h"
#include "ui/commands.h"
#include "ui/start_up.h"

namespace {

using namespace win;

// The program started with its first game, every cell of the card filled.
class RunningGame {
 public:
  explicit RunningGame(int scale) {
    gameState = GameState{};
    settings = Settings{};
    InitLayer(std::make_unique<HeadlessBackend>(HeadlessOptions{.displayScale = scale}));
    window_ = CreateMainWindow(HINSTANCE(1), HINSTANCE(), SW_SHOWNORMAL);
    SendMessage(window_, WM_COMMAND, NewPlayersCommand, 1);
    for (int row = 0; row < RowCount; ++row) gameState.rows[row].score[0] = static_cast<ScoreCell>(3 * row + 1);
  }
  ~RunningGame() { ShutdownLayer(); }
  HWND window() const { return window_; }

 private:
  HWND window_;
};

void PaintBoardOfAFullCard(benchmark::State& state) {
  RunningGame game(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    InvalidateRect(game.window(), nullptr, TRUE);
    UpdateWindow(game.window());
  }
}
BENCHMARK(PaintBoardOfAFullCard)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The roll's own waits cost nothing here: the headless clock moves on by
// itself at every read.
void RollOfFiveDice(benchmark::State& state) {
  RunningGame game(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    gameState.rollCount = 0;
    DrawingScope scope;
    RollDice(DiceToRoll::All);
  }
}
BENCHMARK(RollOfFiveDice)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
