/*
 * Builds its sentences from gameState at the moment of the call and keeps nothing between calls,
 * so a caller must ask while the state it wants described still stands. Small helpers make the
 * name, the list of faces and the totals, and the public functions join them. Once no turns are
 * left, StandingInWords hands over to GameOverInWords, so both tell the end alike.
 */
#include "ui/board_words.h"

#include <algorithm>

#include "engine/game_state.h"

namespace {

std::string Name(int player) { return gameState.names[player]; }

// "3, 3, 5, 6, 1", and with the marks "3, 3 marked, 5, 6, 1 marked".
std::string Faces(bool withMarks) {
  std::string text;
  for (const Die& die : gameState.dice) {
    if (!text.empty()) text += ", ";
    // Faces are stored from 0: a stored 4 is said as "5".
    text += std::to_string(die.face + 1);
    if (withMarks && die.keep == 0) text += " marked";
  }
  return text;
}

std::string Turn() { return Name(gameState.curPlayer) + "'s turn"; }

// A card not yet shown has an empty total: no points yet.
int Total(int player) { return std::max<int>(0, gameState.rows[RowTotal].score[player]); }

// "Ann 120, Bob 98", or the one player's.
std::string Totals() {
  std::string text;
  for (int player = 0; player < gameState.numPlayers; ++player) {
    if (player > 0) text += ", ";
    text += Name(player) + " " + std::to_string(Total(player));
  }
  return text;
}

// The leading space lets the result follow the full stop in GameOverInWords: 120 against 98 gives
// " Ann wins.".
std::string Winner() {
  if (gameState.numPlayers == 1) return "";
  if (Total(0) == Total(1)) return " A tie.";
  // Appended, not `" " + name`: GCC 12 warns wrongly (-Wrestrict) of the
  // operator+ that prepends a literal.
  return std::string(" ").append(Name(Total(0) > Total(1) ? 0 : 1)).append(" wins.");
}

// turnsLeft counts the turns of both players together, so a two-player game starts at twice
// TurnsPerPlayer.
bool IsGamesFirstTurn() { return gameState.turnsLeft == TurnsPerPlayer * gameState.numPlayers; }

}  // namespace

std::string RollInWords() {
  std::string text;
  if (gameState.rollCount == 1) {
    if (IsGamesFirstTurn()) text += "New game. ";
    if (gameState.numPlayers == 2) text += Turn() + ". ";
  }
  return text + "Roll " + std::to_string(gameState.rollCount) + ": " + Faces(false);
}

std::string GameOverInWords() { return "Game over. " + Totals() + "." + Winner(); }

std::string HighScoreInWords(int player, int rank) {
  return "New high score: " + Name(player) + ", " + std::to_string(Total(player)) + ", place " +
         std::to_string(rank) + ".";
}

// The pending row indexes the rows, so it must not be NoRow; StandingInWords checks that before
// calling.
std::string PendingInWords() {
  const RowIndex pending = gameState.pendingRow;
  return std::string(gameState.rows[pending].label) + " " + std::to_string(CurrentCell(pending));
}

std::string StandingInWords() {
  if (gameState.noGameYet) return "No game yet.";
  if (gameState.turnsLeft == 0) return GameOverInWords();
  std::string text = Turn() + ", roll " + std::to_string(gameState.rollCount) + " of " +
                     std::to_string(RollsPerTurn) + ". Dice: " + Faces(true) + ".";
  if (gameState.pendingRow != NoRow) text += " Pending: " + PendingInWords() + ".";
  return text + " Totals: " + Totals() + ".";
}
