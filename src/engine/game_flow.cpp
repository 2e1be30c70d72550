/*
 * Sets up a new game by clearing the shared game state and log before the first roll, and handles
 * an early end and the switch between cards.
 */
#include "engine/game_flow.h"

#include "engine/dice_roll.h"
#include "engine/game_log.h"
#include "engine/game_state.h"
#include "engine/outlets.h"
#include "engine/statistics.h"

void StartGame() {
  Outlets& outlets = CurrentOutlets();
  // Stopped first, because a tick of AlternateCard would flip `curPlayer` during the new game.
  outlets.StopAlternationTimer();
  ResetGame();
  ResetTurn();
  LogNewGame();
  outlets.ShowActionButton();
  outlets.EnableActionButton(false);
  outlets.RepaintBoard();
  outlets.SetActionCaption(ActionCaption::Roll);
  DrawingScope scope;
  RollDice(DiceToRoll::All);
}

void RestartGame() {
  for (int player = 0; player < gameState.numPlayers; ++player) {
    // With two players and one turn left, player 0 is skipped and player 1 counted.
    if (!PlayerGameIsComplete(player)) CountGame(player);
  }
}

void AlternateCard() {
  Outlets& outlets = CurrentOutlets();
  gameState.curPlayer = static_cast<std::int16_t>(1 - gameState.curPlayer);
  outlets.DrawStatusLine(gameState.names[gameState.curPlayer]);
  outlets.RepaintCard();
}
