// A thousand complete games in one process, the coach making every move
// through the engine's operations as the board's input does: the first
// half with one player, the second with two. Prints resident memory and
// the layer's tables at game 10 and at the last game; the cards, the
// statistics and the high-score table are checked after every game. Run by
// hand (not part of ./test, it takes minutes):
//   abuse_soak [--games N]
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "../ui/board_play_fixture.h"
#include "platform/api/keys.h"
#include "platform/api/win_dialogs.h"
#include "coach/advice.h"
#include "coach/choice_moves.h"
#include "coach/coach_table.h"
#include "fresh_program.h"
#include "game_invariants.h"

namespace {

int gameCount = 1000;

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

class SoakTest : public main_window_test::BoardPlayTest {
 protected:
  // Ends any dialog that opens by itself (a new high score's) at its
  // first look.
  static win::LRESULT CloserProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    if (message != win::WM_TIMER) return win::DefWindowProc(hwnd, message, wParam, lParam);
    if (win::CountLayer().nestedLoops > 0) win::EndDialog(win::GetActiveWindow(), win::IDCANCEL);
    return 0;
  }

  void StartCloser() {
    win::WNDCLASS wc;
    wc.lpfnWndProc = CloserProc;
    wc.lpszClassName = "SoakCloser";
    win::RegisterClass(&wc);
    const win::HWND closer = win::CreateWindow("SoakCloser", "", win::WS_POPUP, 0, 0, 0, 0, win::HWND(),
                                               win::HMENU(), win::HINSTANCE(), nullptr);
    win::SetTimer(closer, 1, 500, nullptr);
  }

  // The game in progress to its end, one coach's move at a time.
  void PlayOut(const CoachTable& table) {
    while (gameState.turnsLeft > 0) {
      const Advice advice = Advise(table, CurrentPosition());
      ASSERT_FALSE(advice.choices.empty());
      MakeChoice(advice.choices.front());
      Pump();
      ASSERT_EQ(GameFault(gameState), "");
    }
  }

  void Report(int game) {
    const win::LayerCounts counts = win::CountLayer();
    std::printf("game %4d: VmRSS %ld kB; %zu windows, %zu DCs, %zu GDI objects, %zu menus\n", game, ResidentKb(),
                counts.windows, counts.dcs, counts.gdiObjects, counts.menus);
  }
};

TEST_F(SoakTest, ThousandGames) {
  const CoachTable table = BuildCoachTable();
  int game = 0;
  for (int players = 1; players <= 2; ++players) {
    // StartProgram writes the settings file afresh: each session's
    // high-score table starts empty.
    int best = 0;
    ForgetProgram();
    window = StartProgram("[Players]\nNumber=" + std::to_string(players) + "\n");
    ASSERT_TRUE(window);
    StartCloser();
    const int games = players == 1 ? gameCount / 2 : gameCount - gameCount / 2;
    long sums[MaxPlayers] = {};
    for (int g = 1; g <= games; ++g) {
      if (g > 1) Press(win::VK_F2);
      PlayOut(table);
      if (HasFatalFailure()) return;
      ++game;
      for (int p = 0; p < players; ++p) {
        sums[p] += gameState.rows[RowTotal].score[p];
        best = std::max<int>(best, gameState.rows[RowTotal].score[p]);
        EXPECT_EQ(gameState.stats[p].gamesPlayed, g);
        EXPECT_EQ(gameState.stats[p].scoreSum, sums[p]);
      }
      const HighScoreRecord top = ReadHighScore(1);
      EXPECT_EQ(std::atoi(std::string(RecordScore(top)).c_str()), best) << "game " << game;
      if (game == 10 || game == gameCount / 2 || game == gameCount / 2 + 10 || game == gameCount) Report(game);
    }
    win::ShutdownLayer();
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--games") == 0) gameCount = std::atoi(argv[i + 1]);
  }
  return RUN_ALL_TESTS();
}
