// The one record that holds everything the game knows: dice, score card,
// the current turn, the game's progress, the players and their statistics.
// Every part of the program reaches the single instance `gameState` on the
// message loop's thread.
#pragma once

#include <cstdint>

// A rectangle on the board: four signed 16-bit client coordinates with
// exclusive right and bottom edges. The board layout fills them in; the
// engine never reads them.
struct BoardRect {
  std::int16_t left;
  std::int16_t top;
  std::int16_t right;
  std::int16_t bottom;
};

using ScoreCell = std::int16_t;  // -1 when empty
using RowIndex = std::int16_t;

constexpr int DiceCount = 5;
constexpr int FaceCount = 6;  // face f shows f + 1 pips
constexpr int RowCount = 16;
constexpr int MaxPlayers = 2;
constexpr int TurnsPerPlayer = 13;
constexpr int RollsPerTurn = 3;
constexpr int NameSize = 21;  // at most 20 characters and the terminator
constexpr ScoreCell EmptyCell = -1;
constexpr RowIndex NoRow = 16;

// Rows of the score card, in index order.
enum Row : RowIndex {
  RowOnes = 0,
  RowTwos = 1,
  RowThrees = 2,
  RowFours = 3,
  RowFives = 4,
  RowSixes = 5,
  RowSubtotal = 6,
  RowBonus = 7,
  RowThreeOfAKind = 8,
  RowFourOfAKind = 9,
  RowFullHouse = 10,
  RowSmallStraight = 11,
  RowLargeStraight = 12,
  RowVorrel = 13,  // five of a kind
  RowChance = 14,
  RowTotal = 15,
};

// The player's own rows: 0..5 and 8..14. SUBTOTAL, BONUS and TOTAL SCORE
// are computed and never chosen.
constexpr bool IsScoringRow(int row) {
  return (row >= RowOnes && row <= RowSixes) || (row >= RowThreeOfAKind && row <= RowChance);
}

// The scoring rows in index order.
inline constexpr RowIndex ScoringRows[] = {
    RowOnes, RowTwos, RowThrees, RowFours, RowFives, RowSixes,
    RowThreeOfAKind, RowFourOfAKind, RowFullHouse, RowSmallStraight, RowLargeStraight, RowVorrel, RowChance,
};

struct Die {
  BoardRect rect;
  std::int16_t face;  // 0..5
  std::int16_t keep;  // 1 keeps the face on the next roll; 0 marks the die for re-roll
};

struct ScoreRow {
  BoardRect rect;
  const char* label;
  ScoreCell score[MaxPlayers];  // player 0's cell, then player 1's
};

struct PlayerStats {
  std::int16_t gamesPlayed;
  std::int16_t gamesWon;
  std::int32_t scoreSum;
};

struct GameState {
  Die dice[DiceCount];
  ScoreRow rows[RowCount] = {
      {{}, "Ones", {}},
      {{}, "Twos", {}},
      {{}, "Threes", {}},
      {{}, "Fours", {}},
      {{}, "Fives", {}},
      {{}, "Sixes", {}},
      {{}, "SUBTOTAL", {}},
      {{}, "BONUS", {}},
      {{}, "Three of a kind", {}},
      {{}, "Four of a kind", {}},
      {{}, "Full House", {}},
      {{}, "Small Straight", {}},
      {{}, "Large Straight", {}},
      {{}, "Vorrel", {}},
      {{}, "Chance", {}},
      {{}, "TOTAL SCORE", {}},
  };
  RowIndex pendingRow;         // the row holding this turn's tentative score, or NoRow
  std::int16_t bonusApplied;   // 1 when the pending row's evaluation added an extra 100
  std::int16_t rollCount;      // rolls made in this turn, 0..3
  std::int16_t turnsLeft;      // turns still to play, over all players
  std::int16_t curPlayer;      // whose turn it is, and whose card is shown
  std::int16_t numPlayers;     // 1 or 2
  char names[MaxPlayers][NameSize];
  std::int16_t parDiff;        // upper section's difference from par, see UpdateTotals
  PlayerStats stats[MaxPlayers];
  std::int16_t noGameYet;      // 1 from start-up until the first game starts
};

// The program's game. `GameState{}` is its state at program start: every
// field zero, the row labels in place. Tests assign it to start afresh.
extern GameState gameState;

// The current player's cell of a row.
inline ScoreCell& CurrentCell(RowIndex row) { return gameState.rows[row].score[gameState.curPlayer]; }

// Begins a new game's data: new faces, an empty card, 13 turns per player,
// player 0 to play.
void ResetGame();

// Begins a new turn's data: no die marked, no roll made, no row pending.
void ResetTurn();

// Starts the statistics from zero and ends the start-up state `noGameYet`.
void ResetStatistics();
