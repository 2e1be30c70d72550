// Menus made from tables, and the calls that read and change their
// items; stale handles and bad arguments do nothing.
#include "menu_fixture.h"
#include "platform/core/stale_handle.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;

// These tests read and change menus through the API calls alone, without opening one. The first
// builds a menu from its own table; the other two use the menu that the fixture's window loaded
// from its class. Popups are reached from the bar by position, while items are found by command or
// by position. A lookup that fails gives -1 or a null handle.
class MenuItemsTest : public MenuTest {};

TEST_F(MenuItemsTest, ATableBecomesABarOfPopups) {
  static constexpr MenuTemplateItem kItems[] = {
      {"orphan", 1},  // before any title: belongs to no popup
      {"&One", 0, MF_POPUP},
      {"&A\tCtrl+A", 10, MF_CHECKED},
      {nullptr, 0, MF_SEPARATOR},
      {"&B", 11, MF_GRAYED},
      {"&Two", 0, MF_POPUP},
  };
  static constexpr MenuTemplate kMenu{kItems};
  RegisterMenu("Other", kMenu);
  // Registered as "Other" and loaded as "OTHER": the lookup ignores case.
  HMENU menu = LoadMenu(HINSTANCE(), "OTHER");
  ASSERT_TRUE(menu);
  EXPECT_EQ(GetMenuItemCount(menu), 2);
  HMENU one = GetSubMenu(menu, 0);
  EXPECT_EQ(GetMenuItemCount(one), 3);
  EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, 1)), 0);
  EXPECT_EQ(GetMenuState(menu, 0, MF_BYPOSITION), MF_POPUP);
  std::vector<UINT> states;
  for (UINT i = 0; i < 3; ++i) states.push_back(GetMenuState(one, i, MF_BYPOSITION));
  EXPECT_THAT(states, ElementsAre(MF_CHECKED, MF_SEPARATOR, MF_GRAYED));
  // Command 1 is the orphan's own, so finding it would mean the item had landed in some popup.
  EXPECT_EQ(GetMenuState(menu, 1, MF_BYCOMMAND), static_cast<UINT>(-1)) << "the orphan is left out";
  EXPECT_EQ(MenuFromWord(MenuWord(one)), one);
  // No window owns this menu, so the test destroys it itself.
  EXPECT_TRUE(DestroyMenu(menu));
  EXPECT_FALSE(LoadMenu(HINSTANCE(), "NOSUCHMENU"));
  EXPECT_FALSE(LoadMenu(HINSTANCE(), MAKEINTRESOURCE(1)));
}

TEST_F(MenuItemsTest, CheckAndEnableReturnThePreviousStateByCommandOrPosition) {
  HMENU bar = GetMenu(main);
  HMENU options = GetSubMenu(bar, 1);
  struct Case {
    int (*call)(HMENU, UINT, UINT);
    HMENU menu;
    UINT item;
    UINT flags;
    // MF_UNCHECKED and MF_ENABLED are both 0, so 0 is a valid previous state and only -1 means
    // that no item was found.
    int previous;
  };
  // The order matters, as each row starts from the state the rows before it left. Item 214 goes
  // from unchecked to checked, stays checked, and is then unchecked through its position 2 in the
  // Options popup. Position 9 lies past that popup's four items.
  const Case cases[] = {
      {CheckMenuItem, bar, 214, MF_BYCOMMAND | MF_CHECKED, static_cast<int>(MF_UNCHECKED)},
      {CheckMenuItem, bar, 214, MF_BYCOMMAND | MF_CHECKED, static_cast<int>(MF_CHECKED)},
      {CheckMenuItem, options, kDefaultPlayers, MF_BYPOSITION | MF_UNCHECKED, static_cast<int>(MF_CHECKED)},
      {CheckMenuItem, bar, 999, MF_BYCOMMAND | MF_CHECKED, -1},
      {CheckMenuItem, options, 9, MF_BYPOSITION | MF_CHECKED, -1},
      {EnableMenuItem, bar, 220, MF_BYCOMMAND | MF_ENABLED, static_cast<int>(MF_GRAYED)},
      {EnableMenuItem, bar, 220, MF_BYCOMMAND | MF_GRAYED, static_cast<int>(MF_ENABLED)},
      {EnableMenuItem, options, kColors, MF_BYPOSITION | MF_DISABLED, static_cast<int>(MF_ENABLED)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.call(c.menu, c.item, c.flags), c.previous) << "item " << c.item << " flags " << c.flags;
  }
  // The command is looked up from the bar, yet it finds the change made through the popup's
  // handle.
  EXPECT_EQ(GetMenuState(bar, 214, MF_BYCOMMAND), MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(bar, 202, MF_BYCOMMAND), MF_DISABLED);
}

TEST_F(MenuItemsTest, AWindowsMenuGoesWithItAndStaleMenusDoNothing) {
  // The calls on dead handles below are deliberate; TearDown turns the asserts on again.
  detail::SetStaleHandleAsserts(false);
  HMENU bar = GetMenu(main);
  HMENU game = GetSubMenu(bar, 0);
  ASSERT_TRUE(game);
  HWND child = MakeChild(main, "child", RECT{0, 0, 10, 10});
  EXPECT_FALSE(GetMenu(child));
  HWND plain = MakeMain("plain");
  EXPECT_FALSE(GetMenu(plain));
  RECT client;
  GetClientRect(plain, &client);
  EXPECT_EQ(client.bottom, 150 - 20 - 1) << "no menu bar";
  EXPECT_FALSE(DrawMenuBar(plain));

  DestroyWindow(main);
  // The popup was never destroyed by name: its handle goes stale along with the bar's.
  for (HMENU gone : {bar, game}) {
    EXPECT_EQ(GetMenuItemCount(gone), -1);
    EXPECT_EQ(CheckMenuItem(gone, 0, MF_BYPOSITION | MF_CHECKED), -1);
    EXPECT_EQ(EnableMenuItem(gone, 0, MF_BYPOSITION | MF_GRAYED), -1);
    EXPECT_EQ(GetMenuState(gone, 0, MF_BYPOSITION), static_cast<UINT>(-1));
    EXPECT_FALSE(GetSubMenu(gone, 0));
    EXPECT_FALSE(DestroyMenu(gone));
  }
  // Null handles, unlike the stale ones above, never named a menu.
  EXPECT_FALSE(GetSubMenu(HMENU(), 0));
  EXPECT_FALSE(MenuFromWord(0));
}

}  // namespace
}  // namespace win::test
