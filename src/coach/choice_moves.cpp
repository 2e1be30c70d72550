/*
 * Replays a choice through ChooseRow, ToggleDie, ScoreCommand and RollCommand, bringing the game's
 * marks into line before the action is taken.
 */
#include "coach/choice_moves.h"

#include "engine/game_state.h"
#include "engine/turn_flow.h"

void PrepareChoice(const Choice& choice) {
  if (choice.row != NoRow) {
    if (choice.row != gameState.pendingRow) ChooseRow(choice.row);
    return;
  }
  for (int die = 0; die < DiceCount; ++die) {
    // Worked out afresh for each die, because the first ToggleDie can clear pendingRow and so
    // change the answer.
    const bool marked = gameState.pendingRow == NoRow && gameState.dice[die].keep == 0;
    if (marked != ((choice.reroll >> die & 1) != 0)) ToggleDie(die);
  }
}

void MakeChoice(const Choice& choice) {
  PrepareChoice(choice);
  if (choice.row != NoRow) {
    ScoreCommand();
  } else {
    RollCommand();
  }
}
