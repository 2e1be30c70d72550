// The menu from the keyboard: Alt, F10 and Alt+letter open it, letters
// and Enter choose, arrows move, Escape goes back one level.
#include "menu_fixture.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class MenuKeyboardTest : public MenuTest {};

TEST_F(MenuKeyboardTest, AltOrF10ThenEnterOrDownOpensTheFirstPopup) {
  struct Case {
    int menuKey;
    int openKey;
  };
  for (Case c : {Case{VK_MENU, VK_RETURN}, Case{VK_MENU, VK_DOWN}, Case{VK_F10, VK_RETURN}, Case{VK_F10, VK_DOWN}}) {
    SCOPED_TRACE(testing::Message() << "keys " << c.menuKey << ", " << c.openKey);
    RecordMenuMessages();
    events.clear();
    std::vector<std::pair<int, int>> seen;
    Key(c.menuKey);
    Script({
        [&] {
          seen.push_back(Selection());
          Key(c.openKey);
        },
        [&] {
          seen.push_back(Selection());
          Key(VK_ESCAPE);
          Key(VK_ESCAPE);
        },
    });
    Pump();
    // The bar's first title alone, then its popup with the first item.
    EXPECT_THAT(seen, ElementsAre(Pair(0, -1), Pair(0, kNewGame)));
    // The release of the Escape that left the menu is the window's.
    EXPECT_THAT(events, ElementsAre("INITMENUPOPUP 0", "WM_KEYUP 27"));
    EXPECT_THAT(Selection(), Pair(-1, -1));
  }
}

TEST_F(MenuKeyboardTest, AltLetterOpensThatPopupAndALetterPostsTheItemsCommand) {
  RecordMenuMessages();
  bool popupShown = false;
  AltLetter('O');
  Script({[&] {
    popupShown = detail::TrackedPopup() && IsWindowVisible(detail::TrackedPopup());
    EXPECT_THAT(Selection(), Pair(1, kColors));
    Key('S', "s");
  }});
  Pump();
  EXPECT_TRUE(popupShown);
  EXPECT_THAT(events, ElementsAre("INITMENUPOPUP 1", "COMMAND 213", "WM_KEYUP 83"));
}

TEST_F(MenuKeyboardTest, AnUnknownLetterBeepsAndChoosesNothing) {
  RecordMenuMessages();
  AltLetter('Q');
  Pump();
  EXPECT_EQ(headless->Beeps(), 1);
  EXPECT_THAT(events, ElementsAre());

  // Inside a popup: a letter of no item, and the greyed item's letter.
  AltLetter('G');
  Script({
      [&] {
        Key('Z', "z");
        Key('G', "g");
      },
      [&] {
        EXPECT_THAT(Selection(), Pair(0, kNewGame));
        Key(VK_ESCAPE);
        Key(VK_ESCAPE);
      },
  });
  Pump();
  EXPECT_EQ(headless->Beeps(), 3);
  EXPECT_THAT(events, ElementsAre("INITMENUPOPUP 0", "WM_KEYUP 27"));
}

TEST_F(MenuKeyboardTest, ArrowsWrapRoundAndSkipSeparatorsAndGreyedItems) {
  struct Step {
    int key;
    std::pair<int, int> selection;
  };
  const Step steps[] = {
      {VK_DOWN, {0, kHighScores}}, {VK_DOWN, {0, kExit}},       {VK_DOWN, {0, kNewGame}},
      {VK_UP, {0, kExit}},         {VK_UP, {0, kHighScores}},   {VK_RIGHT, {1, kColors}},
      {VK_UP, {1, kSubtotalHelp}}, {VK_DOWN, {1, kColors}},     {VK_DOWN, {1, kDefaultPlayers}},
      {VK_RIGHT, {2, 0}},          {VK_RIGHT, {0, kNewGame}},   {VK_LEFT, {2, 0}},
  };
  // The selection before each key, and at the end.
  std::vector<std::pair<int, int>> seen;
  std::vector<std::function<void()>> script;
  for (const Step& s : steps) {
    script.push_back([&, key = s.key] {
      seen.push_back(Selection());
      Key(key);
    });
  }
  script.push_back([&] {
    seen.push_back(Selection());
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
  });
  AltLetter('G');
  Script(script);
  Pump();
  ASSERT_EQ(seen.size(), std::size(steps) + 1);
  EXPECT_THAT(seen[0], Pair(0, kNewGame));
  for (std::size_t i = 0; i < std::size(steps); ++i) {
    EXPECT_EQ(seen[i + 1], steps[i].selection) << "after step " << i;
  }
}

TEST_F(MenuKeyboardTest, EscapeClosesThePopupThenLeavesTheMenu) {
  RecordMenuMessages();
  std::vector<std::pair<int, int>> seen;
  AltLetter('H');
  Script({
      [&] {
        seen.push_back(Selection());
        Key(VK_ESCAPE);
      },
      [&] {
        seen.push_back(Selection());
        EXPECT_FALSE(detail::TrackedPopup());
        Key(VK_ESCAPE);
        Key(VK_F2);
      },
  });
  Pump();
  EXPECT_THAT(seen, ElementsAre(Pair(2, 0), Pair(2, -1)));
  // The menu is left: the next key is the window's again.
  EXPECT_THAT(events, ElementsAre("INITMENUPOPUP 2", "WM_KEYUP 27", "WM_KEYDOWN 113", "WM_KEYUP 113"));
}

TEST_F(MenuKeyboardTest, EnterChoosesTheSelectedItemAndKeepsItsRelease) {
  RecordMenuMessages();
  AltLetter('G');
  Script({[&] {
    Key(VK_DOWN);
    Key(VK_RETURN);
  }});
  Pump();
  EXPECT_THAT(events, ElementsAre("INITMENUPOPUP 0", "COMMAND 209"));
}

// While a modal dialog runs its owner is disabled: no key and no click
// opens the owner's menu, and the dialog has none of its own.
TEST_F(MenuKeyboardTest, NothingOpensTheMenuOfADisabledOwner) {
  RecordMenuMessages();
  HWND dialog = CreateWindow("Recorder", "dialog", WS_POPUP | WS_DLGFRAME, 20, 20, 100, 60, main, HMENU(),
                             HINSTANCE(), nullptr);
  EnableWindow(main, FALSE);
  ShowWindow(dialog, SW_SHOWNORMAL);
  Pump();
  BackendWindow dialogWindow = GetBackendWindow(dialog);
  for (BackendWindow target : {mainWindow, dialogWindow}) {
    headless->TypeKey(target, VK_MENU);
    headless->TypeKey(target, VK_F10);
    headless->PressKey(target, VK_MENU);
    headless->TypeKey(target, 'G');
    headless->ReleaseKey(target, VK_MENU);
  }
  headless->Click(mainWindow, TitlePoint(0));
  Pump();
  EXPECT_THAT(events, ElementsAre());
  EXPECT_EQ(headless->Beeps(), 0);

  // Once the dialog is gone, the same keys open it again.
  DestroyWindow(dialog);
  EnableWindow(main, TRUE);
  SetActiveWindow(main);
  AltLetter('G');
  Script({[&] { Key('X', "x"); }});
  Pump();
  EXPECT_THAT(events, ElementsAre("INITMENUPOPUP 0", "COMMAND 203", "WM_KEYUP 88"));
}

// Under a window manager Alt+F4 reaches only the manager: the program sees
// Alt go down in one window, that window closed, and Alt come up in the
// window that is active then. That release is no Alt pressed alone there:
// the bar stays unselected and the next keys are the window's.
TEST_F(MenuKeyboardTest, AltReleasedAfterTheWindowThatSawItClosedSelectsNothing) {
  RecordMenuMessages();
  HWND viewer = CreateWindow("Recorder", "viewer", WS_CAPTION | WS_SYSMENU, 40, 40, 200, 100, HWND(), HMENU(),
                             HINSTANCE(), nullptr);
  ShowWindow(viewer, SW_SHOWNORMAL);
  Pump();
  ASSERT_EQ(GetActiveWindow(), viewer);
  headless->PressKey(GetBackendWindow(viewer), VK_MENU);
  headless->RequestClose(GetBackendWindow(viewer));
  Pump();
  ASSERT_FALSE(IsWindow(viewer));
  BackendEvent focus;
  focus.type = BackendEventType::FocusGained;
  focus.window = mainWindow;
  headless->Inject(focus);
  Pump();
  ASSERT_EQ(GetActiveWindow(), main);
  headless->ReleaseKey(mainWindow, VK_MENU);
  Key(VK_F2);
  Pump();
  EXPECT_THAT(Selection(), Pair(-1, -1));
  EXPECT_THAT(events, ElementsAre("WM_KEYDOWN 113", "WM_KEYUP 113"));

  // Pressed and released in the same window, Alt still selects the bar.
  Alt();
  Script({[&] {
    EXPECT_THAT(Selection(), Pair(0, -1));
    Key(VK_ESCAPE);
  }});
  Pump();
}

}  // namespace
}  // namespace win::test
