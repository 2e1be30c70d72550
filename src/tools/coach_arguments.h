// The command line of vorrel-coach.
#pragma once

#include <optional>
#include <string>

#include "coach/strength.h"

struct CoachCommand {
  enum class Kind { Help, Expect, Play, Review };
  explicit CoachCommand(Kind kind) : kind(kind) {}

  Kind kind;
  int games = 0;                          // play: how many
  std::optional<unsigned> seed;           // play: the dice's seed, when given
  Strength strength = Strength::Perfect;  // play: how well the games are played
  std::optional<std::string> record;      // play: the file the games are written to; review: the file read, "-" standard input
};

// What --help prints: the usage and a line for each command.
extern const std::string CoachHelp;

// The command, or nullopt with `error` set to one line saying what is wrong.
std::optional<CoachCommand> ParseCoachArguments(int argc, const char* const* argv, std::string& error);
