// Clicks, pointer shapes and keys on the board of the running program:
// what a click hits at the edges of dice and rows, which pointer shows
// where, and what Enter, Space, Escape, F1 and F2 do.
#include <gtest/gtest.h>

#include "board_play_fixture.h"
#include "platform/api/keys.h"
#include "platform/api/win_controls.h"

using namespace win;

namespace main_window_test {
namespace {

class BoardInputTest : public BoardPlayTest {
 protected:
  // The shape set last, without changing it.
  static HCURSOR Shape() {
    const HCURSOR shown = SetCursor(HCURSOR());
    SetCursor(shown);
    return shown;
  }

  static bool ButtonPushed() {
    return (SendMessage(windowHandles.actionButton, BM_GETSTATE, 0, 0) & BST_PUSHED) != 0;
  }
  static bool ButtonEnabled() { return IsWindowEnabled(windowHandles.actionButton) != FALSE; }

  // Marks a die and rolls until the dice are final.
  void RollToTheEnd() {
    while (gameState.rollCount < RollsPerTurn) {
      ClickIn(window, gameState.dice[0].rect);
      ClickIn(window, boardLayout.buttonRect);
    }
  }
};

// A point hits a rectangle from its left and top edge up to, but not on,
// its right and bottom edge. A second click at the same point takes the
// first one back: there are no double clicks.
TEST_F(BoardInputTest, WhatAClickHits) {
  Start();
  const BoardRect die = gameState.dice[1].rect;
  const BoardRect ones = gameState.rows[RowOnes].rect;
  const BoardRect threeOfAKind = gameState.rows[RowThreeOfAKind].rect;
  const BoardRect message = MessageRect();
  const BoardRect banner = BannerRect();
  struct Case {
    const char* where;
    POINT point;
    int die;
    RowIndex row;
  };
  const Case cases[] = {
      {"die's top-left", {die.left, die.top}, 1, NoRow},
      {"die's bottom-right", {die.right - 1, die.bottom - 1}, 1, NoRow},
      {"right of a die", {die.right, die.top}, -1, NoRow},
      {"below a die", {die.left, die.bottom}, -1, NoRow},
      {"row's label", {ones.left, ones.top}, -1, RowOnes},
      {"row's score cell", {ones.right - 1, ones.bottom - 1}, -1, RowOnes},
      {"bottom edge: the next row", {ones.left, ones.bottom}, -1, RowTwos},
      {"between the columns", {ones.right, ones.top}, -1, NoRow},
      {"right column", {threeOfAKind.left, threeOfAKind.top}, -1, RowThreeOfAKind},
      {"SUBTOTAL", Inside(gameState.rows[RowSubtotal].rect), -1, NoRow},
      {"BONUS", Inside(gameState.rows[RowBonus].rect), -1, NoRow},
      {"TOTAL SCORE", Inside(gameState.rows[RowTotal].rect), -1, NoRow},
      {"banner", Inside(banner), -1, NoRow},
      {"message area", Inside(message), -1, NoRow},
      {"status line", {200, 340}, -1, NoRow},
      {"background", {2, 200}, -1, NoRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    for (int click = 1; click <= 2; ++click) {
      ClickAt(window, c.point);
      const bool taken = click == 1;
      for (int d = 0; d < DiceCount; ++d) EXPECT_EQ(gameState.dice[d].keep, taken && d == c.die ? 0 : 1);
      EXPECT_EQ(gameState.pendingRow, taken ? c.row : NoRow);
      EXPECT_EQ(ButtonEnabled(), taken && (c.die >= 0 || c.row != NoRow));
    }
  }
  EXPECT_EQ(headless->Beeps(), 0);
  EXPECT_EQ(gameState.rollCount, 1);
}

TEST_F(BoardInputTest, FinalDiceTakeNoClicks) {
  Start();
  RollToTheEnd();
  ClickIn(window, gameState.rows[RowChance].rect);
  ClickIn(window, gameState.dice[2].rect);
  EXPECT_EQ(gameState.dice[2].keep, 1);
  EXPECT_EQ(gameState.pendingRow, RowChance) << "no row is tested under a die";
}

TEST_F(BoardInputTest, PointerShapes) {
  Start();
  const HCURSOR hand = LoadCursor(Instance, "VLHAND");
  const HCURSOR pencil = LoadCursor(Instance, "VLPENCIL");
  const HCURSOR arrow = LoadCursor(HINSTANCE(), IDC_ARROW);
  // Each time from the background, so the pointer really moves.
  const auto shapeAt = [&](const BoardRect& r) {
    MovePointer({2, 200});
    MovePointer(Inside(r));
    return Shape();
  };
  EXPECT_EQ(shapeAt(gameState.dice[3].rect), hand);
  EXPECT_EQ(shapeAt(gameState.rows[RowFives].rect), pencil);
  EXPECT_EQ(shapeAt(gameState.rows[RowSubtotal].rect), arrow);
  EXPECT_EQ(shapeAt(gameState.rows[RowTotal].rect), arrow);
  EXPECT_EQ(shapeAt(BannerRect()), arrow);

  ClickIn(window, gameState.rows[RowFives].rect);
  EXPECT_EQ(shapeAt(gameState.rows[RowFives].rect), pencil) << "the pending row";
  ClickIn(window, boardLayout.buttonRect);
  EXPECT_GE(CurrentCell(RowFives), 0);
  EXPECT_EQ(shapeAt(gameState.rows[RowFives].rect), arrow) << "a filled row";

  // Final dice leave the pointer as it was, whatever it was.
  RollToTheEnd();
  for (const BoardRect* from : {&gameState.rows[RowSixes].rect, &gameState.rows[RowFives].rect}) {
    const HCURSOR before = shapeAt(*from);
    MovePointer(Inside(gameState.dice[1].rect));
    EXPECT_EQ(Shape(), before);
  }
}

// Without a mouse the pointer is hidden but while the board has the keys.
TEST_F(BoardInputTest, ThePointerShowsWhileTheBoardHasTheKeys) {
  WriteSettings("[Players]\nNumber=1\n");
  StartLayer(HeadlessOptions{.mousePresent = false});
  window = CreateMainWindow(Instance, HINSTANCE(), SW_SHOWNORMAL);
  ASSERT_TRUE(window);
  EXPECT_NE(headless->Cursor(), nullptr);
  SetFocus(windowHandles.actionButton);
  EXPECT_EQ(headless->Cursor(), nullptr);
  SetFocus(window);
  EXPECT_NE(headless->Cursor(), nullptr);
}

TEST_F(BoardInputTest, EnterOnADisabledButtonDoesNothing) {
  Start();
  ASSERT_FALSE(ButtonEnabled());
  headless->PressKey(Shown(window), VK_RETURN);
  Pump();
  EXPECT_FALSE(ButtonPushed());
  headless->ReleaseKey(Shown(window), VK_RETURN);
  Pump();
  EXPECT_EQ(gameState.rollCount, 1);
}

// Held down, the button stays pushed in; its command runs once, on release.
TEST_F(BoardInputTest, HeldEnterPressesTheButtonOnce) {
  Start();
  ClickIn(window, gameState.dice[0].rect);
  for (bool repeat : {false, true, true}) {
    headless->PressKey(Shown(window), VK_RETURN, {}, repeat);
    Pump();
    EXPECT_TRUE(ButtonPushed());
    EXPECT_EQ(gameState.rollCount, 1);
  }
  headless->ReleaseKey(Shown(window), VK_RETURN);
  Pump();
  EXPECT_FALSE(ButtonPushed());
  EXPECT_EQ(gameState.rollCount, 2);
  EXPECT_EQ(GetFocus(), window);
}

// Keys that arrive while the dice roll wait for the roll to end, and then
// act on the rolled dice: the second Enter finds the button disabled.
TEST_F(BoardInputTest, KeysQueuedBehindARoll) {
  Start();
  MoveFocusTo(window, 2);
  Press(VK_SPACE);
  ASSERT_EQ(gameState.dice[2].keep, 0);
  for (int key : {VK_RETURN, VK_RETURN, VK_RIGHT, VK_SPACE}) {
    headless->PressKey(Shown(window), key);
    headless->ReleaseKey(Shown(window), key);
  }
  Pump();
  EXPECT_EQ(gameState.rollCount, 2);
  EXPECT_EQ(currentStop, 3);
  for (int d = 0; d < DiceCount; ++d) EXPECT_EQ(gameState.dice[d].keep, d == 3 ? 0 : 1);
  EXPECT_TRUE(ButtonEnabled());
}

TEST_F(BoardInputTest, SpaceClicksWhereThePointerIs) {
  Start();
  MovePointer(Inside(gameState.rows[RowChance].rect));
  Press(VK_SPACE);
  EXPECT_EQ(gameState.pendingRow, RowChance);
  Press(VK_SPACE);
  EXPECT_EQ(gameState.pendingRow, NoRow);
  MovePointer({-40, -40});
  Press(VK_SPACE);
  EXPECT_EQ(gameState.pendingRow, NoRow);
  EXPECT_EQ(headless->Beeps(), 0);
}

// F1 and F2 post their commands, to run after the key's handling.
TEST_F(BoardInputTest, FunctionKeysPostTheirCommands) {
  Start();
  for (const auto& [key, command] : {std::pair{VK_F1, HelpContentsCommand}, std::pair{VK_F2, NewGameCommand}}) {
    SCOPED_TRACE(key);
    headless->PressKey(Shown(window), key);
    MSG message;
    ASSERT_TRUE(PeekMessage(&message, HWND(), 0, 0, PM_REMOVE));
    ASSERT_EQ(message.message, WM_KEYDOWN);
    DispatchMessage(&message);
    ASSERT_TRUE(PeekMessage(&message, HWND(), 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_COMMAND);
    EXPECT_EQ(message.wParam, command);
    EXPECT_EQ(message.lParam, 0);
    headless->ReleaseKey(Shown(window), key);
    Pump();
  }
}

TEST_F(BoardInputTest, EscapeMakesTheWindowAnIcon) {
  Start();
  Press(VK_ESCAPE);
  EXPECT_EQ(headless->Window(Shown(window))->show, BackendShow::Minimized);
}

}  // namespace
}  // namespace main_window_test
