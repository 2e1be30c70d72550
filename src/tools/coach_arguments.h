// The command line of vorrel-coach.
#pragma once

#include <optional>
#include <string>

struct CoachCommand {
  enum class Kind { Help, Expect, Play } kind;
  int games = 0;                  // play: how many
  std::optional<unsigned> seed;   // play: the dice's seed, when given
};

// What --help prints: the usage and a line for each command.
extern const std::string CoachHelp;

// The command, or nullopt with `error` set to one line saying what is wrong.
std::optional<CoachCommand> ParseCoachArguments(int argc, const char* const* argv, std::string& error);
