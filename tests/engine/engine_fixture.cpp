/*
 * Feeds the engine scripted random values from one file-level queue, which the tests of a program
 * share because the random source is a plain function. SetUp resets the game and empties the queue
 * before installing source and outlets. A test queues its values before the call that draws them,
 * and TearDown reports leftovers.
 */
#include "engine_fixture.h"

#include <cstring>
#include <deque>

#include "engine/random_face.h"
#include "engine/turn_flow.h"

namespace {

std::deque<int> scriptedValues;

int NextScriptedValue() {
  if (scriptedValues.empty()) {
    // Reading an empty deque is undefined, so the failure is recorded and 0 lets the test run on.
    ADD_FAILURE() << "the engine drew more random values than the test queued";
    return 0;
  }
  const int value = scriptedValues.front();
  scriptedValues.pop_front();
  return value;
}

constexpr int rollOrder[] = {2, 4, 1, 0, 3};
constexpr int animationPasses = 5;

}  // namespace

void EngineTest::SetUp() {
  gameState = GameState{};
  scriptedValues.clear();
  SetRandomSource(NextScriptedValue);
  SetOutlets(&outlets);
  SetPlayers(1);
}

void EngineTest::TearDown() {
  EXPECT_TRUE(scriptedValues.empty()) << scriptedValues.size() << " queued random values were not drawn";
  // The outlets die with the test object, so the engine must drop its pointer here.
  SetOutlets(nullptr);
  SetRandomSource(nullptr);
}

void EngineTest::SetPlayers(int count) {
  gameState.numPlayers = static_cast<std::int16_t>(count);
  std::strcpy(gameState.names[0], "Ann");
  std::strcpy(gameState.names[1], "Bob");
}

void EngineTest::QueueRoll(const Pips& finalPips) {
  for (int pass = 0; pass < animationPasses; ++pass) {
    for (int die : rollOrder) {
      if (finalPips[die] == 0) continue;
      // Large values show that only the value modulo 6 counts.
      const int last = pass == animationPasses - 1;
      // For 4 pips the last value is 6003, and 6003 % 6 = 3, the zero-based face.
      scriptedValues.push_back(last ? 6 * 1000 + finalPips[die] - 1 : 6 * pass + die);
    }
  }
}

void EngineTest::QueueValues(std::initializer_list<int> values) {
  scriptedValues.insert(scriptedValues.end(), values);
}

void EngineTest::QueueStart(const Pips& firstRoll) {
  QueueValues({0, 1, 2, 3, 4});
  QueueRoll(firstRoll);
}

void EngineTest::SetDice(const Pips& pips) {
  for (int i = 0; i < DiceCount; ++i) gameState.dice[i].face = static_cast<std::int16_t>(pips[i] - 1);
}

void EngineTest::RollAgain(const Pips& pips) {
  for (int i = 0; i < DiceCount; ++i) {
    if (pips[i] != 0) ToggleDie(i);
  }
  UpdateActionButton();
  QueueRoll(pips);
  RollCommand();
}
