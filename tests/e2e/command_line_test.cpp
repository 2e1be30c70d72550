// The built game's command line, with no display at all: --help and
// --version answer on standard output with status 0, anything else is
// named on standard error with the usage and status 2. None of them opens
// a window (without a display that would end in "no display", status 1).
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "game_on_xvfb.h"

namespace e2e {
namespace {

struct Answer {
  std::string out, err;
  int status;
};

Answer RunGame(const std::string& arguments) {
  const std::string scratch = testing::TempDir() + "vorrel_command_line_err";
  const std::string out = CommandOutput(
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 30 '" VORREL_EXECUTABLE "' " + arguments +
      " 2>'" + scratch + "'; echo \"status $?\"");
  const std::string err = CommandOutput("cat '" + scratch + "'");
  std::remove(scratch.c_str());
  const std::size_t statusAt = out.rfind("status ");
  if (statusAt == std::string::npos) return {out, err, -1};
  return {out.substr(0, statusAt), err, std::stoi(out.substr(statusAt + 7))};
}

TEST(CommandLine, HelpAndVersionAnswerOnStandardOutput) {
  const Answer help = RunGame("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_EQ(help.out.rfind("usage: vorrel [--help | --version]\n", 0), 0u) << help.out;
  for (const char* option : {"--help", "--version", "Tab", "Escape"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option << " is not in\n" << help.out;
  }
  EXPECT_EQ(help.err, "");

  const Answer version = RunGame("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(std::regex_match(version.out, std::regex("vorrel [0-9]+\\.[0-9]+\n"))) << version.out;
  EXPECT_EQ(version.err, "");
}

TEST(CommandLine, AnyOtherArgumentIsNamedAndRefusedWithStatus2) {
  struct Case {
    const char* arguments;
    const char* named;
  };
  for (const Case& c : {Case{"--bogus", "--bogus"}, Case{"play", "play"}, Case{"-h", "-h"},
                        Case{"--help extra", "extra"}, Case{"--version --help", "--help"}, Case{"''", ""}}) {
    SCOPED_TRACE(c.arguments);
    const Answer refused = RunGame(c.arguments);
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    const std::string firstLine = "vorrel: unrecognized argument '" + std::string(c.named) + "'\n";
    EXPECT_EQ(refused.err.rfind(firstLine + "usage: vorrel", 0), 0u) << refused.err;
  }
}

}  // namespace
}  // namespace e2e
