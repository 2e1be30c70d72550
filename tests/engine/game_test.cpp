// Whole games played through the engine's operations as input and the
// action button call them, with the dice scripted.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/game_flow.h"
#include "engine/turn_flow.h"
#include "engine_fixture.h"

namespace {

using Calls = std::vector<std::string>;

// One turn: the full roll that opens it, the later rolls of the marked dice
// (0 for a die kept), and the row chosen; NoRow when the third roll of a
// final turn takes the last row by itself.
struct Turn {
  std::vector<Pips> rolls;
  RowIndex row;
};

class GameTest : public EngineTest {
 protected:
  void Start(const std::vector<Turn>& turns) {
    turns_ = turns;
    next_ = 0;
    QueueStart(turns_[0].rolls[0]);
    StartGame();
  }

  // Plays the next turn of the script up to its commit, which opens the
  // following turn with its scripted first roll.
  void PlayTurn() {
    const Turn& turn = turns_[next_++];
    for (std::size_t r = 1; r < turn.rolls.size(); ++r) RollAgain(turn.rolls[r]);
    if (turn.row != NoRow) ChooseRow(turn.row);
    if (gameState.pendingRow == NoRow) return;  // a one-player game ended on its own
    if (next_ < turns_.size()) QueueRoll(turns_[next_].rolls[0]);
    ScoreCommand();
  }

  void PlayTurns(std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) PlayTurn();
  }

  static ScoreCell Cell(int player, RowIndex row) { return gameState.rows[row].score[player]; }
  static const PlayerStats& Stats(int player) { return gameState.stats[player]; }

  std::size_t Count(const std::string& call) const {
    return std::count(outlets.calls.begin(), outlets.calls.end(), call);
  }

 private:
  std::vector<Turn> turns_;
  std::size_t next_ = 0;
};

// Bonus at 63, a five of a kind scored and then two further ones, the
// last of them in the row the final third roll takes by itself.
const std::vector<Turn> onePlayerGame = {
    {{{6, 6, 6, 6, 6}}, RowVorrel},
    {{{5, 5, 5, 5, 5}}, RowFives},
    {{{1, 1, 1, 2, 3}}, RowOnes},
    {{{2, 2, 2, 5, 6}}, RowTwos},
    {{{3, 3, 3, 3, 1}}, RowThrees},
    {{{4, 4, 4, 1, 2}}, RowFours},
    {{{6, 6, 6, 1, 2}}, RowSixes},
    {{{3, 3, 3, 5, 5}}, RowFullHouse},
    {{{1, 2, 3, 4, 6}}, RowSmallStraight},
    {{{2, 3, 4, 5, 6}}, RowLargeStraight},
    {{{6, 6, 6, 6, 2}}, RowFourOfAKind},
    {{{1, 1, 2, 3, 4}, {5, 0, 0, 0, 0}}, RowChance},
    {{{2, 2, 3, 4, 4}, {4, 4, 0, 0, 0}, {0, 0, 4, 0, 0}}, NoRow},
};

TEST_F(GameTest, OnePlayerGameEndsOnTheThirdRollOfTheLastTurn) {
  Start(onePlayerGame);
  PlayTurns(12);
  EXPECT_EQ(gameState.turnsLeft, 1);
  EXPECT_EQ(Cell(0, RowVorrel), 150);
  EXPECT_EQ(Stats(0).gamesPlayed, 0);
  PlayTurn();
  const std::vector<int> expectedCells = {3, 6, 12, 12, 25, 18, 76, 35, 20, 26, 25, 30, 40, 250, 15, 517};
  for (RowIndex row = 0; row < RowCount; ++row) EXPECT_EQ(Cell(0, row), expectedCells[row]) << "row " << row;
  EXPECT_EQ(gameState.turnsLeft, 0);
  EXPECT_EQ(gameState.pendingRow, NoRow);
  EXPECT_EQ(Stats(0).gamesPlayed, 1);
  EXPECT_EQ(Stats(0).scoreSum, 517);
  EXPECT_EQ(Stats(0).gamesWon, 0);
  EXPECT_EQ(Count("Complete 0"), 1u);
  EXPECT_EQ(Count("StartTimer"), 0u);
}

TEST_F(GameTest, OnePlayerLastRowIsTakenWithoutEverBeingInverted) {
  Start(onePlayerGame);
  PlayTurns(12);
  RollAgain({4, 4, 0, 0, 0});
  outlets.Clear();
  RollAgain({0, 0, 4, 0, 0});

  const auto afterFaces = std::find(outlets.calls.rbegin(), outlets.calls.rend(), "Face 2").base();
  EXPECT_EQ(Calls(afterFaces, outlets.calls.end()),
            (Calls{"Cell 8", "Cell 6", "Cell 7", "Cell 13", "Cell 15", "Caption New Game", "Enable 1",
                   "Message Game Over", "Complete 0", "Status Ann", "End"}));
  EXPECT_EQ(Count("InvertRow 8"), 0u);
  EXPECT_EQ(Cell(0, RowThreeOfAKind), 20);
}

// Every player fills the rows in index order with the same five of a kind
// each turn: 20 × pips + 175 points. The final turns roll three times.
std::vector<Turn> TwoPlayerGame(int pips0, int pips1) {
  std::vector<Turn> turns;
  for (RowIndex row : ScoringRows) {
    for (int pips : {pips0, pips1}) {
      const Pips all = {pips, pips, pips, pips, pips};
      const Pips first = {pips, 0, 0, 0, 0};
      if (row == RowChance) {
        turns.push_back({{all, first, first}, NoRow});
      } else {
        turns.push_back({{all}, row});
      }
    }
  }
  return turns;
}

TEST_F(GameTest, TwoPlayerGameCountsEachPlayerWhenTheirCardIsComplete) {
  SetPlayers(2);
  Start(TwoPlayerGame(6, 1));
  PlayTurns(24);
  ASSERT_EQ(gameState.turnsLeft, 2);

  // Player 0's final turn: the third roll makes the last row pending.
  RollAgain({6, 0, 0, 0, 0});
  outlets.Clear();
  RollAgain({6, 0, 0, 0, 0});
  const auto afterFaces = std::find(outlets.calls.rbegin(), outlets.calls.rend(), "Face 0").base();
  EXPECT_EQ(Calls(afterFaces, outlets.calls.end()),
            (Calls{"Cell 14", "Cell 6", "Cell 7", "Cell 13", "Cell 15", "InvertRow 14", "Enable 1", "End"}));
  EXPECT_EQ(outlets.Only("Caption"), Calls{"Caption Score"});
  EXPECT_EQ(gameState.pendingRow, RowChance);
  EXPECT_EQ(gameState.turnsLeft, 2);

  // Committing it counts player 0 while player 1 still has a turn.
  outlets.Clear();
  QueueRoll({1, 1, 1, 1, 1});
  ScoreCommand();
  const Calls opening(outlets.calls.begin(), outlets.calls.begin() + 9);
  EXPECT_EQ(opening, (Calls{"Begin", "InvertRow 14", "Complete 0", "Status Ann", "Caption Roll", "Enable 0",
                            "RepaintCard", "Message Roll #1", "Enable 0"}));
  EXPECT_EQ(Stats(0).gamesPlayed, 1);
  EXPECT_EQ(Stats(0).scoreSum, 295);
  EXPECT_EQ(Stats(1).gamesPlayed, 0);
  EXPECT_EQ(gameState.curPlayer, 1);
  EXPECT_EQ(Cell(1, RowTotal), 90) << "the repaint showed player 1's totals";

  // Player 1's final turn ends the game.
  RollAgain({1, 0, 0, 0, 0});
  RollAgain({1, 0, 0, 0, 0});
  outlets.Clear();
  ScoreCommand();
  EXPECT_EQ(outlets.calls, (Calls{"Begin", "InvertRow 14", "Complete 1", "Status Bob", "Enable 1", "Caption New Game",
                                  "Message Game Over", "StartTimer", "Status Bob", "End"}));
  EXPECT_EQ(gameState.turnsLeft, 0);
  EXPECT_EQ(Cell(0, RowTotal), 295);
  EXPECT_EQ(Cell(1, RowTotal), 195);
  EXPECT_EQ(Stats(1).gamesPlayed, 1);
  EXPECT_EQ(Stats(1).scoreSum, 195);
  EXPECT_EQ(Stats(0).gamesWon, 1);
  EXPECT_EQ(Stats(1).gamesWon, 0);
}

struct WinnerCase {
  int pips0;
  int pips1;
  int won0;
  int won1;
};

TEST_F(GameTest, TheHigherTotalWinsAndATieCountsForNobody) {
  const WinnerCase cases[] = {{6, 1, 1, 0}, {2, 5, 0, 1}, {4, 4, 0, 0}};
  for (const WinnerCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.pips0 << " against " << c.pips1);
    gameState.stats[0] = gameState.stats[1] = PlayerStats{};
    SetPlayers(2);
    outlets.Clear();
    Start(TwoPlayerGame(c.pips0, c.pips1));
    PlayTurns(26);
    EXPECT_EQ(Cell(0, RowTotal), 20 * c.pips0 + 175);
    EXPECT_EQ(Cell(1, RowTotal), 20 * c.pips1 + 175);
    EXPECT_EQ(Stats(0).gamesWon, c.won0);
    EXPECT_EQ(Stats(1).gamesWon, c.won1);
    EXPECT_EQ(Stats(0).gamesPlayed, 1);
    EXPECT_EQ(Stats(1).gamesPlayed, 1);
    EXPECT_EQ(outlets.alternationTimers, 1);
  }
}

TEST_F(GameTest, AfterATwoPlayerGameTheCardsAlternateUntilANewGame) {
  SetPlayers(2);
  Start(TwoPlayerGame(3, 5));
  PlayTurns(26);
  ASSERT_EQ(gameState.curPlayer, 1);

  outlets.Clear();
  AlternateCard();
  AlternateCard();
  AlternateCard();
  EXPECT_EQ(outlets.calls, (Calls{"Status Ann", "RepaintCard", "Status Bob", "RepaintCard", "Status Ann", "RepaintCard"}));
  EXPECT_EQ(gameState.curPlayer, 0);
  EXPECT_EQ(Cell(0, RowTotal), 235);
  EXPECT_EQ(Cell(1, RowTotal), 275);

  QueueStart({1, 2, 3, 4, 5});
  StartGame();
  EXPECT_EQ(outlets.alternationTimers, 0);
  EXPECT_EQ(gameState.curPlayer, 0);
  EXPECT_EQ(gameState.turnsLeft, 26);
}

// New game (F2) counts the game in progress, but never a player whose
// complete game was counted when it ended.
struct RestartCase {
  int players;
  std::size_t turnsPlayed;
  int gamesBefore[2];  // counted by the game itself
  int gamesAfter[2];
  int sumAfter[2];
};

TEST_F(GameTest, NewGameCountsTheGameInProgressButNeverACompletedOneAgain) {
  const RestartCase cases[] = {
      {1, 0, {0, 0}, {1, 0}, {0, 0}},         // first turn: total 0
      {1, 3, {0, 0}, {1, 0}, {178, 0}},       // Vorrel 150 after its extra, Fives 25, Ones 3
      {1, 13, {1, 0}, {1, 0}, {517, 0}},      // over: counted once only
      {2, 0, {0, 0}, {1, 1}, {0, 0}},         // player 1 has no total yet
      {2, 25, {1, 0}, {1, 1}, {295, 90}},     // player 0 complete, player 1 in the last turn
      {2, 26, {1, 1}, {1, 1}, {295, 195}},    // over
  };
  for (const RestartCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.players << " players after " << c.turnsPlayed << " turns");
    gameState = GameState{};
    SetPlayers(c.players);
    Start(c.players == 1 ? onePlayerGame : TwoPlayerGame(6, 1));
    PlayTurns(c.turnsPlayed);
    for (int p = 0; p < 2; ++p) EXPECT_EQ(Stats(p).gamesPlayed, c.gamesBefore[p]) << "player " << p;

    outlets.Clear();
    RestartGame();
    EXPECT_TRUE(outlets.calls.empty());
    for (int p = 0; p < 2; ++p) {
      EXPECT_EQ(Stats(p).gamesPlayed, c.gamesAfter[p]) << "player " << p;
      EXPECT_EQ(Stats(p).scoreSum, c.sumAfter[p]) << "player " << p;
      EXPECT_EQ(Stats(p).gamesWon, c.players == 2 && c.turnsPlayed == 26 && p == 0 ? 1 : 0);
    }
  }
}

TEST_F(GameTest, NewGameHeldDownCountsEveryFreshGame) {
  QueueStart({1, 2, 3, 4, 5});
  StartGame();
  for (int i = 0; i < 3; ++i) {
    RestartGame();
    QueueStart({1, 2, 3, 4, 5});
    StartGame();
  }
  EXPECT_EQ(Stats(0).gamesPlayed, 3);
  EXPECT_EQ(Stats(0).scoreSum, 0);
}

TEST_F(GameTest, NewGameBeforeAnyGameCountsNothing) {
  RestartGame();
  EXPECT_EQ(Stats(0).gamesPlayed, 0);
}

}  // namespace
