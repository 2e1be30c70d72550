/*
 * Checks the board layout against fixed numbers and sums. ComputeBoardLayout returns the window
 * size and leaves its other results in two globals: the dice and row rectangles in gameState, the
 * card, the button and the small-screen flag in boardLayout. The tests have no fixture, so each
 * clears gameState before it computes a layout. Rectangles are compared as text, through Show and
 * ExpectRects.
 */
#include "ui/board_layout.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/game_state.h"

namespace {

// One string for all four sides lets a mismatch print both rectangles whole, such as (24, 6, 96,
// 78).
std::string Show(const BoardRect& r) {
  std::ostringstream out;
  out << '(' << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << ')';
  return out.str();
}

struct Expected {
  const char* name;
  BoardRect actual;
  BoardRect expected;
};

void ExpectRects(const std::vector<Expected>& items) {
  for (const Expected& item : items) EXPECT_EQ(Show(item.actual), Show(item.expected)) << item.name;
}

// The board's rectangles for one display, written out by hand.
struct LayoutCase {
  const char* name;
  // In order: horizontal and vertical dpi, menu bar height, caption height, screen height.
  DisplayMetrics display;
  // The first and last die, and the first and last row of each column (0 to 7 left, 8 to 15
  // right), so an error in the spacing adds up and shows at the far end.
  BoardRect die0, die4, card, button, row0, row7, row8, row15;
  WindowSize window;
};

// Lengths follow the dpi with fractions dropped: at 120 dpi a die is 90 wide and the gap 7 (120 /
// 16 = 7.5), so die 4 starts at 30 + 4 * 97 = 418. The last two cases differ only in screen height
// and pin the limit: at 349 rows are 8 high, at 350 they are 12.
const LayoutCase layoutCases[] = {
    {"96 dpi, menu 18 (the worked example)", {96, 96, 18, 20, 480},
     {24, 6, 96, 78}, {336, 6, 408, 78}, {24, 84, 408, 314}, {144, 90, 288, 126},
     {30, 131, 216, 153}, {30, 285, 216, 307}, {217, 131, 403, 153}, {217, 285, 403, 307}, {432, 388}},
    {"120 dpi, menu 23, caption 25", {120, 120, 23, 25, 600},
     {30, 7, 120, 97}, {418, 7, 508, 97}, {30, 104, 508, 395}, {179, 111, 359, 157},
     {37, 163, 269, 191}, {37, 359, 269, 387}, {270, 163, 502, 191}, {270, 359, 502, 387}, {538, 489}},
    {"96 by 72 dpi: dice not square", {96, 72, 18, 20, 480},
     {24, 4, 96, 58}, {336, 4, 408, 58}, {24, 62, 408, 286}, {144, 66, 288, 102},
     {30, 105, 216, 127}, {30, 259, 216, 281}, {217, 105, 403, 127}, {217, 259, 403, 281}, {432, 360}},
    {"small screen of 349, menu 10", {96, 96, 10, 20, 349},
     {24, 6, 96, 78}, {336, 6, 408, 78}, {24, 84, 408, 176}, {144, 90, 288, 100},
     {30, 105, 216, 113}, {30, 161, 216, 169}, {217, 105, 403, 113}, {217, 161, 403, 169}, {432, 226}},
    {"screen of 350 is not small, menu 10", {96, 96, 10, 20, 350},
     {24, 6, 96, 78}, {336, 6, 408, 78}, {24, 84, 408, 218}, {144, 90, 288, 110},
     {30, 115, 216, 127}, {30, 199, 216, 211}, {217, 115, 403, 127}, {217, 199, 403, 211}, {432, 268}},
};

TEST(BoardLayout, RectanglesAndWindowSizeFollowTheDisplay) {
  for (const LayoutCase& c : layoutCases) {
    SCOPED_TRACE(c.name);
    // Without this, rectangles left by the previous case could pass for this one's.
    gameState = GameState{};
    const WindowSize window = ComputeBoardLayout(c.display);
    EXPECT_EQ(window.width, c.window.width);
    EXPECT_EQ(window.height, c.window.height);
    ExpectRects({{"die 0", gameState.dice[0].rect, c.die0},
                 {"die 4", gameState.dice[4].rect, c.die4},
                 {"card", boardLayout.cardRect, c.card},
                 {"button", boardLayout.buttonRect, c.button},
                 {"row 0", gameState.rows[0].rect, c.row0},
                 {"row 7", gameState.rows[7].rect, c.row7},
                 {"row 8", gameState.rows[8].rect, c.row8},
                 {"row 15", gameState.rows[15].rect, c.row15}});
  }
}

TEST(BoardLayout, WorkedExampleInFull) {
  gameState = GameState{};
  ComputeBoardLayout({96, 96, 18, 20, 480});
  EXPECT_FALSE(boardLayout.smallScreen);
  ExpectRects({{"die 1", gameState.dice[1].rect, {102, 6, 174, 78}},
               {"die 2", gameState.dice[2].rect, {180, 6, 252, 78}},
               {"die 3", gameState.dice[3].rect, {258, 6, 330, 78}},
               {"banner", BannerRect(), {25, 85, 143, 130}},
               {"message", MessageRect(), {289, 85, 407, 130}}});
  EXPECT_EQ(RowHeight(), 22);
  EXPECT_EQ(RowWidth(), 186);
  EXPECT_EQ(ScoreColumnWidth(), 37);
  // Every row of a column lies right below the one before it.
  for (int row = 1; row < RowCount; ++row) {
    // Row 8 starts the right column level with row 0, so it does not lie below row 7.
    if (row == 8) continue;
    const BoardRect& above = gameState.rows[row - 1].rect;
    const BoardRect& r = gameState.rows[row].rect;
    EXPECT_EQ(Show(r), Show({above.left, above.bottom, above.right, static_cast<std::int16_t>(above.bottom + 22)}))
        << "row " << row;
  }
}

TEST(BoardLayout, DiceStartWithOnePipAndUnmarked) {
  gameState = GameState{};
  // Values other than the expected ones, so a layout that left the dice alone would fail. Faces
  // count from 0, and a keep of 1 means unmarked.
  for (Die& die : gameState.dice) die = Die{{}, 4, 0};
  ComputeBoardLayout({96, 96, 18, 20, 480});
  for (const Die& die : gameState.dice) {
    EXPECT_EQ(die.face, 0);
    EXPECT_EQ(die.keep, 1);
  }
}

struct RowHeightCase {
  int menuHeight;
  int screenHeight;
  int rowHeight;
  int stripHeight;  // the button's height
};

// On a normal screen a row is 5/4 of the menu height, cut to a whole number: 19 gives 23 (from
// 23.75) and 20 gives 25. The strip is two menu heights there, but only one on a small screen.
TEST(BoardLayout, RowAndStripHeightsTruncateAndDependOnTheScreen) {
  const RowHeightCase cases[] = {
      {19, 480, 23, 38}, {20, 480, 25, 40}, {18, 349, 14, 18}, {20, 349, 16, 20},
  };
  for (const RowHeightCase& c : cases) {
    SCOPED_TRACE("menu " + std::to_string(c.menuHeight) + ", screen " + std::to_string(c.screenHeight));
    gameState = GameState{};
    const WindowSize window = ComputeBoardLayout({96, 96, c.menuHeight, 20, c.screenHeight});
    EXPECT_EQ(boardLayout.smallScreen, c.screenHeight < 350);
    EXPECT_EQ(RowHeight(), c.rowHeight);
    EXPECT_EQ(boardLayout.buttonRect.bottom - boardLayout.buttonRect.top, c.stripHeight);
    // Strip, eight rows and three gaps make the card; caption, three menu
    // heights and the card the window.
    const BoardRect& card = boardLayout.cardRect;
    // The gap is 6 at 96 dpi, hence 18 for three. Menu 19 on a screen of 480 gives 38 + 8 * 23 +
    // 18 = 240.
    EXPECT_EQ(card.bottom - card.top, c.stripHeight + 8 * c.rowHeight + 18);
    // The 11 is a gap of 6 above the button and 5 below it, one pixel short of a full gap.
    EXPECT_EQ(gameState.rows[0].rect.top - card.top, c.stripHeight + 11);
    EXPECT_EQ(window.height, 20 + 3 * c.menuHeight + card.bottom);
  }
}

}  // namespace
