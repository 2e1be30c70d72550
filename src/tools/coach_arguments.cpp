#include "tools/coach_arguments.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace {

constexpr const char* usage = "usage: vorrel-coach expect | vorrel-coach play N [SEED]";
constexpr long long mostGames = 1000000000;
constexpr long long largestSeed = std::numeric_limits<unsigned>::max();

// The whole text as a number in [lowest, highest], or nullopt with `error`
// saying what the number must be.
std::optional<long long> Number(const char* name, const char* text, long long lowest, long long highest,
                                std::string& error) {
  long long value = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, failure] = std::from_chars(text, end, value);
  if (failure == std::errc{} && stop == end && value >= lowest && value <= highest) return value;
  error = "vorrel-coach: " + std::string(name) + " must be a whole number from " + std::to_string(lowest) +
          " to " + std::to_string(highest) + ", not \"" + text + "\"";
  return std::nullopt;
}

}  // namespace

const std::string CoachHelp = std::string(usage) +
                              "\n\n"
                              "The coach of the dice game Vorrel, which plays to the best expected final score.\n"
                              "\n"
                              "  expect         the expected final score of an empty card under the best play\n"
                              "  play N [SEED]  N one-player games played by the coach: their mean, spread,\n"
                              "                 lowest and highest; the same SEED repeats the same dice\n"
                              "  --help         show this text and exit\n"
                              "\n"
                              "More in the manual page vorrel-coach(6).\n";

std::optional<CoachCommand> ParseCoachArguments(int argc, const char* const* argv, std::string& error) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "--help" && argc == 2) return CoachCommand{CoachCommand::Kind::Help, 0, std::nullopt};
  if (command == "expect" && argc == 2) return CoachCommand{CoachCommand::Kind::Expect, 0, std::nullopt};
  if (command == "play" && (argc == 3 || argc == 4)) {
    const auto games = Number("N", argv[2], 1, mostGames, error);
    if (!games) return std::nullopt;
    CoachCommand play{CoachCommand::Kind::Play, static_cast<int>(*games), std::nullopt};
    if (argc == 4) {
      const auto seed = Number("SEED", argv[3], 0, largestSeed, error);
      if (!seed) return std::nullopt;
      play.seed = static_cast<unsigned>(*seed);
    }
    return play;
  }
  error = usage;
  return std::nullopt;
}
