// A finished game's totals go into the high-score table, and once the game
// is over with a new entry the High Scores dialog opens by itself, once,
// after the operation that ended the game.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dialog_probe.h"
#include "engine/game_state.h"
#include "engine/turn_flow.h"
#include "main_window_fixture.h"
#include "platform/api/keys.h"
#include "ui/commands.h"
#include "ui/start_up.h"

using namespace win;

namespace main_window_test {
namespace {

using Faces = std::array<std::int16_t, DiceCount>;

// Sixes and fives: a full house and its kinds, well over 60 in all.
constexpr Faces High = {5, 5, 5, 4, 4};
// Ones, twos and a three: under 60 in all.
constexpr Faces Low = {0, 0, 1, 1, 2};

std::string FullTable(std::int16_t score) {
  std::string table;
  std::tm date{};
  for (int rank = 1; rank <= HighScoreRanks; ++rank) {
    table += "Score" + std::to_string(rank) + "=" +
             EncodeHighScore(MakeHighScoreRecord("Old", score, date)) + "\n";
  }
  return table;
}

class HighScoreFlowTest : public MainWindowTest {
 protected:
  void StartGame(int players, const std::string& table) {
    WriteSettings("[Options]\nOptions=2\n[Players]\nNumber=" + std::to_string(players) +
                  "\nName1=Ann\nName2=Bob\n[High Scores]\n" + table);
    StartLayer();
    window = CreateMainWindow(Instance, HINSTANCE(), SW_SHOWNORMAL);
    ASSERT_TRUE(window);
    SendMessage(window, WM_COMMAND, NewPlayersCommand, 1);
    Pump();
  }

  // Every dialog that opens over the main window is noted with the rank
  // it is about to show, and closed with Enter.
  DialogProbe Watcher() {
    return DialogProbe([this](int) {
      const HWND active = GetActiveWindow();
      if (active == window) return;
      char title[32] = {};
      GetWindowText(active, title, sizeof title);
      opened.emplace_back(title, NewHighScoreRank);
      headless->TypeKey(GetBackendWindow(active), VK_RETURN);
    });
  }

  // Enters the dice in the first empty row and scores it, as the clicks
  // on the row and the action button do.
  static void ScoreTurn(const Faces& faces) {
    for (int die = 0; die < DiceCount; ++die) gameState.dice[die].face = faces[die];
    const RowIndex* row = std::find_if(std::begin(ScoringRows), std::end(ScoringRows),
                                       [](RowIndex r) { return CurrentCell(r) == EmptyCell; });
    ASSERT_NE(row, std::end(ScoringRows));
    ChooseRow(*row);
    ScoreCommand();
  }

  // The final turn of one player: two more rolls, and the last row takes
  // the third by itself.
  static void RollToTheEnd() {
    for (int roll = 0; roll < 2; ++roll) {
      ToggleDie(0);
      RollCommand();
    }
  }

  static std::string NameAt(int rank) {
    const HighScoreRecord record = ReadHighScore(rank);
    return std::string(RecordName(record).substr(0, 3));
  }

  HWND window;
  std::vector<std::pair<std::string, int>> opened;
};

TEST_F(HighScoreFlowTest, OnePlayersNewEntryOpensTheTableOnceTheGameIsOver) {
  StartGame(1, "");
  const DialogProbe watcher = Watcher();
  for (int turn = 0; turn < TurnsPerPlayer - 1; ++turn) {
    ScoreTurn(Low);
    Pump();
    ASSERT_TRUE(opened.empty()) << "turn " << turn;
  }
  RollToTheEnd();
  ASSERT_EQ(gameState.turnsLeft, 0);
  EXPECT_TRUE(opened.empty()) << "not inside the operation";
  Pump();
  EXPECT_EQ(opened, (std::vector<std::pair<std::string, int>>{{"High Scores", 1}}));
  EXPECT_EQ(NewHighScoreRank, 0);
  EXPECT_EQ(NameAt(1), "Ann");
}

TEST_F(HighScoreFlowTest, AScoreOutsideTheTableOpensNothing) {
  StartGame(1, FullTable(9000));
  const DialogProbe watcher = Watcher();
  for (int turn = 0; turn < TurnsPerPlayer; ++turn) ScoreTurn(High);
  Pump();
  EXPECT_EQ(gameState.turnsLeft, 0);
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(NewHighScoreRank, 0);
}

// Two players: the first's entry waits until the second has finished too;
// on equal totals the later entry stands first and is the one shown.
TEST_F(HighScoreFlowTest, TwoPlayersOpenTheTableOnlyAtTheGamesEnd) {
  struct Case {
    const char* what;
    std::string table;
    Faces player1;
    int shownRank;
    std::array<const char*, 2> names;  // at ranks 1 and 2
  };
  const Case cases[] = {
      {"Ann enters, Bob does not", FullTable(60), Low, 1, {"Ann", "Old"}},
      {"a tie", "", High, 1, {"Bob", "Ann"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gameState = GameState{};
    settings = Settings{};
    NewHighScoreRank = 0;
    opened.clear();
    StartGame(2, c.table);
    const DialogProbe watcher = Watcher();
    for (int turn = 0; turn < 2 * TurnsPerPlayer; ++turn) {
      ScoreTurn(gameState.curPlayer == 0 ? High : c.player1);
      Pump();
      if (gameState.turnsLeft > 0) {
        ASSERT_TRUE(opened.empty()) << "turn " << turn;
      }
    }
    const ScoreCell* totals = gameState.rows[RowTotal].score;
    ASSERT_GT(totals[0], 60);
    ASSERT_EQ(totals[1] < 60, c.player1 == Low);
    EXPECT_EQ(opened, (std::vector<std::pair<std::string, int>>{{"High Scores", c.shownRank}}));
    EXPECT_EQ(NewHighScoreRank, 0);
    EXPECT_EQ(NameAt(1), c.names[0]);
    EXPECT_EQ(NameAt(2), c.names[1]);
    ShutdownLayer();
  }
}

// Only an entry of the game that has just ended opens the table by itself:
// not one the file did not take, nor one placed in a game abandoned with F2.
TEST_F(HighScoreFlowTest, OnlyThisGamesStoredEntryOpensTheTable) {
  StartGame(1, "");
  chmod(SettingsFile().c_str(), 0444);
  {
    const DialogProbe watcher = Watcher();
    for (int turn = 0; turn < TurnsPerPlayer; ++turn) ScoreTurn(High);
    Pump();
  }
  ASSERT_EQ(gameState.turnsLeft, 0);
  EXPECT_TRUE(opened.empty()) << "a read-only file stores no entry";
  EXPECT_EQ(NewHighScoreRank, 0);
  ShutdownLayer();
  chmod(SettingsFile().c_str(), 0644);

  // Ann's card is complete and her entry placed; F2 abandons the game
  // before Bob's last turn, and the next game places nothing.
  StartGame(2, FullTable(60));
  const DialogProbe watcher = Watcher();
  for (int turn = 0; turn < 2 * TurnsPerPlayer - 1; ++turn) ScoreTurn(gameState.curPlayer == 0 ? High : Low);
  Pump();
  ASSERT_EQ(gameState.turnsLeft, 1);
  ASSERT_EQ(NameAt(1), "Ann");
  SendMessage(window, WM_COMMAND, NewGameCommand, 0);
  Pump();
  for (int turn = 0; turn < 2 * TurnsPerPlayer; ++turn) ScoreTurn(Low);
  Pump();
  ASSERT_EQ(gameState.turnsLeft, 0);
  EXPECT_TRUE(opened.empty());
}

}  // namespace
}  // namespace main_window_test
