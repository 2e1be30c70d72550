#include "ui/score_card.h"

#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"
#include "engine/game_state.h"
#include "platform/api/win_gdi.h"
#include "storage/settings.h"
#include "ui/board_paint.h"
#include "ui/message_area.h"

using namespace win;

namespace {

bool Inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// A game in progress: player 0 has filled some rows, Chance is pending.
void SetUpGame() {
  gameState.numPlayers = 1;
  gameState.turnsLeft = 5;
  gameState.rollCount = 2;
  gameState.pendingRow = NoRow;
  for (ScoreRow& row : gameState.rows) row.score[0] = row.score[1] = EmptyCell;
  const int filled[][2] = {{0, 3}, {1, 0}, {3, 12}, {8, 21}, {10, 25}, {13, 50}};
  for (const auto& [row, score] : filled) gameState.rows[row].score[0] = static_cast<ScoreCell>(score);
}

class ScoreCardTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    SetUpGame();
  }
  void DrawWholeCard() { DrawBoard(dc, ClientRect); }
};

// The worked example's lines: card outline, row frame, the two borders
// between labels and scores, the border between the columns, and the
// seven lines between rows.
bool OnLine(int x, int y) {
  const bool cardOutline = Inside({24, 84, 408, 314}, x, y) && (x == 24 || x == 407 || y == 84 || y == 313);
  const bool rowFrame = Inside({30, 131, 403, 307}, x, y) && (x == 30 || x == 402 || y == 131 || y == 306);
  const bool columns = (x == 179 || x == 216 || x == 366) && y >= 131 && y < 307;
  const bool rows = x >= 30 && x < 403 && y >= 153 && y < 307 && (y - 153) % 22 == 0;
  return cardOutline || rowFrame || columns || rows;
}

// Where texts may put ink: the banner, the message, each row's label and
// score cell, and the difference from par.
bool MayHoldText(int x, int y) {
  if (Inside({25, 85, 143, 130}, x, y) || Inside({289, 85, 407, 130}, x, y)) return true;
  for (const ScoreRow& row : gameState.rows) {
    const BoardRect& r = row.rect;
    if (Inside({r.left + 4, r.top + 1, r.right, r.bottom - 1}, x, y)) return true;
  }
  return false;
}

TEST_F(ScoreCardTest, FrameAndGridHaveEveryPixel) {
  DrawWholeCard();
  for (int y = 84; y < 314; ++y) {
    for (int x = 24; x < 408; ++x) {
      if (OnLine(x, y)) {
        ASSERT_EQ(At(x, y), Black) << x << ", " << y;
      } else if (!MayHoldText(x, y)) {
        ASSERT_EQ(At(x, y), White) << x << ", " << y;
      }
    }
  }
}

TEST_F(ScoreCardTest, SmallScreenDrawsFramesButNoGrid) {
  UseDisplay({96, 96, 18, 20, 349});
  DrawWholeCard();
  const BoardRect& first = gameState.rows[0].rect;
  const BoardRect& last = gameState.rows[15].rect;
  const int w = ScoreColumnWidth();
  // Between the labels and the scores, and between the rows: card colour.
  for (int y = first.top + 1; y < last.bottom - 1; ++y) EXPECT_EQ(At(first.right - w, y), White) << y;
  EXPECT_EQ(At(first.right, first.top + 1), White);
  EXPECT_EQ(At(first.left + 2, first.bottom), White);
  EXPECT_EQ(At(first.left, first.top + 1), Black);
  EXPECT_EQ(At(last.right - 1, last.bottom - 1), Black);
}

struct InvertCase {
  RowIndex row;
  RECT area;  // every pixel inverted, nothing else
};

TEST_F(ScoreCardTest, PendingRowIsInvertedInsideTheGrid) {
  const InvertCase cases[] = {
      {3, {31, 198, 216, 219}},    // left column: keeps the frame's column
      {14, {217, 264, 402, 285}},  // right column: keeps the frame's column on its right
  };
  for (const InvertCase& c : cases) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    gameState.rows[c.row].score[0] = 17;
    gameState.pendingRow = NoRow;
    DrawWholeCard();
    const Surface normal = surface;
    gameState.pendingRow = c.row;
    DrawWholeCard();
    for (int y = 0; y < surface.height; ++y) {
      for (int x = 0; x < surface.width; ++x) {
        const Pixel n = normal.at(x, y);
        ASSERT_EQ(At(x, y), Inside(c.area, x, y) ? (~n & 0xFFFFFF) : n) << x << ", " << y;
      }
    }
    InvertRow(dc, c.row);
    EXPECT_EQ(surface.pixels, normal.pixels);
    gameState.rows[c.row].score[0] = EmptyCell;
  }
}

// The score cell of row 0 in the worked example: (180, 132)-(215, 152).
constexpr RECT OnesCell{180, 132, 215, 152};

TEST_F(ScoreCardTest, ScoresAreRightAlignedAndEmptyCellsBlank) {
  DrawWholeCard();
  const auto inkFor = [&](ScoreCell score) {
    gameState.rows[0].score[0] = score;
    DrawScoreCell(dc, 0);
    return InkIn(surface, OnesCell);
  };
  const RECT hundred = inkFor(100);
  const RECT zero = inkFor(0);
  EXPECT_EQ(zero.right, hundred.right);
  EXPECT_GT(zero.left, hundred.left + 10);
  EXPECT_EQ(inkFor(EmptyCell), RECT{});
  // The other player's cell is not the one shown.
  gameState.rows[0].score[1] = 5;
  EXPECT_EQ(inkFor(EmptyCell), RECT{});
}

TEST_F(ScoreCardTest, DifferenceFromParFollowsTheOption) {
  // SUBTOTAL's spot: the score cell (180, 265)-(215, 285) moved left by 41.
  constexpr RECT spot{139, 265, 174, 285};
  DrawWholeCard();
  const Surface plain = surface;
  settings.options = SubtotalHelp;
  gameState.parDiff = -12;
  DrawScoreCell(dc, RowSubtotal);
  EXPECT_NE(InkIn(surface, spot), RECT{});
  const RECT changed = Difference(surface, plain);
  EXPECT_TRUE(Inside(spot, changed.left, changed.top) && Inside(spot, changed.right - 1, changed.bottom - 1));
  gameState.parDiff = 5;
  DrawScoreCell(dc, RowSubtotal);
  const RECT plus = InkIn(surface, spot);
  EXPECT_LT(plus.left, spot.right);
  EXPECT_LT(plus.bottom - spot.top, spot.bottom - plus.bottom);  // at the top, not centred

  settings.options = 0;  // the spot is wiped, nothing else changes
  DrawScoreCell(dc, RowSubtotal);
  EXPECT_EQ(Difference(surface, plain), RECT{});
}

TEST_F(ScoreCardTest, BannerDrawnAgainAndAgainStaysTheSame) {
  DrawWholeCard();
  const Surface once = surface;
  for (int i = 0; i < 50; ++i) DrawMessageArea(dc, nullptr);
  EXPECT_EQ(surface.pixels, once.pixels);
}

TEST_F(ScoreCardTest, MessageShowsTheRollOrTheGivenText) {
  DrawWholeCard();
  const auto rollMessage = [&](int rollCount) {
    gameState.rollCount = static_cast<std::int16_t>(rollCount);
    DrawMessageArea(dc, nullptr);
    return surface;
  };
  EXPECT_EQ(rollMessage(0).pixels, rollMessage(1).pixels);  // between turns: roll 1
  EXPECT_NE(rollMessage(1).pixels, rollMessage(3).pixels);

  // A repaint with no turns left shows "Game Over", as the engine does.
  DrawMessageArea(dc, "Game Over");
  const Surface gameOver = surface;
  gameState.turnsLeft = 0;
  DrawWholeCard();
  EXPECT_EQ(Difference(surface, gameOver), RECT{});

  // A text too long for the area stays inside it.
  DrawMessageArea(dc, "Game Over Game Over Game Over Game Over");
  const RECT changed = Difference(surface, gameOver);
  EXPECT_GE(changed.left, 289);
  EXPECT_LE(changed.right, 407);
}

TEST_F(ScoreCardTest, ShadowIsTenBlackPixelsWhateverTheColours) {
  for (std::int16_t& role : settings.colorRole) role = 15;
  RemakeDrawingSet();
  DrawWholeCard();
  for (int y = 80; y < 330; ++y) {
    for (int x = 20; x < 425; ++x) {
      const bool shadow = Inside({408, 94, 418, 314}, x, y) || Inside({34, 314, 418, 324}, x, y);
      if (shadow) {
        ASSERT_EQ(At(x, y), Black) << x << ", " << y;
      } else if (!Inside({24, 84, 408, 314}, x, y)) {
        ASSERT_EQ(At(x, y), Unpainted) << x << ", " << y;
      }
    }
  }
}

TEST_F(ScoreCardTest, RepaintAboveTheCardLeavesTheCardAlone) {
  gameState.dice[1].keep = 0;
  DrawBoard(dc, RECT{0, 0, 430, 40});
  EXPECT_EQ(At(100, 200), Unpainted);  // inside the card
  EXPECT_EQ(At(410, 200), Black);      // the shadow
  EXPECT_EQ(At(40, 42), White);        // die 0's body
  EXPECT_EQ(At(120, 42), Black);       // die 1, marked: inverted
  DrawBoard(dc, RECT{0, 0, 20, 40});   // meets no die
  EXPECT_EQ(At(100, 200), Unpainted);
}

TEST_F(ScoreCardTest, CardColoursComeFromTheRoles) {
  settings.colorRole[3] = 14;  // card yellow
  settings.colorRole[4] = 4;   // text dark red
  RemakeDrawingSet();
  DrawWholeCard();
  EXPECT_EQ(At(26, 100), 0xFFFF00u);
  EXPECT_EQ(At(24, 100), 0x800000u);
  EXPECT_EQ(At(179, 140), 0x800000u);
  EXPECT_NE(InkIn(surface, OnesCell, 0x800000), RECT{});
  EXPECT_EQ(InkIn(surface, OnesCell), RECT{});
}

}  // namespace
