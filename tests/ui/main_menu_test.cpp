// The main window's menu as a player knows it: the items the game always
// had keep their text, letter and place counted from the top, Exit stays
// last, items added later stand in groups of their own, and every letter
// is unique in its popup, so Alt, a title's letter and an item's letter
// run that item.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "main_window_fixture.h"
#include "platform/api/keys.h"
#include "platform/api/win_menus.h"
#include "platform/text/mnemonic.h"
#include "script_steps.h"

using namespace win;

namespace main_window_test {
namespace {

constexpr WORD Separator = 0;

struct PlacedItem {
  int popup;
  int position;
  const char* text;  // none for a separator
  WORD command;
};

constexpr PlacedItem LongStandingItems[] = {
    {0, 0, "&New game\tF2", NewGameCommand},
    {0, 1, "&High scores...", HighScoresCommand},
    {0, 2, nullptr, Separator},
    {0, 3, "New &players...", NewPlayersCommand},
    {0, 4, nullptr, Separator},
    {1, 0, "&Colors...", ColorsCommand},
    {1, 1, nullptr, Separator},
    {1, 2, "&Default players", DefaultPlayersCommand},
    {1, 3, "&Subtotal help", SubtotalHelpCommand},
    {2, 0, "&Contents\tF1", HelpContentsCommand},
    {2, 1, "&Search for Help on...", HelpSearchCommand},
    {2, 2, "&How to Use Help", HelpOnHelpCommand},
    {2, 3, nullptr, Separator},
    {2, 4, "&About Vorrel...", AboutCommand},
};

std::string ItemText(HMENU menu, int position) {
  char text[64] = {};
  GetMenuString(menu, static_cast<UINT>(position), text, sizeof text, MF_BYPOSITION);
  return text;
}

class MainMenuTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window = StartProgram("[Players]\nNumber=1\n");
    ASSERT_TRUE(window);
  }

  HMENU Popup(int position) const { return GetSubMenu(GetMenu(window), position); }

  HWND window;
};

TEST_F(MainMenuTest, LongStandingItemsKeepTheirPlacesAndEveryLetterIsUnique) {
  const HMENU bar = GetMenu(window);
  const char* titles[] = {"&Game", "&Options", "&Help"};
  for (int title = 0; title < 3; ++title) EXPECT_EQ(ItemText(bar, title), titles[title]);

  for (const PlacedItem& item : LongStandingItems) {
    SCOPED_TRACE(testing::Message() << "popup " << item.popup << ", item " << item.position);
    const HMENU popup = Popup(item.popup);
    EXPECT_EQ(GetMenuItemID(popup, item.position), item.command);
    if (item.text) {
      EXPECT_EQ(ItemText(popup, item.position), item.text);
    }
  }

  const HMENU game = Popup(0);
  const int last = GetMenuItemCount(game) - 1;
  EXPECT_EQ(ItemText(game, last), "E&xit") << "Exit stays last";
  EXPECT_EQ(GetMenuItemID(game, last), static_cast<UINT>(ExitCommand));
  EXPECT_EQ(GetMenuItemID(game, last - 1), Separator) << "in a group of its own";

  for (int title = 0; title < GetMenuItemCount(bar); ++title) {
    std::map<char, std::string> letters;
    const HMENU popup = Popup(title);
    for (int position = 0; position < GetMenuItemCount(popup); ++position) {
      if (GetMenuItemID(popup, position) == Separator) continue;
      const std::string label = ItemText(popup, position);
      const char letter = text::MnemonicOf(label);
      EXPECT_NE(letter, 0) << label << " has no letter";
      const auto [earlier, fresh] = letters.emplace(letter, label);
      EXPECT_TRUE(fresh) << label << " takes the letter of " << earlier->second;
    }
  }
}

// Alt and a title's letter open its popup; the item's letter runs it.
TEST_F(MainMenuTest, AltTitleLetterThenItemLetterOpensThatDialog) {
  struct Case {
    int title;
    int item;
    const char* caption;
  };
  for (const Case& c : {Case{'G', 'H', "High Scores"}, Case{'O', 'C', "Colors"}}) {
    SCOPED_TRACE(c.caption);
    std::string opened;
    const DialogProbe steps = ScriptSteps({
        [&] {
          const std::string letter(1, static_cast<char>(c.item - 'A' + 'a'));
          headless->TypeKey(GetBackendWindow(GetActiveWindow()), c.item, letter);
        },
        [&] {
          char caption[32] = {};
          GetWindowText(GetActiveWindow(), caption, sizeof caption);
          opened = caption;
          TypeKey(*headless, VK_ESCAPE);
        },
    });
    headless->PressKey(Shown(window), VK_MENU);
    headless->TypeKey(Shown(window), c.title);
    headless->ReleaseKey(Shown(window), VK_MENU);
    Pump();
    EXPECT_EQ(opened, c.caption);
    EXPECT_EQ(GetActiveWindow(), window);
  }
}

// The computer's strength: exactly one of its three items is checked as a
// popup opens, Perfect with none stored; a choice is stored at once.
TEST_F(MainMenuTest, OneStrengthIsCheckedAndAChoiceIsStored) {
  const UINT items[] = {BeginnerCommand, GoodCommand, PerfectCommand};
  auto checked = [&] {
    SendMessage(window, WM_INITMENUPOPUP, MenuWord(Popup(1)), 1);
    std::string marks;
    for (UINT item : items) marks += (GetMenuState(GetMenu(window), item, MF_BYCOMMAND) & MF_CHECKED) ? 'x' : '-';
    return marks;
  };
  EXPECT_EQ(checked(), "--x");
  SendMessage(window, WM_COMMAND, GoodCommand, 0);
  EXPECT_EQ(checked(), "-x-");
  EXPECT_EQ(settings.computerStrength, Strength::Good);
  std::ifstream file(SettingsFile());
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("Strength=good\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace main_window_test
