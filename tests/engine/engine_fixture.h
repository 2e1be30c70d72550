// A clean engine for each test: the start-up state of GameState, the
// recording outlets installed, and a scripted random source whose values
// the test queues and must use up.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>

#include "engine/game_state.h"
#include "recording_outlets.h"

// Pips 1..6 for each of the five dice; 0 for a die that does not roll.
using Pips = std::array<int, DiceCount>;

class EngineTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Starts the players' state as the settings would leave it.
  void SetPlayers(int count);

  // Queues the random values a roll draws so that each rolling die ends on
  // the given pips; the four passes before the last draw other values.
  static void QueueRoll(const Pips& finalPips);
  // Queues raw random values.
  static void QueueValues(std::initializer_list<int> values);
  // Queues what StartGame draws: five faces for ResetGame, then its roll.
  static void QueueStart(const Pips& firstRoll);

  // Marks the dice that have pips given, as clicks do, and rolls them
  // again with the action button so that they show those pips.
  static void RollAgain(const Pips& pips);

  // Sets the faces of the dice on the table directly.
  static void SetDice(const Pips& pips);

  RecordingOutlets outlets;
};
