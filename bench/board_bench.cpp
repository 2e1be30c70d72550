// The board's drawing: a full repaint of the main window's client area
// (background, card of a full game, shadow, dice, status line) at display
// scale 1 and 2, and one face change of the roll animation.
#include <benchmark/benchmark.h>

#include <cstring>

#include "engine/game_state.h"
#include "platform/gdi/device_context.h"
#include "platform/api/win_gdi.h"
#include "storage/settings.h"
#include "ui/board_fonts.h"
#include "ui/board_layout.h"
#include "ui/board_paint.h"
#include "ui/color_scheme.h"
#include "ui/dice_drawing.h"
#include "ui/status_line.h"

namespace {

using namespace win;

constexpr RECT Client{0, 0, 430, 349};
constexpr int MenuHeight = 18;

// A board at the end of a game: every cell filled, one die marked.
class Board {
 public:
  explicit Board(int scale) : surface_(Client.right, Client.bottom, scale) {
    gameState = GameState{};
    settings = Settings{};
    settings.options = SubtotalHelp;
    dc_ = detail::CreateDeviceContext(detail::DcTarget{&surface_, {}, {Client}, {}, {}});
    ComputeBoardLayout({96, 96, MenuHeight, 20, 480});
    CreateColorObjects();
    CreateBoardFonts(dc_);
    gameState.numPlayers = 1;
    std::strcpy(gameState.names[0], "Anonymous");
    for (int row = 0; row < RowCount; ++row) gameState.rows[row].score[0] = static_cast<ScoreCell>(3 * row + 1);
    gameState.stats[0] = PlayerStats{4, 0, 1000};
    gameState.dice[2].keep = 0;
  }
  ~Board() {
    detail::DestroyDeviceContext(dc_);
    DestroyDrawingSet();
  }

  // What a paint of the whole client area draws after the erase.
  void Repaint() {
    FillRect(dc_, &Client, drawingSet.backgroundBrush);
    DrawStatusLine(dc_, Client, MenuHeight, gameState.names[0]);
    DrawBoard(dc_, Client);
  }
  HDC dc() const { return dc_; }

 private:
  Surface surface_;
  HDC dc_;
};

void FullRepaint(benchmark::State& state) {
  Board board(static_cast<int>(state.range(0)));
  for (auto _ : state) board.Repaint();
}
BENCHMARK(FullRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

void DieFaceChange(benchmark::State& state) {
  Board board(static_cast<int>(state.range(0)));
  board.Repaint();
  int face = 0;
  for (auto _ : state) {
    gameState.dice[0].face = static_cast<std::int16_t>(face);
    face = (face + 1) % FaceCount;
    DrawDieFace(board.dc(), 0);
  }
}
BENCHMARK(DieFaceChange)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
