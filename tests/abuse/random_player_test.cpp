// The random player on the whole program: `./test` runs a short stream of
// a fixed seed, and replays one seed to see that it repeats exactly; by
// hand, any length and seed:
//   abuse_random_player --events 2000000 --seed 7
// The program that ends by itself (Exit, Alt+F4) starts again until the
// events are done; each end leaves no window, DC, GDI object or menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../ui/main_window_fixture.h"
#include "fresh_program.h"
#include "random_player.h"
#include "storage/high_score_code.h"
#include "ui/coach_keeper.h"

namespace {

long eventCount = 1500;
std::uint32_t seed = 1;

using main_window_test::MainWindowTest;

struct PlayedRun {
  long events = 0;
  int starts = 0;
  abuse::RunCounts counts;
  std::string fault;
  std::vector<std::string> trace;
  std::uint64_t digest = 0;
  std::string finalState;
};

class RandomPlayerTest : public MainWindowTest {
 protected:
  // The program under the player from the state of a fresh process.
  PlayedRun Play(std::uint32_t runSeed, long events, bool keepTrace) {
    ForgetCoachTable();
    std::remove(JournalFile().c_str());
    abuse::RandomPlayer player(runSeed, events, keepTrace);
    PlayedRun run;
    while (player.EventsLeft() > 0 && player.Fault().empty()) {
      ++run.starts;
      ForgetProgram();
      if (const std::optional<std::string> text = player.NextSettings()) WriteSettings(*text);
      StartLayer(player.NextBackendOptions());
      player.Join(*headless);
      WinMain(main_window_test::Instance, win::HINSTANCE(), nullptr, win::SW_SHOWNORMAL);
      const bool endedByItself = player.EventsLeft() > 0 && player.Fault().empty();
      player.Leave();
      if (endedByItself) {
        const win::LayerCounts left = win::CountLayer();
        EXPECT_EQ(left.windows + left.dcs + left.gdiObjects + left.menus, 0u)
            << "the program ended after event " << player.EventsDone() << " leaving " << left.windows
            << " windows, " << left.dcs << " DCs, " << left.gdiObjects << " GDI objects, " << left.menus << " menus";
      }
      win::ShutdownLayer();
    }
    run.events = player.EventsDone();
    run.counts = player.Counts();
    run.fault = player.Fault();
    run.trace = player.Trace();
    run.digest = player.TraceDigest();
    run.finalState = FinalState();
    return run;
  }

  // The game's record and the settings file, high scores without their
  // dates (the one thing read from the real clock).
  static std::string FinalState() {
    std::ostringstream state;
    state << gameState.numPlayers << " " << gameState.curPlayer << " " << gameState.turnsLeft << " "
          << gameState.rollCount << " " << gameState.pendingRow << " " << gameState.names[0] << "|"
          << gameState.names[1] << "\n";
    for (const Die& die : gameState.dice) state << die.face << die.keep << " ";
    for (const ScoreRow& row : gameState.rows) state << row.score[0] << "," << row.score[1] << " ";
    for (const PlayerStats& stats : gameState.stats) state << stats.gamesPlayed << "/" << stats.gamesWon << "/" << stats.scoreSum << " ";
    std::ifstream file(SettingsFile());
    for (std::string line; std::getline(file, line);) {
      const std::size_t equals = line.find('=');
      if (line.rfind("Score", 0) == 0 && equals != std::string::npos) {
        line = line.substr(0, equals + 1) + std::string(DecodeHighScore(line.substr(equals + 1)).text).substr(0, 24);
      }
      state << "\n" << line;
    }
    return state.str();
  }
};

TEST_F(RandomPlayerTest, KeepsTheGameAndTheLayerSound) {
  const PlayedRun run = Play(seed, eventCount, false);
  EXPECT_EQ(run.fault, "") << "seed " << seed;
  const abuse::RunCounts& c = run.counts;
  std::printf("seed %u: %ld events, %d starts of the program, %ld games finished, %ld high scores entered, "
              "%ld dialogs opened\n",
              seed, run.events, run.starts, c.games, c.highScores, c.dialogs);
  std::printf("seed %u: games of one player %ld, of two people %ld, with the computer %ld; trace %016llx\n", seed,
              c.gamesByKind[0], c.gamesByKind[1], c.gamesByKind[2], static_cast<unsigned long long>(run.digest));
  std::printf("seed %u: %ld calls on the accessibility host, %ld of them carried out\n", seed, c.hostCalls,
              c.hostActed);
}

// A seed replays event for event, the coach's worker and its hand-over
// and the accessibility client's calls included, and ends in the same
// state.
TEST_F(RandomPlayerTest, ASeedReplaysExactly) {
  constexpr std::uint32_t ReplaySeed = 3;
  constexpr long ReplayEvents = 20000;
  const PlayedRun first = Play(ReplaySeed, ReplayEvents, true);
  const PlayedRun second = Play(ReplaySeed, ReplayEvents, true);
  ASSERT_EQ(first.fault, "");
  EXPECT_GE(first.counts.games, 1);
  EXPECT_GE(first.counts.hostActed, 1) << "the run's calls on the accessibility host click, focus or type";
  EXPECT_NE(std::count_if(first.trace.begin(), first.trace.end(),
                          [](const std::string& line) { return line.find("handed over") != std::string::npos; }),
            0)
      << "the run reaches the coach's hand-over";
  const std::size_t common = std::min(first.trace.size(), second.trace.size());
  std::size_t same = 0;
  while (same < common && first.trace[same] == second.trace[same]) ++same;
  ASSERT_EQ(same, first.trace.size()) << "first difference at event " << same << ":\n  "
                                      << (same < first.trace.size() ? first.trace[same] : "(end)") << "\n  "
                                      << (same < second.trace.size() ? second.trace[same] : "(end)");
  EXPECT_EQ(second.trace.size(), first.trace.size());
  EXPECT_EQ(second.finalState, first.finalState);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--events") == 0) eventCount = std::atol(argv[i + 1]);
    else if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
  }
  return RUN_ALL_TESTS();
}
