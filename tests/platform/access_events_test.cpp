// What the layer tells a running accessibility module: windows shown,
// hidden and destroyed, texts and states changed, the active window, and
// where the keyboard goes, through the focus, a running menu and a
// dropped list.
#include "access_recorder.h"
#include "menu_fixture.h"
#include "platform/api/win_controls.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;

class AccessEventsTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    recorder = InstallRecorder();
  }
  AccessRecorder* recorder = nullptr;
};

TEST_F(AccessEventsTest, ShowingHidingTextEnablingAndDestroyingAreHeardEachForItsWindow) {
  HWND main = MakeMain();
  HWND child = MakeChild(main, "child", RECT{0, 0, 50, 20}, 1, WS_CHILD);
  ShowWindow(main, SW_SHOWNORMAL);
  ShowWindow(child, SW_SHOW);
  HWND grand = MakeChild(child, "grand", RECT{0, 0, 10, 10}, 2);
  ShowWindow(child, SW_HIDE);
  ShowWindow(child, SW_HIDE);  // hidden already: nothing new
  SetWindowText(child, "renamed");
  EnableWindow(child, FALSE);
  EnableWindow(child, FALSE);  // no change
  EXPECT_THAT(recorder->Of(WindowNode(child)), ElementsAre("shown", "hidden", "name", "states"));
  EXPECT_TRUE(recorder->Heard(WindowNode(main), "shown"));
  EXPECT_TRUE(recorder->Heard(WindowNode(grand), "shown"));

  recorder->heard.clear();
  DestroyWindow(main);
  EXPECT_THAT(recorder->Of(WindowNode(grand)), ElementsAre("destroyed"));
  EXPECT_THAT(recorder->Of(WindowNode(child)), ElementsAre("destroyed"));
  std::vector<std::string> ofMain = recorder->Of(WindowNode(main));
  ASSERT_FALSE(ofMain.empty());
  EXPECT_EQ(ofMain.front(), "hidden");
  EXPECT_EQ(ofMain.back(), "destroyed");
}

TEST_F(AccessEventsTest, TheActiveWindowsChangeIsHeardOnBothAndTheFocusOnTheWindowThatTakesIt) {
  HWND first = MakeMain("first");
  HWND button = CreateWindow("button", "&Go", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 5, 5, 50, 20, first,
                             HMENU(7), HINSTANCE(), nullptr);
  HWND second = MakeMain("second");
  ShowWindow(first, SW_SHOWNORMAL);
  EXPECT_EQ(recorder->Focuses(), std::vector<NodeId>{WindowNode(first)});
  SetFocus(button);
  EXPECT_EQ(recorder->Focuses().back(), WindowNode(button));
  EXPECT_EQ(access::TheHost().Focused(), WindowNode(button));
  recorder->heard.clear();
  ShowWindow(second, SW_SHOWNORMAL);
  EXPECT_TRUE(recorder->Heard(WindowNode(first), "states"));
  EXPECT_TRUE(recorder->Heard(WindowNode(second), "states"));
  EXPECT_TRUE(recorder->Heard(WindowNode(button), "states"));  // it lost the focus
  EXPECT_EQ(recorder->Focuses().back(), WindowNode(second));
  access::NodeInfo info;
  ASSERT_TRUE(access::TheHost().Describe(WindowNode(second), info));
  EXPECT_TRUE(Has(info, access::kActive));
}

TEST_F(AccessEventsTest, ChecksAndPressesOfButtonsAreStateChanges) {
  HWND main = MakeMain();
  ShowWindow(main, SW_SHOWNORMAL);
  HWND radio = CreateWindow("button", "&One", WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON, 5, 5, 50, 20, main,
                            HMENU(7), HINSTANCE(), nullptr);
  recorder->heard.clear();
  SendMessage(radio, BM_SETCHECK, BST_CHECKED, 0);
  SendMessage(radio, BM_SETCHECK, BST_CHECKED, 0);  // no change
  SendMessage(radio, BM_SETSTATE, TRUE, 0);
  EXPECT_THAT(recorder->Of(WindowNode(radio)), ElementsAre("states", "states"));
}

TEST_F(AccessEventsTest, NothingIsToldAndNothingBreaksWithoutAModule) {
  access::UseModule(nullptr);
  HWND main = MakeMain();
  ShowWindow(main, SW_SHOWNORMAL);
  SetWindowText(main, "x");
  DestroyWindow(main);
  EXPECT_EQ(access::TheModule(), nullptr);
}

// A screen reader hears every key before the program, with the names the
// desktop gives it, and keeps those it takes (its own commands): the
// program sees neither the key nor what it typed.
TEST_F(AccessEventsTest, EveryKeyIsHeardFirstAndOneTheReaderTakesNeverReachesTheProgram) {
  HWND main = MakeMain();
  ShowWindow(main, SW_SHOWNORMAL);
  Pump();
  const BackendWindow window = GetBackendWindow(main);
  auto type = [&](int vk, std::uint32_t keysym, std::uint16_t keycode, const std::string& text) {
    BackendEvent event;
    event.window = window;
    event.key = vk;
    event.keysym = keysym;
    event.keycode = keycode;
    event.keyModifiers = 1;
    event.time = 500;
    event.type = BackendEventType::KeyDown;
    headless->Inject(event);
    if (!text.empty()) {
      BackendEvent typed;
      typed.type = BackendEventType::Text;
      typed.window = window;
      typed.text = text;
      headless->Inject(typed);
    }
    event.type = BackendEventType::KeyUp;
    headless->Inject(event);
  };
  recorder->takes = 0xFF63;  // Insert, as a reader's own modifier
  Log({WM_KEYDOWN, WM_KEYUP, WM_CHAR});
  type('A', 'A', 38, "A");
  type(VK_INSERT, 0xFF63, 118, "");
  type(0, 0xFFAB, 86, "+");  // the keypad's plus: no code of the program's, its character typed all the same
  Pump();
  recorder->takes = 'q';
  type('Q', 'q', 24, "q");
  Pump();

  EXPECT_THAT(messageLog, ElementsAre("main WM_KEYDOWN", "main WM_CHAR", "main WM_KEYUP", "main WM_CHAR"));
  ASSERT_EQ(recorder->keys.size(), 8u);
  const access::Key& first = recorder->keys[0];
  EXPECT_TRUE(first.pressed);
  EXPECT_EQ(first.keysym, std::uint32_t{'A'});
  EXPECT_EQ(first.keycode, 38);
  EXPECT_EQ(first.modifiers, 1);
  EXPECT_EQ(first.time, 500u);
  EXPECT_EQ(first.text, "A");
  EXPECT_FALSE(recorder->keys[1].pressed);
  EXPECT_EQ(recorder->keys[1].text, "");
  EXPECT_EQ(recorder->keys[4].text, "+");
}

class AccessMenuEventsTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    recorder = InstallRecorder();
  }
  NodeId Title(int title) { return MakeNode(NodeKind::Menu, main, title); }
  NodeId Item(int title, int item) { return MakeNode(NodeKind::MenuItem, main, access::MenuItemIndex(title, item)); }
  AccessRecorder* recorder = nullptr;
};

TEST_F(AccessMenuEventsTest, TheHighlightHasTheKeyboardWhileTheMenuRunsAndTheWindowAfter) {
  Script({[&] { Key(VK_DOWN); }, [&] { Key(VK_ESCAPE); }, [&] { Key(VK_RIGHT); }, [&] { Key(VK_ESCAPE); }});
  AltLetter('G');
  Pump();
  EXPECT_FALSE(detail::TrackedPopup());
  // Right on a title without its popup open moves to the next title.
  EXPECT_EQ(recorder->Focuses(), (std::vector<NodeId>{Item(0, kNewGame), Item(0, kHighScores), Title(0), Title(1),
                                                      WindowNode(main)}));
  EXPECT_TRUE(recorder->Heard(Title(0), "states"));
  EXPECT_TRUE(recorder->Heard(Item(0, kNewGame), "states"));
}

}  // namespace
}  // namespace win::test
