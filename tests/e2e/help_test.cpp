// The game's help as a player uses it: F1 opens the viewer on the
// contents, a link opens its topic, Back returns, a search from the Help
// menu for "bonus" opens the Bonuses topic, the end of the game closes the
// viewer, and closing the viewer with Alt+F4 leaves the game's keys alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "game_on_xvfb.h"

namespace e2e {
namespace {

constexpr const char* StoredSettings = "[Options]\nOptions=2\n";
constexpr const char* ViewerTitle = "^Vorrel Help$";
constexpr std::uint32_t LinkGreen = 0x008000;
// The viewer's buttons and its text area below them, in its client area.
constexpr int ButtonY = 16;
constexpr int BackButtonX = 218;
constexpr int TextTop = 32;

class HelpViewer {
 public:
  HelpViewer(GameOnXvfb& game, const ScreenWindow& window) : game_(game), window_(window) {}

  // Waits until the viewer's picture has settled: the same in two
  // screenshots in a row, and holding the test's condition.
  std::vector<std::uint32_t> SettledPicture(const std::function<bool(const std::vector<std::uint32_t>&)>& wanted) {
    std::vector<std::uint32_t> previous, picture;
    game_.ScreenUntil([&](const Screenshot& shot) {
      picture = PixelsIn(shot, window_);
      const bool settled = picture == previous && wanted(picture);
      previous = picture;
      return settled;
    });
    return picture;
  }

  // The first link's pixel in the text area, in screen coordinates.
  bool FirstLink(int& x, int& y) const {
    const Screenshot& shot = game_.screen();
    for (y = window_.top + TextTop; y < window_.top + window_.height; ++y) {
      for (x = window_.left; x < window_.left + window_.width; ++x) {
        if (shot.at(x, y) == LinkGreen) return true;
      }
    }
    return false;
  }

  bool Click(int x, int y) const { return ClickScreen(window_.left + x, window_.top + y); }

 private:
  GameOnXvfb& game_;
  ScreenWindow window_;
};

bool HasLinks(const std::vector<std::uint32_t>& picture) {
  return std::find(picture.begin(), picture.end(), LinkGreen) != picture.end();
}

TEST(VorrelOnXvfb, HelpContentsLinksBackSearchAndTheEnd) {
  std::string skipReason;
  const auto game = GameOnXvfb::Start(StoredSettings, skipReason);
  if (!game) GTEST_SKIP() << skipReason;
  ASSERT_TRUE(game->ShowsBoard()) << "no board on the screen";
  const std::optional<ScreenWindow> gameWindow = WaitForWindow("^Vorrel$");
  ASSERT_TRUE(gameWindow);

  ASSERT_TRUE(PressKeys("F1"));
  const std::optional<ScreenWindow> window = WaitForWindow(ViewerTitle);
  ASSERT_TRUE(window) << "F1 opened no help viewer";
  HelpViewer viewer(*game, *window);
  const auto contents = viewer.SettledPicture(HasLinks);
  ASSERT_TRUE(HasLinks(contents)) << "the contents show no links";

  int linkX = 0, linkY = 0;
  ASSERT_TRUE(viewer.FirstLink(linkX, linkY));
  ASSERT_TRUE(ClickScreen(linkX, linkY));
  const auto linked = viewer.SettledPicture([&](const auto& picture) { return picture != contents; });
  EXPECT_NE(linked, contents) << "the link opened no topic";

  ASSERT_TRUE(viewer.Click(BackButtonX, ButtonY));
  EXPECT_EQ(viewer.SettledPicture([&](const auto& picture) { return picture == contents; }), contents)
      << "Back did not return to the contents";

  // Bonuses is the contents' fourth link: Tab goes there, Enter follows it.
  ASSERT_TRUE(PressKeys("Tab Tab Tab Tab Return"));
  const auto bonuses = viewer.SettledPicture([&](const auto& picture) { return picture != contents; });
  ASSERT_NE(bonuses, contents) << "Enter on the fourth link opened no topic";
  ASSERT_TRUE(viewer.Click(BackButtonX, ButtonY));
  ASSERT_EQ(viewer.SettledPicture([&](const auto& picture) { return picture == contents; }), contents);

  // The game's Help menu opens the search on no keyword; typed, "bonus"
  // comes first, and Enter opens its topic.
  ASSERT_TRUE(RunCommand("xdotool windowfocus " + gameWindow->id));
  ASSERT_TRUE(PressKeys("F10 h s"));
  ASSERT_FALSE(HasLinks(viewer.SettledPicture([&](const auto& picture) { return !HasLinks(picture); })))
      << "the Help menu opened no search";
  ASSERT_TRUE(TypeText("bonus"));
  ASSERT_TRUE(PressKeys("Return"));
  EXPECT_EQ(viewer.SettledPicture([&](const auto& picture) { return picture == bonuses; }), bonuses)
      << "the search for \"bonus\" did not open the Bonuses topic";

  // Alt+F4 on the game's window ends the game, and its help with it.
  ASSERT_TRUE(RunCommand("xdotool windowfocus " + gameWindow->id));
  ASSERT_TRUE(PressKeys("alt+F4"));
  EXPECT_EQ(game->process().WaitForExit(), 0) << "Alt+F4 did not end the game with status 0 (-1: still running)";
  EXPECT_TRUE(VisibleWindows(ViewerTitle).empty()) << "the help viewer outlived the game";
}

// Under a window manager Alt+F4 on the viewer reaches only the manager,
// which closes the viewer; the game sees Alt go down in the viewer and come
// up in its main window. That must not select the main window's menu bar,
// or the next key (F1 here) would go to the menu instead of the game.
TEST(VorrelOnXvfb, AltF4OnTheHelpViewerLeavesTheGamesKeysWorkingUnderAWindowManager) {
  std::string skipReason;
  const auto game = GameOnXvfb::Start(StoredSettings, skipReason, Desktop::Managed);
  if (!game) GTEST_SKIP() << skipReason;
  ASSERT_TRUE(game->ShowsBoard()) << "no board on the screen";
  const std::optional<ScreenWindow> gameWindow = WaitForWindow("^Vorrel$");
  ASSERT_TRUE(gameWindow);
  // The window manager moves the focus; keys wait until it has.
  const auto focusOn = [](const std::string& id) {
    return RunsUntil([&] { return CommandOutput("xdotool getwindowfocus") == id + "\n"; });
  };
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(testing::Message() << "round " << round);
    ASSERT_TRUE(focusOn(gameWindow->id)) << "the game's window never had the focus";
    ASSERT_TRUE(PressKeys("F1"));
    const std::optional<ScreenWindow> viewer = WaitForWindow(ViewerTitle);
    ASSERT_TRUE(viewer) << "F1 opened no help viewer";
    ASSERT_TRUE(focusOn(viewer->id)) << "the viewer never had the focus";
    ASSERT_TRUE(PressKeys("alt+F4"));
    ASSERT_TRUE(WaitUntilGone(ViewerTitle)) << "Alt+F4 did not close the viewer";
  }
  EXPECT_EQ(game->process().Poll(), -1) << "the game ended";
}

}  // namespace
}  // namespace e2e
