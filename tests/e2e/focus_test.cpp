// Two of the game's windows opening at once leave the focus settled: F2
// rolls the dice (a busy wait), F1 opens the help viewer, and a click on
// the board queued during the roll reaches the main window after the
// viewer has opened. The game then sits idle, and the main window, clicked
// last, has the focus; on a bare X server and under a window manager.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "game_on_xvfb.h"

namespace e2e {
namespace {

// One player, and a new game starts without asking for the players.
constexpr const char* StoredSettings = "[Options]\nOptions=2\n";
constexpr int ClickX = 340;
constexpr int ClickY = 156;
// A settled game uses no processor time in two seconds; windows handing
// the focus back and forth used 80 ticks and more. Generous for a busy
// machine and a sanitizer build still painting.
constexpr long IdleTicks = 20;
constexpr int IdleTries = 5;

bool SettlesIdle(const GameProcess& process) {
  for (int i = 0; i < IdleTries; ++i) {
    const long before = process.CpuTicks();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const long after = process.CpuTicks();
    if (before >= 0 && after >= 0 && after - before <= IdleTicks) return true;
  }
  return false;
}

void ClickWhileTheViewerOpens(Desktop desktop) {
  std::string skipReason;
  const auto game = GameOnXvfb::Start(StoredSettings, skipReason, desktop);
  if (!game) GTEST_SKIP() << skipReason;
  ASSERT_TRUE(game->ShowsBoard()) << "no board on the screen";
  const std::optional<ScreenWindow> mainWindow = WaitForWindow("^Vorrel$");
  ASSERT_TRUE(mainWindow);

  // One command, so that all of it is queued while the dice roll.
  ASSERT_TRUE(RunCommand("xdotool key F2 key F1 mousemove " + std::to_string(game->ScreenX(ClickX)) + " " +
                         std::to_string(game->ScreenY(ClickY)) + " click 1"));
  ASSERT_TRUE(WaitForWindow("^Vorrel Help$")) << "F1 opened no help viewer";
  EXPECT_TRUE(SettlesIdle(game->process())) << "the game keeps working with nobody playing";
  EXPECT_EQ(CommandOutput("xdotool getwindowfocus"), mainWindow->id + "\n");
  EXPECT_FALSE(VisibleWindows("^Vorrel Help$").empty());
}

TEST(VorrelOnXvfb, AClickWhileTheHelpViewerOpensLeavesTheGameIdle) { ClickWhileTheViewerOpens(Desktop::Bare); }

TEST(VorrelOnXvfb, AClickWhileTheHelpViewerOpensLeavesTheGameIdleUnderAWindowManager) {
  ClickWhileTheViewerOpens(Desktop::Managed);
}

}  // namespace
}  // namespace e2e
