// vorrel-coach: its command line, and games played by the coach through
// the engine.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "coach_fixture.h"
#include "tools/coach_arguments.h"
#include "tools/coach_games.h"

namespace {

struct ArgumentCase {
  std::vector<const char*> args;  // after the program's name
  const char* error;              // nullptr when the command is good
};

const ArgumentCase argumentCases[] = {
    {{"expect"}, nullptr},
    {{"--help"}, nullptr},
    {{"--help", "play"}, "usage:"},
    {{"-help"}, "usage:"},
    {{"play", "10000", "1"}, nullptr},
    {{"play", "1"}, nullptr},
    {{"play", "1000000000", "4294967295"}, nullptr},
    {{}, "usage: vorrel-coach expect | vorrel-coach play N [SEED]"},
    {{"expect", "5"}, "usage:"},
    {{"solve"}, "usage:"},
    {{"play"}, "usage:"},
    {{"play", "1", "2", "3"}, "usage:"},
    {{"play", "0"}, "N must be a whole number from 1 to 1000000000, not \"0\""},
    {{"play", "1000000001"}, "N must"},
    {{"play", "12x"}, "N must"},
    {{"play", ""}, "N must"},
    {{"play", "-3"}, "N must"},
    {{"play", "99999999999999999999999"}, "N must"},
    {{"play", "5", "-1"}, "SEED must be a whole number from 0 to 4294967295, not \"-1\""},
    {{"play", "5", "4294967296"}, "SEED must"},
    {{"play", "5", " 7"}, "SEED must"},
};

TEST(CoachToolTest, ArgumentsAreReadOrRefusedWithOneLine) {
  for (const ArgumentCase& c : argumentCases) {
    std::vector<const char*> argv = {"vorrel-coach"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string error;
    const auto command = ParseCoachArguments(static_cast<int>(argv.size()), argv.data(), error);
    SCOPED_TRACE(argv.size() > 1 ? argv[1] : "(none)");
    if (!c.error) {
      EXPECT_TRUE(command.has_value()) << error;
      continue;
    }
    EXPECT_FALSE(command.has_value());
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos);
  }
}

TEST(CoachToolTest, PlayReadsCountAndSeed) {
  const char* argv[] = {"vorrel-coach", "play", "250", "17"};
  std::string error;
  const auto command = ParseCoachArguments(4, argv, error);
  ASSERT_TRUE(command.has_value());
  EXPECT_EQ(command->kind, CoachCommand::Kind::Play);
  EXPECT_EQ(command->games, 250);
  EXPECT_EQ(command->seed, 17u);
}

// Played through the engine, the coach's games average near the value the
// table promises (within three standard errors), and a seed repeats them.
TEST(CoachToolTest, CoachGamesAverageTheExpectedScore) {
  const int games = 100;
  const GameSummary summary = PlayCoachGames(GameRulesTable(), games, 1);
  const double expected = GameRulesTable().Remaining({0, false, 0});
  EXPECT_NEAR(summary.mean, expected, 3 * summary.deviation / std::sqrt(games));
  EXPECT_GT(summary.deviation, 0);
  EXPECT_LE(summary.lowest, summary.mean);
  EXPECT_GE(summary.highest, summary.mean);

  const GameSummary again = PlayCoachGames(GameRulesTable(), 5, 1);
  const GameSummary repeat = PlayCoachGames(GameRulesTable(), 5, 1);
  EXPECT_EQ(again.mean, repeat.mean);
  EXPECT_EQ(again.highest, repeat.highest);
}

// The program's output and status: one line for a command's result or a
// refusal (status 2, on standard error), the whole usage for --help.
TEST(CoachToolTest, ProgramAnswersWithItsOutputAndStatus) {
  struct Run {
    const char* args;
    int status;
    const char* starts;
    long lines = 1;  // 0: several
  };
  for (const Run& run : {Run{"play 2 1", 0, "2 games, seed 1: mean "}, Run{"play two", 2, "vorrel-coach: N must"},
                         Run{"", 2, "usage:"}, Run{"--help", 0, "usage: vorrel-coach", 0}}) {
    // Standard error is dropped for a good run: its output is all on standard output.
    const std::string command =
        std::string(VORREL_COACH_EXECUTABLE) + " " + run.args + (run.status == 0 ? " 2>/dev/null" : " 2>&1 >/dev/null");
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    const int status = pclose(pipe);
    SCOPED_TRACE(run.args);
    EXPECT_EQ(WEXITSTATUS(status), run.status);
    EXPECT_EQ(output.rfind(run.starts, 0), 0u) << output;
    const long lines = std::count(output.begin(), output.end(), '\n');
    if (run.lines) EXPECT_EQ(lines, run.lines) << output;
    else EXPECT_GT(lines, 1) << output;
  }
}

}  // namespace
