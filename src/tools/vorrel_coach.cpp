// vorrel-coach: the coach on the command line.
//   expect       the optimal expected final score of an empty card, and the table's time
//   play N [S]   N one-player games played by the coach, dice seeded with S
//   --help       the usage, on standard output
#include <chrono>
#include <cstdio>
#include <string>

#include "coach/coach_table.h"
#include "tools/coach_arguments.h"
#include "tools/coach_games.h"

namespace {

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
  const CoachTable table = BuildCoachTable();
  const GameSummary games = PlayCoachGames(table, command.games, seed);
  std::printf("%d games, seed %u: mean %.2f, standard deviation %.2f, lowest %d, highest %d\n", command.games,
              seed, games.mean, games.deviation, games.lowest, games.highest);
  return 0;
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
  }
  return 2;
}
