#include "engine/dice_roll.h"

#include <cstdint>

#include "engine/game_log.h"
#include "engine/game_state.h"
#include "engine/outlets.h"
#include "engine/random_face.h"

namespace {

constexpr int AnimationPasses = 5;
constexpr int PassOrder[DiceCount] = {2, 4, 1, 0, 3};
constexpr std::uint32_t FaceChangeMs = 10;

// Spins on the tick count until FaceChangeMs have passed since t0. A reading
// below t0 means the counter wrapped; when t0 + FaceChangeMs itself wraps,
// the first reading ends the wait. Either way the face near the wrap stands
// for less than its time, which is harmless once in 49 days.
void WaitForFaceChange(Outlets& outlets, std::uint32_t t0) {
  const std::uint32_t until = t0 + FaceChangeMs;
  std::uint32_t now;
  do {
    now = outlets.GetTickCount();
  } while (now >= t0 && now < until);
}

}  // namespace

void RollDice(DiceToRoll which) {
  Outlets& outlets = CurrentOutlets();
  ++gameState.rollCount;
  outlets.DrawMessageArea(nullptr);
  outlets.EnableActionButton(false);
  if (gameState.rollCount == RollsPerTurn) outlets.SetActionCaption(ActionCaption::Score);

  bool rolling[DiceCount];
  unsigned thrown = 0;
  for (int i = 0; i < DiceCount; ++i) {
    Die& die = gameState.dice[i];
    rolling[i] = which == DiceToRoll::All || die.keep == 0;
    if (rolling[i]) thrown |= 1u << i;
    if (which == DiceToRoll::Marked && die.keep == 0) {
      outlets.InvertDie(i);
      die.keep = 1;
    }
  }

  for (int pass = 0; pass < AnimationPasses; ++pass) {
    for (int i : PassOrder) {
      if (!rolling[i]) continue;
      const std::uint32_t t0 = outlets.GetTickCount();
      gameState.dice[i].face = RandomFace();
      outlets.DrawDieFace(i);
      WaitForFaceChange(outlets, t0);
    }
  }
  LogRoll(thrown);
}
