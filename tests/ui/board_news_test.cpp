// What a screen reader hears from the running program, through a module
// that records it: each roll with its faces once it has settled, whose
// turn it is, the game's end with the totals and the winner, new high
// scores, S for where the game stands in every state, and the parts the
// keys move to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board_play_fixture.h"
#include "dialog_probe.h"
#include "platform/access/access_runtime.h"
#include "platform/access/nodes.h"
#include "platform/api/keys.h"
#include "ui/board_access.h"

using namespace win;

namespace main_window_test {
namespace {

struct Heard {
  std::vector<std::string> said;
  std::vector<access::NodeId> focus;
  int changes = 0;
};

class Recorder final : public access::Module {
 public:
  explicit Recorder(Heard& heard) : heard_(heard) {}
  void Changed(access::NodeId, access::Change) override { ++heard_.changes; }
  void FocusMoved(access::NodeId node) override { heard_.focus.push_back(node); }
  void Announce(access::NodeId, const std::string& utf8) override { heard_.said.push_back(utf8); }
  bool KeyEvent(const access::Key&) override { return false; }
  void Dispatch() override {}

 private:
  Heard& heard_;
};

class BoardNewsTest : public BoardPlayTest {
 protected:
  // The stored players' first game, heard from its start.
  void StartHearing(const std::string& storedSettings) {
    WriteSettings(storedSettings);
    StartLayer();
    access::UseModule(std::make_unique<Recorder>(heard));
    window = CreateMainWindow(Instance, HINSTANCE(), SW_SHOWNORMAL);
    ASSERT_TRUE(window);
    SendMessage(window, WM_COMMAND, NewPlayersCommand, 1);
    Pump();
  }

  std::string LastSaid() const { return heard.said.empty() ? std::string() : heard.said.back(); }

  static std::string Faces() {
    std::string text;
    for (const Die& die : gameState.dice) text += (text.empty() ? "" : ", ") + std::to_string(die.face + 1);
    return text;
  }

  static void SetFaces(std::int16_t face) {
    for (Die& die : gameState.dice) die.face = face;
  }

  void ScoreFirstEmptyRow() {
    for (RowIndex row : ScoringRows) {
      if (CurrentCell(row) != EmptyCell) continue;
      ClickIn(window, gameState.rows[row].rect);
      ClickIn(window, boardLayout.buttonRect);
      return;
    }
  }

  Heard heard;
};

TEST_F(BoardNewsTest, RollsAndTurnsAreSaidOnceTheDiceStand) {
  StartHearing("[Players]\nNumber=2\nName1=Ann\nName2=Bob\n");
  ASSERT_EQ(heard.said.size(), 1u);
  EXPECT_EQ(LastSaid(), "New game. Ann's turn. Roll 1: " + Faces() + ".");

  const int changes = heard.changes;
  Press('2');
  EXPECT_EQ(heard.said.size(), 1u) << "a mark is not said";
  EXPECT_GT(heard.changes, changes) << "but the parts changed";

  ClickIn(window, boardLayout.buttonRect);
  ASSERT_EQ(heard.said.size(), 2u) << "one announcement for the whole roll";
  EXPECT_EQ(LastSaid(), "Roll 2: " + Faces() + ".");

  ClickIn(window, gameState.rows[RowChance].rect);
  EXPECT_EQ(LastSaid(), "Chance " + std::to_string(CurrentCell(RowChance)) + ", pending.");

  ClickIn(window, boardLayout.buttonRect);
  EXPECT_EQ(LastSaid(), "Bob's turn. Roll 1: " + Faces() + ".");
}

// Ann throws sixes and Bob ones every turn, scoring the first empty row:
// 30 in Sixes, 30, 30, 25 in the lower rows and 50 in Vorrel, which
// Chance's 30 raises by 100, make 295; Bob's ones make 195.
TEST_F(BoardNewsTest, TheGamesEndIsSaidWithTotalsWinnerAndHighScores) {
  struct Case {
    const char* players;
    const char* ending;
  };
  const Case cases[] = {
      {"[Players]\nNumber=1\nName1=Ann\n", "Game over. Ann 295. New high score: Ann, 295, place 1."},
      {"[Players]\nNumber=2\nName1=Ann\nName2=Bob\n",
       "Game over. Ann 295, Bob 195. Ann wins. New high score: Bob, 195, place 2."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.players);
    std::remove(SettingsFile().c_str());
    gameState = GameState{};
    settings = Settings{};
    heard = Heard{};
    StartHearing(c.players);
    const DialogProbe closer([&](int) {
      if (GetActiveWindow() != window) headless->TypeKey(GetBackendWindow(GetActiveWindow()), VK_RETURN);
    });
    while (gameState.turnsLeft > 0) {
      SetFaces(gameState.curPlayer == 0 ? 5 : 0);
      ScoreFirstEmptyRow();
    }
    EXPECT_EQ(LastSaid(), c.ending);
    Press('S');
    EXPECT_EQ(LastSaid(), std::string(c.ending).substr(0, std::string(c.ending).find(" New")));
    ShutdownLayer();
  }
}

TEST_F(BoardNewsTest, AHighScoreBeforeTheGamesEnd) {
  StartHearing("[Players]\nNumber=2\nName1=Ann\nName2=Bob\n");
  const DialogProbe closer([&](int) {
    if (GetActiveWindow() != window) headless->TypeKey(GetBackendWindow(GetActiveWindow()), VK_RETURN);
  });
  while (gameState.turnsLeft > 1) {
    SetFaces(gameState.curPlayer == 0 ? 5 : 0);
    ScoreFirstEmptyRow();
  }
  EXPECT_EQ(LastSaid(), "Bob's turn. Roll 1: " + Faces() + ". New high score: Ann, 295, place 1.");
}

// S speaks in every state, the computer's turn included, and changes
// nothing.
TEST_F(BoardNewsTest, STellsWhereTheGameStands) {
  StartHearing("[Players]\nNumber=2\nName1=Ann\nName2=Bob\n[Options]\nOptions=4\n");
  for (Die& die : gameState.dice) die.face = 2;
  gameState.dice[4].face = 5;
  Press('5');
  Press('S');
  EXPECT_EQ(LastSaid(), "Ann's turn, roll 1 of 3. Dice: 3, 3, 3, 3, 6 marked. Totals: Ann 0, Bob 0.");
  EXPECT_EQ(gameState.dice[4].keep, 0);

  ClickIn(window, gameState.rows[RowThrees].rect);
  Press('S');
  EXPECT_EQ(LastSaid(), "Ann's turn, roll 1 of 3. Dice: 3, 3, 3, 3, 6. Pending: Threes 12. Totals: Ann 12, Bob 0.");

  ClickIn(window, boardLayout.buttonRect);
  ASSERT_EQ(gameState.curPlayer, 1);
  const std::string bobsDice = Faces();
  Press('1');
  Press('S');
  EXPECT_EQ(gameState.dice[0].keep, 1) << "the digits wait while the computer plays";
  EXPECT_EQ(LastSaid(), "Bob's turn, roll 1 of 3. Dice: " + bobsDice + ". Totals: Ann 12, Bob 0.");
}

// Tab and the arrows move the reader with the pointer: to the die, to the
// current player's cell of the row, and on the button to the button.
TEST_F(BoardNewsTest, TheKeysMoveTheReadersFocus) {
  StartHearing("[Players]\nNumber=1\n");
  MovePointer({2, 200});
  struct Case {
    int key;
    access::NodeId heard;
  };
  const HWND button = windowHandles.actionButton;
  const Case cases[] = {
      {VK_TAB, access::MakeNode(access::NodeKind::Part, window, DiePart(0))},
      {VK_LEFT, access::MakeNode(access::NodeKind::Part, window, DiePart(4))},
      {VK_TAB, access::MakeNode(access::NodeKind::Part, window, CellPart(RowOnes, 0))},
      {VK_RIGHT, access::MakeNode(access::NodeKind::Part, window, CellPart(RowThreeOfAKind, 0))},
      {VK_UP, access::MakeNode(access::NodeKind::Part, window, CellPart(RowChance, 0))},
  };
  for (const Case& c : cases) {
    Press(c.key);
    ASSERT_FALSE(heard.focus.empty());
    EXPECT_EQ(heard.focus.back(), c.heard) << "after key " << c.key;
  }
  MovePointer(Inside(boardLayout.buttonRect));
  Press(VK_DOWN);
  EXPECT_EQ(heard.focus.back(), access::MakeNode(access::NodeKind::Window, button));
}

}  // namespace
}  // namespace main_window_test
