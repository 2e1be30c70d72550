/*
 * Drives a turn on the shared `gameState`: dice are marked or a row is made pending, then the roll
 * or score command acts on that choice. A pending row's score is already on the card, so changing
 * one's mind means withdrawing it, and committing mostly means clearing `pendingRow`. Scoring then
 * either rolls for the next turn or closes the game.
 */
#include "engine/turn_flow.h"

#include <algorithm>
#include <cassert>
#include <iterator>

#include "engine/dice_roll.h"
#include "engine/game_log.h"
#include "engine/outlets.h"
#include "engine/scoring.h"
#include "engine/statistics.h"

namespace {

bool RowIsPending() { return gameState.pendingRow != NoRow; }

// The turn in which exactly one of the current player's scoring rows is empty.
bool IsFinalTurn() { return gameState.turnsLeft <= gameState.numPlayers; }

// Takes back the pending row and its tentative score, totals included.
void WithdrawAndRecount() {
  // WithdrawPending reads `pendingRow`, so the field is cleared only afterwards.
  WithdrawPending();
  UpdateTotals();
  gameState.pendingRow = NoRow;
}

void MakePending(RowIndex row) {
  gameState.pendingRow = row;
  EvaluateRow(row);
  UpdateTotals();
}

// A completed card counts at once, so a player's average includes the game
// while the other player still plays.
void CountCompletedGame(Outlets& outlets, int player) {
  CountGame(player);
  outlets.PlayerGameComplete(player);
}

void CountWinner() {
  const ScoreCell total0 = gameState.rows[RowTotal].score[0];
  const ScoreCell total1 = gameState.rows[RowTotal].score[1];
  // A tie gives neither player a win.
  if (total0 != total1) ++gameState.stats[total0 > total1 ? 0 : 1].gamesWon;
}

// The final turn's third roll enters the first empty row by itself.
void TakeLastRow(Outlets& outlets) {
  // ScoringRows leaves out the computed rows, whose BONUS cell may also be empty.
  const RowIndex* row = std::find_if(std::begin(ScoringRows), std::end(ScoringRows),
                                     [](RowIndex r) { return CurrentCell(r) == EmptyCell; });
  assert(row != std::end(ScoringRows));
  MakePending(*row);
  if (gameState.numPlayers == 2) {
    // The player still commits it, and may withdraw it first.
    outlets.InvertRow(*row);
    outlets.EnableActionButton(true);
    return;
  }
  // A single player's row is committed here at once, without ScoreCommand, so the turn count, log
  // and statistics are brought up to date here.
  --gameState.turnsLeft;
  LogScore(*row);
  LogGameOver();
  outlets.SetActionCaption(ActionCaption::NewGame);
  outlets.EnableActionButton(true);
  outlets.DrawMessageArea(GameOverText);
  gameState.pendingRow = NoRow;
  CountCompletedGame(outlets, 0);
  outlets.DrawStatusLine(gameState.names[gameState.curPlayer]);
}

}  // namespace

void ToggleDie(int die) {
  assert(die >= 0 && die < DiceCount);
  // Also keeps a row entered by TakeLastRow from being withdrawn by a click on a die.
  if (gameState.rollCount >= RollsPerTurn) return;
  DrawingScope scope;
  Outlets& outlets = CurrentOutlets();
  if (RowIsPending()) {
    WithdrawAndRecount();
    outlets.SetActionCaption(ActionCaption::Roll);
    // Needs no redrawing, since ChooseRow turned the marked dice back when the row became pending.
    for (Die& each : gameState.dice) each.keep = 1;
  }
  outlets.InvertDie(die);
  gameState.dice[die].keep = static_cast<std::int16_t>(1 - gameState.dice[die].keep);
}

void ChooseRow(RowIndex row) {
  assert(IsScoringRow(row));
  DrawingScope scope;
  Outlets& outlets = CurrentOutlets();
  if (row == gameState.pendingRow) {
    WithdrawAndRecount();
    if (gameState.rollCount < RollsPerTurn) outlets.SetActionCaption(ActionCaption::Roll);
    return;
  }
  // A score of 0 counts as filled; only -1 is empty.
  if (CurrentCell(row) >= 0) return;

  if (RowIsPending()) {
    // Must come before MakePending, which overwrites `pendingRow` and `bonusApplied`. It also
    // takes back the old row's extra 100 before the new row is evaluated; the totals wait for
    // MakePending.
    WithdrawPending();
  } else {
    outlets.SetActionCaption(ActionCaption::Score);
    for (int i = 0; i < DiceCount; ++i) {
      // Marked dice are un-marked, so a pending row and marked dice do not exist together.
      if (gameState.dice[i].keep != 0) continue;
      gameState.dice[i].keep = 1;
      outlets.InvertDie(i);
    }
  }
  MakePending(row);
  // Inverted only after its cell and the totals are drawn.
  outlets.InvertRow(row);
}

bool AnyDieMarked() {
  return std::any_of(std::begin(gameState.dice), std::end(gameState.dice), [](const Die& die) { return die.keep == 0; });
}

void UpdateActionButton() { CurrentOutlets().EnableActionButton(AnyDieMarked() || RowIsPending()); }

void RollCommand() {
  DrawingScope scope;
  RollDice(DiceToRoll::Marked);
  // RollDice has raised `rollCount` by now, so 3 means the roll just made was the last.
  if (gameState.rollCount == RollsPerTurn && IsFinalTurn()) TakeLastRow(CurrentOutlets());
}

void ScoreCommand() {
  assert(RowIsPending());
  DrawingScope scope;
  Outlets& outlets = CurrentOutlets();
  // InvertRow toggles, so this second call removes the pending look.
  outlets.InvertRow(gameState.pendingRow);
  LogScore(gameState.pendingRow);
  gameState.pendingRow = NoRow;
  // Lowered before the completion test: when player 0 of two commits a thirteenth row, 2 becomes
  // 1, which meets that player's limit of 2 - 1 - 0 = 1.
  --gameState.turnsLeft;
  if (gameState.turnsLeft == 0) LogGameOver();

  if (PlayerGameIsComplete(gameState.curPlayer)) {
    CountCompletedGame(outlets, gameState.curPlayer);
    outlets.DrawStatusLine(gameState.names[gameState.curPlayer]);
  }

  if (gameState.turnsLeft > 0) {
    outlets.SetActionCaption(ActionCaption::Roll);
    // Clears `rollCount` and the marks before the next player's card is painted and the dice are
    // rolled.
    ResetTurn();
    if (gameState.numPlayers == 2) {
      // Switched only after the completed game was counted, as that step uses `curPlayer`.
      gameState.curPlayer = static_cast<std::int16_t>(1 - gameState.curPlayer);
      outlets.EnableActionButton(false);
      outlets.RepaintCard();
    }
    RollDice(DiceToRoll::All);
    return;
  }

  outlets.EnableActionButton(true);
  outlets.SetActionCaption(ActionCaption::NewGame);
  outlets.DrawMessageArea(GameOverText);
  if (gameState.numPlayers == 2) {
    // Both totals are final only here, after the last turn of the game.
    CountWinner();
    outlets.StartAlternationTimer();
  }
  outlets.DrawStatusLine(gameState.names[gameState.curPlayer]);
}
