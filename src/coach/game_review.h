// A played game valued decision by decision: for each choice a player made,
// the coach's best choice in that position and the points lost, that is the
// expected final TOTAL SCORE of the best choice minus that of the choice
// made, the rest of the card played perfectly. Each player's card is
// reviewed as a card of its own.
#pragma once

#include <vector>

#include "coach/advice.h"
#include "engine/played_game.h"

struct ReviewedDecision {
  int turn;      // 0..12, the turn of the player's card
  int roll;      // 1..3, the roll the decision follows
  Faces faces;   // the dice at that moment
  int extra;     // what a row earns besides its score: the extra for a further five of a kind, or 0
  Choice made;   // a throw, or the row scored
  Choice best;
  double lost;   // best.expected - made.expected
};

struct CardReview {
  std::vector<ReviewedDecision> decisions;  // every decision, in the order taken
  double lost = 0;
  int total = 0;
  // How much better the dice were than the average: the total minus the
  // optimum from an empty card, with the points lost given back.
  double luck = 0;
};

// One review per player, in player order. The game must be sound, as the
// record's reader and the game's own log make it.
std::vector<CardReview> ReviewGame(const CoachTable& table, const PlayedGame& game);
