// vorrel-coach: the coach on the command line.
//   expect       the optimal expected final score of an empty card, and the table's time
//   play N [S]   N one-player games played by the coach, dice seeded with S, at a
//                strength, written to a record on request
//   review FILE  the decisions of the recorded games that lost points
//   --help       the usage, on standard output
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "coach/coach_table.h"
#include "storage/game_record.h"
#include "tools/coach_arguments.h"
#include "tools/coach_games.h"
#include "tools/record_review.h"

namespace {

constexpr const char* StandardInput = "-";

int Expect() {
  const auto start = std::chrono::steady_clock::now();
  const CoachTable table = BuildCoachTable();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::printf("expected final score of an empty card: %.6f (table computed in %.3f s)\n",
              table.Remaining({0, false, 0}), took.count());
  return 0;
}

int Play(const CoachCommand& command) {
  // Without a seed each run differs; the seed is printed so a run can be repeated.
  const unsigned seed = command.seed.value_or(
      static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::FILE* record = nullptr;
  if (command.record) {
    record = std::fopen(command.record->c_str(), "w");
    if (!record) {
      std::fprintf(stderr, "vorrel-coach: %s: %s\n", command.record->c_str(), std::strerror(errno));
      return 1;
    }
  }
  const CoachTable table = BuildCoachTable();
  const GameSummary games = PlayCoachGames(table, command.games, seed, command.strength, [&](const PlayedGame& game) {
    if (!record) return;
    PlayedGame dated = game;
    dated.date = RecordDate(std::time(nullptr));
    std::fputs(FormatGameRecord(dated).c_str(), record);
  });
  if (record && (std::ferror(record) | std::fclose(record))) {
    std::fprintf(stderr, "vorrel-coach: %s: the record could not be written\n", command.record->c_str());
    return 1;
  }
  std::printf("%d games, seed %u, %s: mean %.2f, standard deviation %.2f, lowest %d, highest %d\n", command.games,
              seed, StrengthWord(command.strength), games.mean, games.deviation, games.lowest, games.highest);
  return 0;
}

// The whole file, or false with errno set.
bool ReadAll(std::FILE* file, std::string& text) {
  char buffer[65536];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) text.append(buffer, got);
  return !std::ferror(file);
}

int Review(const CoachCommand& command) {
  const bool fromInput = *command.record == StandardInput;
  const std::string name = fromInput ? "(standard input)" : *command.record;
  std::FILE* file = fromInput ? stdin : std::fopen(name.c_str(), "rb");
  std::string text;
  const bool read = file && ReadAll(file, text);
  const int failure = errno;
  if (file && !fromInput) std::fclose(file);
  if (!read) {
    std::fprintf(stderr, "vorrel-coach: %s: %s\n", name.c_str(), std::strerror(failure));
    return 2;
  }
  const RecordReading reading = ReadGameRecords(text);
  if (reading.fault) {
    std::fprintf(stderr, "vorrel-coach: %s:%d: %s\n", name.c_str(), reading.fault->line, reading.fault->what.c_str());
    return 2;
  }
  const CoachTable table = BuildCoachTable();
  return PrintReview(table, reading.games, stdout) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto command = ParseCoachArguments(argc, argv, error);
  if (!command) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }
  switch (command->kind) {
    case CoachCommand::Kind::Help: std::fputs(CoachHelp.c_str(), stdout); return std::fflush(stdout) == 0 ? 0 : 1;
    case CoachCommand::Kind::Expect: return Expect();
    case CoachCommand::Kind::Play: return Play(*command);
    case CoachCommand::Kind::Review: return Review(*command);
  }
  return 2;
}
