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
  // Text to be found anywhere in the message, so a case may give its beginning or the whole of it.
  const char* error;              // nullptr when the command is good
};

// The limits are tried on both sides: N at 0, 1, 1000000000 and 1000000001, SEED at -1, 4294967295
// and 4294967296. Numbers too long for any integer type, trailing letters and leading blanks must
// be refused as well, not read in part.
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
    {{"play", "5", "--strength", "good"}, nullptr},
    {{"play", "5", "--record", "games.txt", "7", "--strength", "beginner"}, nullptr},
    {{"play", "5", "--strength", "expert"}, "the strength is beginner, good or perfect, not \"expert\""},
    {{"play", "5", "--strength"}, "usage:"},
    {{"play", "5", "--strength", "good", "--strength", "good"}, "usage:"},
    {{"play", "5", "--record", "a", "--record", "b"}, "usage:"},
    {{"play", "5", "1", "2"}, "usage:"},
    {{"play", "5", "--seed", "2"}, "usage:"},
    {{"review", "games.txt"}, nullptr},
    {{"review", "-"}, nullptr},
    {{"review"}, "usage:"},
    {{"review", "a", "b"}, "usage:"},
};

TEST(CoachToolTest, ArgumentsAreReadOrRefusedWithOneLine) {
  for (const ArgumentCase& c : argumentCases) {
    std::vector<const char*> argv = {"vorrel-coach"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    std::string error;
    const auto command = ParseCoachArguments(static_cast<int>(argv.size()), argv.data(), error);
    // The program's name is always there, so a size of 1 means that the case has no arguments.
    SCOPED_TRACE(argv.size() > 1 ? argv[1] : "(none)");
    if (!c.error) {
      EXPECT_TRUE(command.has_value()) << error;
      continue;
    }
    EXPECT_FALSE(command.has_value());
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
    // The message must not bring its own line end, not even a last one.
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
  EXPECT_EQ(command->strength, Strength::Perfect);
  EXPECT_FALSE(command->record);

  const char* options[] = {"vorrel-coach", "play", "3", "--strength", "good", "--record", "out.txt"};
  const auto optioned = ParseCoachArguments(7, options, error);
  ASSERT_TRUE(optioned.has_value());
  EXPECT_EQ(optioned->strength, Strength::Good);
  EXPECT_EQ(optioned->record, "out.txt");
  // A seed that was not given stays absent rather than becoming 0, which is itself a valid seed.
  EXPECT_FALSE(optioned->seed);
}

// Played through the engine, the coach's games average near the value the
// table promises (within three standard errors), and a seed repeats them.
TEST(CoachToolTest, CoachGamesAverageTheExpectedScore) {
  const int games = 100;
  const GameSummary summary = PlayCoachGames(GameRulesTable(), games, 1);
  // The state with nothing scored: what remains from here is the value of a whole game.
  const double expected = GameRulesTable().Remaining({0, false, 0});
  // With 100 games the standard error is a tenth of the deviation, so the mean may be off by 0.3
  // deviations: 18 points if the deviation were 60. The fixed seed gives the same games on every
  // run, so the test does not fail by chance.
  EXPECT_NEAR(summary.mean, expected, 3 * summary.deviation / std::sqrt(games));
  EXPECT_GT(summary.deviation, 0);
  EXPECT_LE(summary.lowest, summary.mean);
  EXPECT_GE(summary.highest, summary.mean);

  // Exact equality is meant: the same seed must give the same games, and so the same sums in the
  // same order.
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
  for (const Run& run : {Run{"play 2 1", 0, "2 games, seed 1, perfect: mean "}, Run{"play two", 2, "vorrel-coach: N must"},
                         Run{"", 2, "usage:"}, Run{"--help", 0, "usage: vorrel-coach", 0}}) {
    // Standard error is dropped for a good run: its output is all on standard output.
    const std::string command =
        std::string(VORREL_COACH_EXECUTABLE) + " " + run.args + (run.status == 0 ? " 2>/dev/null" : " 2>&1 >/dev/null");
    // The shell applies redirections from left to right: 2>&1 first sends errors into the pipe,
    // then >/dev/null drops normal output alone. The other order would drop both and leave a
    // refusal with nothing to read.
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    // pclose gives the status in the form wait uses, not the exit code itself; WEXITSTATUS takes
    // the code out of it.
    const int status = pclose(pipe);
    SCOPED_TRACE(run.args);
    EXPECT_EQ(WEXITSTATUS(status), run.status);
    // Searching backwards from position 0 can match there alone, which makes this a test of the
    // beginning.
    EXPECT_EQ(output.rfind(run.starts, 0), 0u) << output;
    // Line ends are counted, so a one-line answer has to finish with its newline to count as 1.
    const long lines = std::count(output.begin(), output.end(), '\n');
    if (run.lines) EXPECT_EQ(lines, run.lines) << output;
    else EXPECT_GT(lines, 1) << output;
  }
}

// Games recorded by play are reviewed: a summary line for each, ending in
// the points lost; a damaged record is refused with its file and line, and
// nothing of it is reviewed.
TEST(CoachToolTest, ReviewReadsRecordedGamesAndRefusesDamagedOnes) {
  const std::string record = ::testing::TempDir() + "coach_tool_test_record.txt";
  const std::string tool = VORREL_COACH_EXECUTABLE;
  // Runs a shell command, replaces output with what it printed and returns its exit status. A pipe
  // that cannot be opened gives -1, which no check below expects; ASSERT_NE cannot stand here, as
  // it needs a function that returns nothing.
  auto run = [](const std::string& command, std::string& output) {
    FILE* pipe = popen(command.c_str(), "r");
    output.clear();
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    return pipe ? WEXITSTATUS(pclose(pipe)) : -1;
  };
  std::string output;
  // Everything below works on the file this writes, so a failure ends the test.
  ASSERT_EQ(run(tool + " play 3 5 --strength good --record " + record, output), 0) << output;
  EXPECT_EQ(run(tool + " review - < " + record, output), 0);
  std::vector<std::string> summaries;
  // Steps from one line end to the next; text after the last newline is not looked at.
  for (std::size_t at = 0, end; (end = output.find('\n', at)) != std::string::npos; at = end + 1) {
    const std::string line = output.substr(at, end - at);
    if (line.find(": total ") != std::string::npos) summaries.push_back(line);
  }
  ASSERT_EQ(summaries.size(), 3u) << output;
  for (const std::string& line : summaries) {
    const std::size_t at = line.rfind("points lost to the best play: ");
    ASSERT_NE(at, std::string::npos) << line;
    // 30 is the length of the phrase searched for above, so what is left begins at the number. The
    // two must change together.
    const std::string lost = line.substr(at + 30);
    // For "12.34" the point is at 2 and the size is 5, which is 2 + 3.
    EXPECT_EQ(lost.size(), lost.find('.') + 3) << line;  // two decimals, nothing after
  }

  // The second game's fourth turn keeps a die that changes.
  FILE* file = std::fopen(record.c_str(), "r+");
  ASSERT_NE(file, nullptr);
  std::string text;
  // The character is held in an int so that EOF stays distinct from every byte.
  for (int c; (c = std::fgetc(file)) != EOF;) text += static_cast<char>(c);
  std::fclose(file);
  // Starting at 1 passes over the first game's heading at the start of the file.
  const std::size_t second = text.find("game ", 1);
  std::size_t line = second;
  // Each step goes to the start of the next line, so five steps end at the fifth line below the
  // second game's heading.
  for (int i = 0; i < 5; ++i) line = text.find('\n', line) + 1;
  const std::size_t turnLine = static_cast<std::size_t>(std::count(text.begin(), text.begin() + line, '\n')) + 1;
  // The mark x throws die 1 again and the dashes keep the others, yet all five go from 1 to 2. Die
  // 2 is thus the first kept die that changes, and the one the message names. The old line is cut
  // out up to its newline, so later lines keep their numbers.
  const std::string damaged = text.substr(0, line) + "turn 1 11111 x---- 22222 13\n" + text.substr(text.find('\n', line) + 1);
  file = std::fopen(record.c_str(), "w");
  std::fputs(damaged.c_str(), file);
  // Closing writes out what is still buffered; the tool opens the file next and must find all of
  // it.
  std::fclose(file);
  // The damaged file is reviewed twice, first to see that standard output stays empty although the
  // first game is intact, then to read the refusal from standard error.
  EXPECT_EQ(run(tool + " review " + record + " 2>/dev/null", output), 2);
  EXPECT_EQ(output, "");
  EXPECT_EQ(run(tool + " review " + record + " 2>&1 >/dev/null", output), 2);
  EXPECT_EQ(output, "vorrel-coach: " + record + ":" + std::to_string(turnLine) + ": die 2 was kept but changed from 1 to 2\n");
  EXPECT_EQ(run(tool + " review " + record + ".missing 2>&1", output), 2);
  EXPECT_NE(output.find("No such file"), std::string::npos) << output;
  std::remove(record.c_str());
}

}  // namespace
