#include "engine/scoring.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "engine/outlets.h"

namespace {

// The dice as the lower rows see them. c1 and c2 are the sizes of the
// lower- and the higher-faced group of two or more equal dice (0 when
// absent); run counts consecutive faces (5: five in a row; 4 or 6: four).
struct DiceShape {
  ScoreCell sum;
  std::int16_t c1;
  std::int16_t c2;
  std::int16_t run;
};

constexpr ScoreCell SumOfDice = -1;  // a rule that scores the sum of the dice

struct LowerRule {
  bool (*holds)(const DiceShape&);
  ScoreCell points;  // fixed points, or SumOfDice
};

// Rows 8..14 in index order.
constexpr LowerRule lowerRules[] = {
    {[](const DiceShape& s) { return s.c1 >= 3 || s.c2 >= 3; }, SumOfDice},  // Three of a kind
    {[](const DiceShape& s) { return s.c1 >= 4 || s.c2 >= 4; }, SumOfDice},  // Four of a kind
    {[](const DiceShape& s) { return s.c1 + s.c2 == 5; }, 25},               // Full House
    {[](const DiceShape& s) { return s.run >= 4; }, 30},                      // Small Straight
    {[](const DiceShape& s) { return s.run == 5; }, 40},                      // Large Straight
    {[](const DiceShape& s) { return s.c1 == 5; }, 50},                       // Vorrel
    {[](const DiceShape&) { return true; }, SumOfDice},                       // Chance
};
static_assert(std::size(lowerRules) == RowChance - RowThreeOfAKind + 1);

constexpr RowIndex lastUpperRow = RowSixes;

// Par of an upper row: three dice of its face.
constexpr ScoreCell Par(RowIndex row) { return static_cast<ScoreCell>(3 * (row + 1)); }

DiceShape ShapeOf(const std::int16_t (&faces)[DiceCount]) {
  std::int16_t a[DiceCount];
  std::copy(std::begin(faces), std::end(faces), a);
  std::sort(std::begin(a), std::end(a));

  struct Group {
    std::int16_t count = 0;
    std::int16_t face = -1;
  } slot1, slot2;
  DiceShape shape{0, 0, 0, 1};
  for (std::int16_t face : a) shape.sum = static_cast<ScoreCell>(shape.sum + face + 1);
  for (int k = 1; k < DiceCount; ++k) {
    if (a[k] == a[k - 1]) {
      if (a[k] == slot1.face) {
        ++slot1.count;
      } else if (a[k] == slot2.face) {
        ++slot2.count;
      } else {
        Group& fresh = slot1.count == 0 ? slot1 : slot2;
        fresh = {2, a[k]};
      }
    }
    // Once four faces are consecutive every further step is added, so the
    // counter ends at 5 only for five in a row.
    const std::int16_t d = static_cast<std::int16_t>(a[k] - a[k - 1]);
    shape.run = (d <= 1 || shape.run >= 4) ? static_cast<std::int16_t>(shape.run + d) : std::int16_t{1};
  }
  shape.c1 = slot1.count;
  shape.c2 = slot2.count;
  return shape;
}

bool AllFacesEqual() {
  const Die* dice = gameState.dice;
  return std::all_of(dice, dice + DiceCount, [&](const Die& die) { return die.face == dice[0].face; });
}

}  // namespace

ScoreCell RowScore(RowIndex row, const std::int16_t (&faces)[DiceCount]) {
  assert(IsScoringRow(row));
  if (row <= lastUpperRow) {
    const auto matching = std::count(std::begin(faces), std::end(faces), row);
    return static_cast<ScoreCell>((row + 1) * matching);
  }
  const DiceShape shape = ShapeOf(faces);
  const LowerRule& rule = lowerRules[row - RowThreeOfAKind];
  if (!rule.holds(shape)) return 0;
  return rule.points == SumOfDice ? shape.sum : rule.points;
}

void EvaluateRow(RowIndex row) {
  assert(IsScoringRow(row) && CurrentCell(row) == EmptyCell);
  std::int16_t faces[DiceCount];
  for (int i = 0; i < DiceCount; ++i) faces[i] = gameState.dice[i].face;
  const ScoreCell score = RowScore(row, faces);

  ScoreCell& vorrel = CurrentCell(RowVorrel);
  if (AllFacesEqual() && vorrel > 0) {
    vorrel = static_cast<ScoreCell>(vorrel + ExtraFiveOfAKind);
    gameState.bonusApplied = 1;
  }
  CurrentCell(row) = score;
  CurrentOutlets().DrawScoreCell(row);
}

void ComputeTotals() {
  ScoreCell subtotal = 0;
  std::int16_t parDiff = 0;
  bool upperFilled = true;
  for (RowIndex row = RowOnes; row <= lastUpperRow; ++row) {
    const ScoreCell cell = CurrentCell(row);
    if (cell >= 0) {
      subtotal = static_cast<ScoreCell>(subtotal + cell);
      parDiff = static_cast<std::int16_t>(parDiff + cell - Par(row));
    } else {
      upperFilled = false;
    }
  }
  const ScoreCell bonus = subtotal >= BonusThreshold ? BonusPoints : 0;
  ScoreCell total = static_cast<ScoreCell>(subtotal + bonus);
  for (RowIndex row = RowThreeOfAKind; row <= RowChance; ++row) {
    if (CurrentCell(row) > 0) total = static_cast<ScoreCell>(total + CurrentCell(row));
  }
  CurrentCell(RowSubtotal) = subtotal;
  // An upper section still open shows no bonus until the bonus is reached.
  CurrentCell(RowBonus) = (!upperFilled && bonus == 0) ? EmptyCell : bonus;
  CurrentCell(RowTotal) = total;
  gameState.parDiff = parDiff;
}

void UpdateTotals() {
  ComputeTotals();
  Outlets& outlets = CurrentOutlets();
  for (RowIndex row : {RowSubtotal, RowBonus, RowVorrel, RowTotal}) outlets.DrawScoreCell(row);
}

void WithdrawPending() {
  const RowIndex row = gameState.pendingRow;
  assert(IsScoringRow(row));
  CurrentCell(row) = EmptyCell;
  if (gameState.bonusApplied == 1) {
    CurrentCell(RowVorrel) = static_cast<ScoreCell>(CurrentCell(RowVorrel) - ExtraFiveOfAKind);
    gameState.bonusApplied = 0;
  }
  // The inversion covers the cell too, so the cell is painted after it.
  CurrentOutlets().InvertRow(row);
  CurrentOutlets().DrawScoreCell(row);
}
