/*
 * Recomputes from the score cells what a consistent game record must hold and returns the first
 * mismatch as text, or an empty string. GameFault checks the ranges first, because the player
 * count, current player and pending row serve as indexes afterwards, then runs CardFault on each
 * player's card and compares filled rows with turns played. HighScoreFault stands apart and
 * compares the stored table before and after a completed game.
 */
#include "game_invariants.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <iterator>
#include <string>
#include <string_view>

namespace {

// Whether a scoring row may hold this value.
bool LegalCell(int row, int value) {
  if (value == EmptyCell) return true;
  // An upper row holds up to five dice of its own face, row + 1: row 2 takes 0, 3, 6, 9, 12 or 15.
  if (row <= RowSixes) return value >= 0 && value <= 5 * (row + 1) && value % (row + 1) == 0;
  switch (row) {
    case RowThreeOfAKind:
    case RowFourOfAKind:
      // A scored row adds up all five dice, hence 5 to 30; 0 is a row given up.
      return value == 0 || (value >= 5 && value <= 30);
    case RowFullHouse:
      return value == 0 || value == 25;
    case RowSmallStraight:
      return value == 0 || value == 30;
    case RowLargeStraight:
      return value == 0 || value == 40;
    case RowVorrel:  // 50, and 100 for each further five of a kind
      // Allows 0, 50, 150, 250 and so on. The first five of a kind takes one turn, which leaves
      // TurnsPerPlayer - 1 for the hundreds.
      return value == 0 || (value >= 50 && value <= 50 + 100 * (TurnsPerPlayer - 1) && (value - 50) % 100 == 0);
    default:  // Chance
      // Any roll counts here, so 0 is not legal, unlike in the other rows.
      return value >= 5 && value <= 30;
  }
}

std::string CardFault(const GameState& game, int player) {
  const auto cell = [&](int row) { return game.rows[row].score[player]; };
  const std::string who = "player " + std::to_string(player) + ": ";
  int subtotal = 0;
  bool upperFilled = true;
  for (int row = RowOnes; row <= RowSixes; ++row) {
    if (cell(row) >= 0) subtotal += cell(row);
    else upperFilled = false;
  }
  // 63 is three dice of each face: 3 * (1 + 2 + 3 + 4 + 5 + 6).
  const int bonus = subtotal >= 63 ? 35 : 0;
  int total = subtotal + bonus;
  for (RowIndex row : ScoringRows) {
    if (!LegalCell(row, cell(row))) return who + "row " + std::to_string(row) + " holds " + std::to_string(cell(row));
    // The upper rows are already in the total through the subtotal, so only the lower ones are
    // added; empty cells must not count.
    if (row >= RowThreeOfAKind && cell(row) > 0) total += cell(row);
  }
  // The bonus cell stays empty while it is still undecided. A subtotal of 40 shows empty with an
  // upper row open and 0 once all are filled; 63 shows 35 at once.
  const int shownBonus = !upperFilled && bonus == 0 ? EmptyCell : bonus;
  // A card nobody has written on yet has its totals empty, not computed.
  const bool untouched = total == 0 && std::all_of(std::begin(ScoringRows), std::end(ScoringRows),
                                                   [&](RowIndex row) { return cell(row) == EmptyCell; });
  // An untouched card whose totals are not all empty falls through and must show the computed
  // values, a subtotal and total of 0 with an empty bonus.
  if (untouched && cell(RowSubtotal) == EmptyCell && cell(RowBonus) == EmptyCell && cell(RowTotal) == EmptyCell) {
    return {};
  }
  if (cell(RowSubtotal) != subtotal || cell(RowBonus) != shownBonus || cell(RowTotal) != total) {
    return who + "totals " + std::to_string(cell(RowSubtotal)) + "/" + std::to_string(cell(RowBonus)) + "/" +
           std::to_string(cell(RowTotal)) + ", cells add up to " + std::to_string(subtotal) + "/" +
           std::to_string(shownBonus) + "/" + std::to_string(total);
  }
  return {};
}

}  // namespace

std::string GameFault(const GameState& game) {
  if (game.numPlayers < 1 || game.numPlayers > MaxPlayers) return "numPlayers " + std::to_string(game.numPlayers);
  if (game.curPlayer < 0 || game.curPlayer >= game.numPlayers) return "curPlayer " + std::to_string(game.curPlayer);
  if (game.rollCount < 0 || game.rollCount > RollsPerTurn) return "rollCount " + std::to_string(game.rollCount);
  for (const Die& die : game.dice) {
    if (die.face < 0 || die.face >= FaceCount || (die.keep != 0 && die.keep != 1)) return "a die out of range";
  }
  // Before the first game the cards and the turn count are not looked at.
  if (game.noGameYet) return {};
  const bool pending = game.pendingRow != NoRow;
  // IsScoringRow comes first so that the row is a valid index when its cell is read.
  if (pending && (!IsScoringRow(game.pendingRow) || game.rows[game.pendingRow].score[game.curPlayer] == EmptyCell)) {
    return "pending row " + std::to_string(game.pendingRow) + " is not a filled scoring row";
  }
  int filled = 0;
  for (int player = 0; player < game.numPlayers; ++player) {
    if (std::string fault = CardFault(game, player); !fault.empty()) return fault;
    for (RowIndex row : ScoringRows) filled += game.rows[row].score[player] != EmptyCell;
  }
  const int played = TurnsPerPlayer * game.numPlayers - game.turnsLeft;
  // A pending row is already filled but its turn is not yet counted: five filled rows with one
  // pending must match four turns played.
  if (filled - (pending ? 1 : 0) != played) {
    return std::to_string(filled) + " rows filled (pending " + std::to_string(pending) + ") after " +
           std::to_string(played) + " turns";
  }
  return {};
}

std::string HighScoreFault(const char* name, std::int16_t total, const StoredHighScores& before,
                           const StoredHighScores& after) {
  const HighScoreRecord last = DecodeHighScore(before.back());
  // Only a last entry strictly above the total excuses its absence; a tie must still get in.
  if (!last.Empty() && std::atoi(std::string(RecordScore(last)).c_str()) > total) return {};
  // The date is a blank filler, since the comparison covers only the leading name and score of the
  // record's text.
  const HighScoreRecord expected = MakeHighScoreRecord(name, total, std::tm{});
  const std::size_t nameAndScore = RecordName(expected).size() + RecordScore(expected).size();
  const std::string_view wanted = std::string_view(expected.text).substr(0, nameAndScore);
  for (const std::string& text : after) {
    const HighScoreRecord entry = DecodeHighScore(text);
    if (std::string_view(entry.text).substr(0, nameAndScore) == wanted) return {};
  }
  return "the high-score table lacks " + std::string(name) + "'s " + std::to_string(total);
}
