/*
 * Turns the command line into a CoachCommand, or into one line of error text. ParseCoachArguments
 * picks the command by its first word and the exact number of words; only play goes on to
 * ReadPlayOptions for its optional part. Numbers are checked against their range before they are
 * narrowed to the command's field types.
 */
#include "tools/coach_arguments.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace {

constexpr const char* usage =
    "usage: vorrel-coach expect | vorrel-coach play N [SEED] [--strength beginner|good|perfect] [--record FILE] | "
    "vorrel-coach review FILE|-";
// Must fit in an int, since the checked count is cast to one.
constexpr long long mostGames = 1000000000;
constexpr long long largestSeed = std::numeric_limits<unsigned>::max();

// The whole text as a number in [lowest, highest], or nullopt with `error`
// saying what the number must be.
std::optional<long long> Number(const char* name, const char* text, long long lowest, long long highest,
                                std::string& error) {
  // from_chars stops at the first character that is no digit, so "12x" fails because `stop` falls
  // short of `end`. An empty text, a leading '+' or space and a number too large for long long
  // fail too.
  long long value = 0;
  const char* end = text + std::strlen(text);
  const auto [stop, failure] = std::from_chars(text, end, value);
  if (failure == std::errc{} && stop == end && value >= lowest && value <= highest) return value;
  error = "vorrel-coach: " + std::string(name) + " must be a whole number from " + std::to_string(lowest) +
          " to " + std::to_string(highest) + ", not \"" + text + "\"";
  return std::nullopt;
}

// The rest of a play command: the seed and the options, in any order,
// each at most once.
bool ReadPlayOptions(CoachCommand& play, int argc, const char* const* argv, std::string& error) {
  bool strengthGiven = false;
  for (int i = 3; i < argc; ++i) {
    const std::string word = argv[i];
    // An option as the last word has no value; it matches no branch below and ends in the usage
    // line, as does an option given twice.
    const bool hasValue = i + 1 < argc;
    if (word == "--strength" && hasValue && !strengthGiven) {
      strengthGiven = true;
      // The ++i steps over the value, so the loop does not read it again as a seed. In "play 100
      // --strength good 7", "good" is taken here and the next word looked at is "7".
      const auto strength = StrengthNamed(argv[++i]);
      if (!strength) {
        error = "vorrel-coach: the strength is beginner, good or perfect, not \"" + std::string(argv[i]) + "\"";
        return false;
      }
      play.strength = *strength;
    } else if (word == "--record" && hasValue && !play.record) {
      play.record = argv[++i];
    } else if (word.rfind("--", 0) != 0 && !play.seed) {
      const auto seed = Number("SEED", argv[i], 0, largestSeed, error);
      if (!seed) return false;
      play.seed = static_cast<unsigned>(*seed);
    } else {
      error = usage;
      return false;
    }
  }
  return true;
}

}  // namespace

const std::string CoachHelp =
    std::string(usage) +
    "\n\n"
    "The coach of the dice game Vorrel, which plays to the best expected final score.\n"
    "\n"
    "  expect               the expected final score of an empty card under the best play\n"
    "  play N [SEED]        N one-player games played by the coach: their mean, spread,\n"
    "                       lowest and highest; the same SEED repeats the same dice\n"
    "    --strength S       played as a beginner, a good player or perfectly (the default)\n"
    "    --record FILE      every game written to FILE as a game record\n"
    "  review FILE          every decision of the games recorded in FILE (- for standard\n"
    "                       input) that lost points, and each player's points lost\n"
    "  --help               show this text and exit\n"
    "\n"
    "More in the manual page vorrel-coach(6).\n";

std::optional<CoachCommand> ParseCoachArguments(int argc, const char* const* argv, std::string& error) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "--help" && argc == 2) return CoachCommand(CoachCommand::Kind::Help);
  if (command == "expect" && argc == 2) return CoachCommand(CoachCommand::Kind::Expect);
  if (command == "review" && argc == 3) {
    CoachCommand review(CoachCommand::Kind::Review);
    review.record = argv[2];
    return review;
  }
  if (command == "play" && argc >= 3) {
    const auto games = Number("N", argv[2], 1, mostGames, error);
    if (!games) return std::nullopt;
    CoachCommand play(CoachCommand::Kind::Play);
    play.games = static_cast<int>(*games);
    if (!ReadPlayOptions(play, argc, argv, error)) return std::nullopt;
    return play;
  }
  // Reached by an unknown or absent command and by a known one with the wrong number of words.
  error = usage;
  return std::nullopt;
}
