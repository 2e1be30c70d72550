// The accessibility tree of a window's menu bar: its titles as menus of
// items with their key bindings, greyed and checked as shown, the running
// menu's highlight, and choosing and opening as the keyboard does.
#include "access_recorder.h"
#include "menu_fixture.h"

namespace win::test {
namespace {

// Reads a window's menu bar through the accessibility host, both at rest and while a menu runs,
// and opens and chooses from it by the host's actions. Title and Item build the expected node
// identifiers from positions in the menu. For a running menu, a test queues its steps with Script,
// and they are carried out once the menu runs and messages are pumped. Each such test ends with
// the menu closed.
class AccessMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    recorder = InstallRecorder();
  }
  access::Host& host() { return access::TheHost(); }
  NodeId Title(int title) { return MakeNode(NodeKind::Menu, main, title); }
  NodeId Item(int title, int item) { return MakeNode(NodeKind::MenuItem, main, access::MenuItemIndex(title, item)); }
  AccessRecorder* recorder = nullptr;
};

TEST_F(AccessMenuTest, TheBarsTitlesAreMenusOfItemsWithTheirKeysGreyedAndCheckedAsShown) {
  // Without MF_BYPOSITION the number is a command identifier, not a position.
  CheckMenuItem(GetMenu(main), 214, MF_CHECKED);
  std::vector<NodeId> top = host().Children(WindowNode(main));
  // Fatal on failure, because the first child is taken next; the bar comes before the window's
  // other children.
  ASSERT_FALSE(top.empty());
  NodeId bar = top[0];
  EXPECT_EQ(Describe(bar).role, Role::MenuBar);
  EXPECT_EQ(host().Parent(bar), WindowNode(main));
  std::vector<NodeId> titles = host().Children(bar);
  EXPECT_EQ(titles, (std::vector<NodeId>{Title(0), Title(1), Title(2)}));
  EXPECT_EQ(Names(titles), (std::vector<std::string>{"Game", "Options", "Help"}));
  NodeInfo game = Describe(Title(0));
  EXPECT_EQ(game.role, Role::Menu);
  EXPECT_EQ(game.keyBinding, "<Alt>g");
  EXPECT_FALSE(game.states & (st::kExpanded | st::kSelected));
  EXPECT_EQ(host().Parent(Title(0)), bar);

  std::vector<NodeId> items = host().Children(Title(0));
  EXPECT_EQ(Roles(items), (std::vector<Role>{Role::MenuItem, Role::MenuItem, Role::Separator, Role::MenuItem,
                                             Role::MenuItem}));
  NodeInfo newGame = Describe(Item(0, kNewGame));
  EXPECT_EQ(newGame.name, "New game");
  // Three parts divided by semicolons: the letter while the menu is open, the full path from the
  // window, and the shortcut.
  EXPECT_EQ(newGame.keyBinding, "n;<Alt>g:n;F2");
  EXPECT_TRUE(Has(newGame, st::kEnabled | st::kSensitive));
  EXPECT_FALSE(newGame.states & st::kShowing);  // the popup is closed
  // An item without a shortcut keeps the last semicolon, with nothing after it.
  EXPECT_EQ(Describe(Item(0, kHighScores)).keyBinding, "h;<Alt>g:h;");
  EXPECT_FALSE(Describe(Item(0, kGreyed)).states & (st::kEnabled | st::kSensitive));
  EXPECT_TRUE(Has(Describe(Item(1, kDefaultPlayers)), st::kChecked | st::kCheckable));
  EXPECT_FALSE(Describe(Item(1, kSubtotalHelp)).states & st::kChecked);
  EXPECT_EQ(host().Parent(Item(0, kExit)), Title(0));
}

TEST_F(AccessMenuTest, WhileTheMenuRunsItsHighlightedItemHasTheKeyboardAndChoosingItPostsItsCommand) {
  // Logging starts before the menu runs, so the posted command is caught.
  Log({WM_COMMAND});
  Script({[&] {
            EXPECT_EQ(host().Focused(), Item(0, kNewGame));
            NodeInfo item = Describe(Item(0, kNewGame));
            EXPECT_TRUE(Has(item, st::kSelected | st::kFocused | st::kShowing));
            EXPECT_NE(item.screen.right, item.screen.left);
            EXPECT_TRUE(Has(Describe(Title(0)), st::kExpanded | st::kSelected));
            // An open title is selected but not focused, since its highlighted item has the
            // keyboard.
            EXPECT_FALSE(Describe(Title(0)).states & st::kFocused);
            ASSERT_FALSE(recorder->Focuses().empty());
            EXPECT_EQ(recorder->Focuses().back(), Item(0, kNewGame));
            Key(VK_DOWN);
          },
          [&] {
            EXPECT_EQ(host().Focused(), Item(0, kHighScores));
            EXPECT_TRUE(recorder->Heard(Item(0, kNewGame), "states"));
            EXPECT_FALSE(host().DoAction(Item(0, kGreyed), 0));
            // Choosing an item ends the menu by itself, so this script needs no Escape.
            EXPECT_TRUE(host().DoAction(Item(0, kExit), 0));
          }});
  AltLetter('G');
  Pump();
  // One command only: the refused greyed item posted none.
  EXPECT_EQ(messageLog, std::vector<std::string>{"main WM_COMMAND"});
  EXPECT_EQ(recorder->Focuses().back(), WindowNode(main));
  EXPECT_EQ(host().Focused(), WindowNode(main));
}

TEST_F(AccessMenuTest, AMenusActionOpensItsPopupAsAltAndItsLetterDo) {
  // The request returns before the menu runs, which is why the script can still be set after it
  // and is played by the Pump below.
  EXPECT_TRUE(host().DoAction(Title(1), 0));
  Script({[&] {
    EXPECT_EQ(Selection(), std::make_pair(1, static_cast<int>(kColors)));
    EXPECT_EQ(host().Focused(), Item(1, kColors));
    EXPECT_FALSE(host().DoAction(Title(0), 0));  // one menu runs at a time
    // The first Escape closes the popup and the second leaves the bar; with only one, the menu
    // would still be running.
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
  }});
  Pump();
  EXPECT_FALSE(detail::TrackedPopup());
}

// A program window that lists a button, a toggle, a table of two cells
// and a disabled label, and records the actions it is asked for.
}  // namespace
}  // namespace win::test
