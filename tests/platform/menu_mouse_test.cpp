// The menu with the mouse: a press on a title opens its popup, moving
// along the bar switches popups, a click on an item chooses it, a click
// elsewhere closes the menu; over the bar the pointer is the arrow.
#include "menu_fixture.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class MenuMouseTest : public MenuTest {};

const std::vector<int> kGameSeparators{kGameSeparator};

TEST_F(MenuMouseTest, AClickOnATitleOpensItsPopupAndAClickOnAnItemChoosesIt) {
  RecordMenuMessages();
  headless->Click(mainWindow, TitlePoint(0));
  Script({[&] {
    EXPECT_THAT(Selection(), Pair(0, -1)) << "no item is selected yet";
    ClickItem(kHighScores, kGameSeparators);
  }});
  Pump();
  EXPECT_THAT(events, ElementsAre("INITMENUPOPUP 0", "COMMAND 209"));
  EXPECT_THAT(Selection(), Pair(-1, -1));
}

TEST_F(MenuMouseTest, PressDragAndReleaseOnAnItemChoosesIt) {
  RecordMenuMessages();
  headless->MoveMouse(mainWindow, TitlePoint(1));
  headless->PressMouse(mainWindow, TitlePoint(1));
  Script({[&] {
    // With the button held the press goes on in the popup.
    POINT item = ItemPoint(kDefaultPlayers, {kOptionsSeparator});
    headless->MoveMouse(PopupWindow(), item);
    headless->ReleaseMouse(PopupWindow(), item);
  }});
  Pump();
  EXPECT_THAT(events, ElementsAre("INITMENUPOPUP 1", "COMMAND 214"));
}

TEST_F(MenuMouseTest, MovingAlongTheBarSwitchesPopups) {
  RecordMenuMessages();
  std::vector<std::pair<int, int>> seen;
  headless->Click(mainWindow, TitlePoint(0));
  Script({
      [&] { headless->MoveMouse(mainWindow, TitlePoint(2)); },
      [&] {
        seen.push_back(Selection());
        headless->MoveMouse(mainWindow, TitlePoint(1));
      },
      [&] {
        seen.push_back(Selection());
        ClickItem(kColors, {});
      },
  });
  Pump();
  EXPECT_THAT(seen, ElementsAre(Pair(2, -1), Pair(1, -1)));
  // Each popup is prepared while no other is up.
  EXPECT_THAT(events, ElementsAre("INITMENUPOPUP 0", "INITMENUPOPUP 2", "INITMENUPOPUP 1", "COMMAND 202"));
}

TEST_F(MenuMouseTest, AClickOnTheClientAreaOrTheOpenTitleClosesTheMenu) {
  RecordMenuMessages();
  for (POINT where : {POINT{200, 200}, TitlePoint(0)}) {
    events.clear();
    headless->Click(mainWindow, TitlePoint(0));
    Script({[&] { headless->Click(mainWindow, where); }});
    Pump();
    // The press that closed the menu is not the window's.
    EXPECT_THAT(events, ElementsAre("INITMENUPOPUP 0"));
    EXPECT_THAT(Selection(), Pair(-1, -1));
  }
}

TEST_F(MenuMouseTest, AGreyedItemOrASeparatorChoosesNothing) {
  RecordMenuMessages();
  std::vector<bool> open;
  headless->Click(mainWindow, TitlePoint(0));
  Script({
      [&] { ClickItem(kGreyed, kGameSeparators); },
      [&] {
        open.push_back(detail::TrackedPopup() != HWND());
        ClickItem(kGameSeparator, kGameSeparators);
      },
      [&] {
        open.push_back(detail::TrackedPopup() != HWND());
        headless->Click(mainWindow, POINT{200, 200});
      },
  });
  Pump();
  EXPECT_THAT(open, ElementsAre(true, true));
  EXPECT_THAT(events, ElementsAre("INITMENUPOPUP 0"));
}

TEST_F(MenuMouseTest, OverTheMenuBarThePointerIsTheArrow) {
  HCURSOR wait = LoadCursor(HINSTANCE(), IDC_WAIT);
  SetCursor(LoadCursor(HINSTANCE(), IDC_ARROW));
  const Image* arrow = headless->Cursor();
  SetCursor(wait);
  const Image* hourglass = headless->Cursor();
  ASSERT_NE(arrow, hourglass);

  // The class has no cursor: the client area leaves the shape alone.
  headless->MoveMouse(mainWindow, POINT{200, 200});
  Pump();
  EXPECT_EQ(headless->Cursor(), hourglass);
  headless->MoveMouse(mainWindow, POINT{300, 5});
  Pump();
  EXPECT_EQ(headless->Cursor(), arrow);
}

}  // namespace
}  // namespace win::test
