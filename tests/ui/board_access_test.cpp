// The board's parts for a screen reader, on the running program: what the
// dice, the card and the two labels say in a known position of a
// two-player game, what their actions do (a click's work, and nothing
// where a click does nothing), and the digits that mark the dice.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>

#include "board_play_fixture.h"
#include "platform/api/keys.h"
#include "platform/api/win_access.h"
#include "res/version.h"
#include "ui/board_access.h"

using namespace win;

namespace main_window_test {
namespace {

class BoardAccessTest : public BoardPlayTest {
 protected:
  void StartTwoPlayers() {
    window = StartProgram("[Players]\nNumber=2\nName1=Ann\nName2=Bob\n");
    ASSERT_TRUE(window);
  }

  AccessParts Parts() const {
    AccessParts parts;
    const LParamPointer pointer(&parts);
    SendMessage(window, WM_ACCESSPARTS, 0, pointer.lParam());
    return parts;
  }

  // The part with the id; a default part, whose id is 0, when none.
  AccessPart Part(int id) const {
    const AccessParts parts = Parts();
    const auto found =
        std::find_if(parts.parts.begin(), parts.parts.end(), [id](const AccessPart& p) { return p.id == id; });
    return found == parts.parts.end() ? AccessPart{} : *found;
  }

  bool Act(int id) {
    const bool done = SendMessage(window, WM_ACCESSACTION, static_cast<WPARAM>(id), 0) != FALSE;
    Pump();
    return done;
  }

  static void SetFaces(std::initializer_list<std::int16_t> faces) {
    int die = 0;
    for (std::int16_t face : faces) gameState.dice[die++].face = face;
  }

  void Roll() {
    ClickIn(window, gameState.dice[0].rect);
    ClickIn(window, boardLayout.buttonRect);
  }

  // Ann scores 18 in Chance; Bob's first roll shows 6, 6, 6, 2, 1 and his
  // Three of a kind is pending.
  void PlayToTheKnownPosition() {
    StartTwoPlayers();
    SetFaces({2, 2, 4, 5, 0});
    ClickIn(window, gameState.rows[RowChance].rect);
    ClickIn(window, boardLayout.buttonRect);
    ASSERT_EQ(gameState.curPlayer, 1);
    SetFaces({5, 5, 5, 1, 0});
    ClickIn(window, gameState.rows[RowThreeOfAKind].rect);
    ASSERT_EQ(gameState.pendingRow, RowThreeOfAKind);
  }
};

TEST_F(BoardAccessTest, ThePartsOfAKnownPosition) {
  PlayToTheKnownPosition();
  MoveFocusTo(window, 2);

  const AccessParts parts = Parts();
  ASSERT_FALSE(parts.parts.empty());
  std::vector<int> dice;
  for (const AccessPart& part : parts.parts) {
    if (part.role == AccessRole::ToggleButton) dice.push_back(part.id);
  }
  EXPECT_EQ(dice, (std::vector<int>{1, 2, 3, 4, 5})) << "the dice in their order";
  const AccessPart third = Part(DiePart(2));
  EXPECT_EQ(third.name, "Die 3, 6");
  EXPECT_EQ(third.states, ACS_FOCUSABLE | ACS_FOCUSED) << "under the pointer, not marked";
  EXPECT_EQ(third.action, "toggle");
  EXPECT_EQ(third.rect, ToRect(gameState.dice[2].rect));
  EXPECT_EQ(Part(DiePart(4)).name, "Die 5, 1");

  const AccessPart card = Part(CardPart);
  EXPECT_EQ(card.role, AccessRole::Table);
  ASSERT_EQ(card.rowHeaders.size(), 16u);
  EXPECT_EQ(card.rowHeaders[RowOnes], "Ones");
  EXPECT_EQ(card.rowHeaders[RowSubtotal], "SUBTOTAL");
  EXPECT_EQ(card.rowHeaders[RowTotal], "TOTAL SCORE");
  EXPECT_EQ(card.columnHeaders, (std::vector<std::string>{"Row", "Ann", "Bob"}));
  const AccessPart rowName = Part(RowNamePart(RowFives));
  EXPECT_EQ(rowName.name, "Fives");
  EXPECT_EQ(rowName.column, 0);
  EXPECT_EQ(rowName.states, 0u);

  struct Case {
    const char* cell;
    RowIndex row;
    int player;
    const char* name;
    const char* description;
    const char* action;
  };
  const Case cases[] = {
      {"Ann's filled row", RowChance, 0, "18", "", ""},
      {"Ann's total", RowTotal, 0, "18", "", ""},
      {"Ann's empty row, not her turn", RowOnes, 0, "", "", ""},
      {"Bob's pending row", RowThreeOfAKind, 1, "21", "pending", "withdraw"},
      {"Bob's empty row", RowOnes, 1, "", "", "choose"},
      {"Bob's subtotal", RowSubtotal, 1, "0", "", ""},
      {"Bob's bonus, not reached", RowBonus, 1, "", "", ""},
      {"Bob's total", RowTotal, 1, "21", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const AccessPart cell = Part(CellPart(c.row, c.player));
    EXPECT_EQ(cell.role, AccessRole::TableCell);
    EXPECT_EQ(cell.table, CardPart);
    EXPECT_EQ(cell.row, c.row);
    EXPECT_EQ(cell.column, 1 + c.player);
    EXPECT_EQ(cell.name, c.name);
    EXPECT_EQ(cell.description, c.description);
    EXPECT_EQ(cell.action, c.action);
  }

  EXPECT_EQ(Part(MessageAreaPart).name, "Roll #1");
  EXPECT_EQ(Part(StatusLinePart).name, "Bob");

  // A marked die withdraws the pending row.
  MoveFocusTo(window, 10);
  ASSERT_TRUE(Act(DiePart(1)));
  EXPECT_EQ(Part(DiePart(1)).states, ACS_FOCUSABLE | ACS_PRESSED);
  EXPECT_EQ(Part(CellPart(RowThreeOfAKind, 1)).description, "");
  EXPECT_EQ(Part(CellPart(RowFives, 1)).states, ACS_FOCUSABLE | ACS_SELECTED | ACS_FOCUSED);
}

// The board shows only its status line, and the dice are not rolled.
TEST_F(BoardAccessTest, BeforeTheFirstGame) {
  WriteSettings("[Players]\nNumber=1\n");
  StartLayer();
  window = CreateMainWindow(Instance, HINSTANCE(), SW_SHOWNORMAL);
  ASSERT_TRUE(window);
  const AccessParts parts = Parts();
  ASSERT_EQ(parts.parts.size(), 1u);
  EXPECT_EQ(parts.parts[0].id, StatusLinePart);
  EXPECT_EQ(parts.parts[0].name, VersionText);
  EXPECT_FALSE(Act(DiePart(0)));
  Press('1');
  EXPECT_EQ(gameState.dice[0].keep, 1);
}

// Each action does what a click there does, and nothing where a click
// would do nothing.
TEST_F(BoardAccessTest, ActionsAreClicks) {
  PlayToTheKnownPosition();
  struct Case {
    const char* what;
    int part;
    bool done;
    int marked;  // the die left marked, or -1
    RowIndex pending;
  };
  const Case cases[] = {
      {"withdraw the pending row", CellPart(RowThreeOfAKind, 1), true, -1, NoRow},
      {"choose an empty row", CellPart(RowFives, 1), true, -1, RowFives},
      {"mark a die", DiePart(3), true, 3, NoRow},
      {"Ann's filled row", CellPart(RowChance, 0), false, 3, NoRow},
      {"Ann's empty row, not her turn", CellPart(RowOnes, 0), false, 3, NoRow},
      {"a computed row", CellPart(RowSubtotal, 1), false, 3, NoRow},
      {"the table", CardPart, false, 3, NoRow},
      {"the status line", StatusLinePart, false, 3, NoRow},
      {"no such part", 99, false, 3, NoRow},
      {"unmark the die", DiePart(3), true, -1, NoRow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Act(c.part), c.done);
    for (int d = 0; d < DiceCount; ++d) EXPECT_EQ(gameState.dice[d].keep, d == c.marked ? 0 : 1);
    EXPECT_EQ(gameState.pendingRow, c.pending);
  }

  // A filled row of the player whose turn it is.
  ASSERT_TRUE(Act(CellPart(RowFives, 1)));
  ClickIn(window, boardLayout.buttonRect);
  ASSERT_EQ(gameState.curPlayer, 0);
  EXPECT_EQ(Part(CellPart(RowChance, 0)).action, "");
  EXPECT_FALSE(Act(CellPart(RowChance, 0)));
  EXPECT_EQ(gameState.pendingRow, NoRow);

  // The third roll's dice are final.
  Roll();
  Roll();
  ASSERT_EQ(gameState.rollCount, RollsPerTurn);
  const AccessPart die = Part(DiePart(0));
  EXPECT_EQ(die.action, "");
  EXPECT_NE(die.states & ACS_DISABLED, 0u);
  EXPECT_FALSE(Act(DiePart(0)));
  EXPECT_EQ(gameState.dice[0].keep, 1);
  EXPECT_EQ(headless->Beeps(), 0);
}

// 1 to 5 click their die wherever the pointer is: a second press takes
// the mark back, and final dice stay as they are.
TEST_F(BoardAccessTest, DigitsMarkTheDice) {
  Start();
  MovePointer(Inside(gameState.rows[RowChance].rect));
  for (int digit = '1'; digit <= '5'; ++digit) {
    const int die = digit - '1';
    SCOPED_TRACE(die);
    Press(digit);
    EXPECT_EQ(gameState.dice[die].keep, 0);
    Press(digit);
    EXPECT_EQ(gameState.dice[die].keep, 1);
  }
  EXPECT_EQ(gameState.pendingRow, NoRow);

  Press('2');
  ClickIn(window, boardLayout.buttonRect);
  Press('2');
  ClickIn(window, boardLayout.buttonRect);
  ASSERT_EQ(gameState.rollCount, RollsPerTurn);
  Press('2');
  EXPECT_EQ(gameState.dice[1].keep, 1);
}

}  // namespace
}  // namespace main_window_test
