// Mouse and keyboard input becoming messages: routing, capture, double
// clicks, focus and activation, typed characters, and the pointer.
#include "layer_fixture.h"
#include "platform/api/resources.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;

class MessageInputTest : public LayerTest {
 protected:
  // Showing main and pumping first clears the start-up messages out of the queue, so a test sees
  // what it causes itself. The button covers client columns 20 to 59 and rows 30 to 49: a point
  // 25,35 in main is 5,5 in the button.
  void SetUp() override {
    LayerTest::SetUp();
    main = MakeMain();
    button = MakeChild(main, "button", RECT{20, 30, 60, 50}, 201);
    ShowWindow(main, SW_SHOWNORMAL);
    Pump();
    window = GetBackendWindow(main);
  }
  // Logs mouse messages with their client position.
  void LogMouse() {
    // Replaces whatever handler was set before. Returning nullopt leaves the message to its normal
    // handling, so logging changes nothing.
    onMessage = [](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      // The range covers four consecutive messages: the move and the left button's down, up and
      // double click.
      if (message >= WM_MOUSEMOVE && message <= WM_LBUTTONDBLCLK) {
        // MAKEPOINT yields signed coordinates, which a captured pointer left of or above its
        // window needs.
        POINT p = MAKEPOINT(lParam);
        messageLog.push_back(WindowName(hwnd) + " " + MessageName(message) + " " + std::to_string(p.x) + "," +
                             std::to_string(p.y));
      }
      return std::nullopt;
    };
  }
  HWND main;
  HWND button;
  BackendWindow window = 0;
};

TEST_F(MessageInputTest, MouseMessagesGoToTheWindowUnderThePointerInItsCoordinates) {
  LogMouse();
  headless->Click(window, POINT{25, 35});
  headless->Click(window, POINT{100, 100});
  Pump();
  EXPECT_THAT(messageLog, ElementsAre("button WM_MOUSEMOVE 5,5", "button WM_LBUTTONDOWN 5,5",
                                      "button WM_LBUTTONUP 5,5", "main WM_MOUSEMOVE 100,100",
                                      "main WM_LBUTTONDOWN 100,100", "main WM_LBUTTONUP 100,100"));
  messageLog.clear();
  EnableWindow(button, FALSE);
  // PressMouse sends no motion of its own, unlike Click, so a single message is expected.
  headless->PressMouse(window, POINT{25, 35});
  Pump();
  EXPECT_THAT(messageLog, ElementsAre("main WM_LBUTTONDOWN 25,35"))
      << "a disabled control leaves the click to its parent";
}

TEST_F(MessageInputTest, ACapturingWindowGetsTheMouseWhereverThePointerGoes) {
  LogMouse();
  // The logging handler is copied before onMessage is replaced, so the new one can call it and
  // then act on the capture.
  auto record = onMessage;
  onMessage = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    record(hwnd, message, wParam, lParam);
    if (hwnd == button && message == WM_LBUTTONDOWN) SetCapture(hwnd);
    if (hwnd == button && message == WM_LBUTTONUP) ReleaseCapture();
    return std::nullopt;
  };
  headless->PressMouse(window, POINT{25, 35});
  // While captured, positions stay relative to the button and may go negative: 5 - 20 is -15 and
  // 10 - 30 is -20. After the release the next move is main's again, at 6,10.
  headless->MoveMouse(window, POINT{5, 10});
  headless->ReleaseMouse(window, POINT{5, 10});
  headless->MoveMouse(window, POINT{6, 10});
  Pump();
  EXPECT_THAT(messageLog, ElementsAre("button WM_LBUTTONDOWN 5,5", "button WM_MOUSEMOVE -15,-20",
                                      "button WM_LBUTTONUP -15,-20", "main WM_MOUSEMOVE 6,10"));
}

TEST_F(MessageInputTest, OnlyClassesThatAskForThemGetDoubleClicks) {
  HWND twice = CreateWindow("DoubleClicker", "twice", WS_CHILD | WS_VISIBLE, 100, 30, 20, 20, main, HMENU(7),
                            HINSTANCE(), nullptr);
  Log({WM_LBUTTONDOWN, WM_LBUTTONDBLCLK});
  // Two quick clicks at one point make a pair. The button gets its second press as another
  // WM_LBUTTONDOWN. The last click on the button and the first on the other window do not pair up.
  for (POINT p : {POINT{25, 35}, POINT{105, 35}}) {
    headless->Click(window, p);
    headless->Click(window, p);
  }
  Pump();
  EXPECT_THAT(messageLog, ElementsAre("button WM_LBUTTONDOWN", "button WM_LBUTTONDOWN",
                                      "twice WM_LBUTTONDOWN", "twice WM_LBUTTONDBLCLK"));
  EXPECT_TRUE(IsWindow(twice));
}

TEST_F(MessageInputTest, ShowingActivatesAndFocusMovesWithKillBeforeSet) {
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(GetFocus(), main);
  Log({WM_SETFOCUS, WM_KILLFOCUS, WM_ACTIVATE});
  // SetFocus returns the window that had the focus before.
  EXPECT_EQ(SetFocus(button), main);
  EXPECT_EQ(SetFocus(main), button);
  HWND popup = CreateWindow("Recorder", "popup", WS_POPUP | WS_DLGFRAME, 0, 0, 50, 50, main, HMENU(),
                            HINSTANCE(), nullptr);
  ShowWindow(popup, SW_SHOWNORMAL);
  DestroyWindow(popup);
  // The first four entries come from the two SetFocus calls. Showing the popup then deactivates
  // main, activates the popup and moves the focus; destroying it runs the same four steps back
  // towards its owner.
  EXPECT_THAT(messageLog, ElementsAre("main WM_KILLFOCUS", "button WM_SETFOCUS", "button WM_KILLFOCUS",
                                      "main WM_SETFOCUS", "main WM_ACTIVATE", "popup WM_ACTIVATE",
                                      "main WM_KILLFOCUS", "popup WM_SETFOCUS", "popup WM_ACTIVATE",
                                      "main WM_ACTIVATE", "popup WM_KILLFOCUS", "main WM_SETFOCUS"));
  EXPECT_EQ(GetFocus(), main);

  // Focus given inside a window before it shows activates it; showing it
  // brings it to the front.
  HWND later = CreateWindow("Recorder", "later", WS_POPUP, 0, 0, 50, 50, main, HMENU(), HINSTANCE(), nullptr);
  SetFocus(later);
  EXPECT_EQ(GetActiveWindow(), later);
  // Activating a hidden window does not raise it yet; the raise comes with ShowWindow below.
  EXPECT_NE(headless->Raised(), GetBackendWindow(later));
  ShowWindow(later, SW_SHOWNORMAL);
  EXPECT_EQ(headless->Raised(), GetBackendWindow(later));
  // The count is taken after the first showing, so any raise from the repeated calls would make it
  // grow.
  const std::size_t raises = headless->Raises().size();
  ShowWindow(later, SW_SHOWNORMAL);
  SetActiveWindow(later);
  EXPECT_EQ(headless->Raises().size(), raises) << "the active window is in front already";
  DestroyWindow(later);

  messageLog.clear();
  EnableWindow(main, FALSE);
  EXPECT_EQ(GetFocus(), HWND()) << "a disabled window loses the focus";
  EnableWindow(main, TRUE);
  EXPECT_THAT(messageLog, ElementsAre("main WM_KILLFOCUS"));
}

TEST_F(MessageInputTest, ATransientPopupNeverTakesTheActivation) {
  AddClass("DroppedList", CS_SAVEBITS);
  HWND list = CreateWindow("DroppedList", "list", WS_POPUP | WS_BORDER, 30, 80, 60, 40, main, HMENU(),
                           HINSTANCE(), nullptr);
  // The flag tells the backend not to activate the window. Showing and clicking the list then
  // check that the layer leaves activation and focus with main as well.
  EXPECT_TRUE(headless->Window(GetBackendWindow(list))->desc.noActivate);
  ShowWindow(list, SW_SHOWNORMAL);
  headless->Click(GetBackendWindow(list), POINT{5, 5});
  Pump();
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(GetFocus(), main);
}

// The window system answers each raise later, as X does: the window that
// had the focus loses it, the raised one gains it. A viewer opening while
// a click queued earlier reaches the main window leaves two answers in
// flight; answering them with raises of their own would never end.
TEST_F(MessageInputTest, FocusEventsAnsweringTheLayersRaisesAskForNoMore) {
  HWND viewer = MakeMain("viewer");
  ShowWindow(viewer, SW_SHOWNORMAL);
  // The click is queued before Pump runs, so main asks for its raise after the viewer's has
  // already been made.
  headless->Click(window, POINT{100, 100});
  Pump();
  auto focusEvent = [this](BackendEventType type, BackendWindow w) {
    BackendEvent event;
    event.type = type;
    event.window = w;
    headless->Inject(event);
  };
  BackendWindow focused = 0;
  std::size_t answered = 0;
  // The limit of ten rounds turns an endless exchange of raises and answers into a failed check
  // below instead of a hang.
  for (int round = 0; round < 10 && answered < headless->Raises().size(); ++round) {
    // The count is fixed before answering, so raises that come from handling these answers wait
    // for the next round.
    for (const std::size_t raised = headless->Raises().size(); answered < raised; ++answered) {
      const BackendWindow next = headless->Raises()[answered];
      // For raises of one window and then another, the events are gained first, lost first, gained
      // second. A repeated raise of the focused window sends no loss.
      if (focused != 0 && focused != next) focusEvent(BackendEventType::FocusLost, focused);
      focusEvent(BackendEventType::FocusGained, next);
      focused = next;
    }
    Pump();
  }
  EXPECT_EQ(answered, headless->Raises().size()) << "the windows still take the focus in turn";
  // The click on main came last, so main must end up with the focus; the viewer stays visible
  // behind it.
  EXPECT_EQ(focused, window);
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(GetFocus(), main);
  EXPECT_TRUE(IsWindowVisible(viewer));
}

TEST_F(MessageInputTest, KeysGoToTheFocusWindowAndTranslateIntoCharacters) {
  SetFocus(button);
  Log({WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR});
  std::vector<WPARAM> chars;
  onMessage = [&](HWND, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CHAR || message == WM_SYSCHAR) chars.push_back(wParam);
    return std::nullopt;
  };
  // The two UTF-8 bytes arrive as one WM_CHAR with the single-byte code 0xE9.
  headless->TypeKey(window, 'E', "\xC3\xA9");  // an e with an acute accent
  headless->TypeKey(window, VK_RETURN);
  // While Alt is held, N arrives as system key messages and a WM_SYSCHAR. Its character is the
  // lower-case n, as Shift is up.
  headless->PressKey(window, VK_MENU);
  headless->TypeKey(window, 'N');
  headless->ReleaseKey(window, VK_MENU);
  // F10 is a system key even without Alt, and it yields no character.
  headless->TypeKey(window, VK_F10);
  Pump();
  EXPECT_THAT(messageLog,
              ElementsAre("button WM_KEYDOWN", "button WM_CHAR", "button WM_KEYUP", "button WM_KEYDOWN",
                          "button WM_CHAR", "button WM_KEYUP", "button WM_SYSKEYDOWN", "button WM_SYSKEYDOWN",
                          "button WM_SYSCHAR", "button WM_SYSKEYUP", "button WM_SYSKEYUP",
                          "button WM_SYSKEYDOWN", "button WM_SYSKEYUP"));
  EXPECT_THAT(chars, ElementsAre(0xE9, '\r', 'n'));
}

// The window system hands the keyboard to a new dialog some time after it
// shows; keys typed meanwhile arrive at its disabled owner and are the
// dialog's all the same. Keys for a focus inside a disabled window are
// dropped.
TEST_F(MessageInputTest, KeysSeenInTheDisabledOwnerOfADialogGoToTheDialogsFocus) {
  HWND dialog = CreateWindow("Recorder", "dialog", WS_POPUP | WS_DLGFRAME, 0, 0, 80, 60, main, HMENU(),
                             HINSTANCE(), nullptr);
  HWND field = MakeChild(dialog, "field", RECT{5, 5, 60, 20});
  // The owner is disabled before the dialog shows, as for a modal dialog. The keys below are
  // injected into main's backend window all the same and must come out at the field.
  EnableWindow(main, FALSE);
  ShowWindow(dialog, SW_SHOWNORMAL);
  SetFocus(field);
  Log({WM_KEYDOWN, WM_KEYUP, WM_SYSKEYDOWN, WM_SYSKEYUP});
  headless->PressKey(window, VK_MENU);
  headless->TypeKey(window, VK_DOWN);
  headless->ReleaseKey(window, VK_MENU);
  Pump();
  EXPECT_THAT(messageLog, ElementsAre("field WM_SYSKEYDOWN", "field WM_SYSKEYDOWN", "field WM_SYSKEYUP",
                                      "field WM_SYSKEYUP"));

  messageLog.clear();
  EnableWindow(dialog, FALSE);
  // Disabling a window takes the focus out of it, so the focus is set into the dialog again. Keys
  // then have nowhere to go, whether they arrive at the owner or at the dialog itself.
  SetFocus(field);
  headless->TypeKey(window, VK_DOWN);
  headless->TypeKey(GetBackendWindow(dialog), VK_DOWN);
  Pump();
  EXPECT_THAT(messageLog, ElementsAre());
}

TEST_F(MessageInputTest, GetKeyStateFollowsTheModifiers) {
  headless->PressKey(window, VK_SHIFT);
  // The key state changes as the messages are taken from the queue, so it is read after pumping.
  Pump();
  // A key that is down has the top bit of the 16-bit result set, which makes the value negative.
  // Both ways of testing it have to work.
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  EXPECT_TRUE(GetKeyState(VK_SHIFT) & 0x8000);
  EXPECT_EQ(GetKeyState(VK_CONTROL), 0);
  headless->ReleaseKey(window, VK_SHIFT);
  Pump();
  EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
}

TEST_F(MessageInputTest, SetCursorPosMovesTheLogicalPointerUntilRealMotion) {
  LogMouse();
  POINT target{40, 45};
  ClientToScreen(main, &target);
  SetCursorPos(target.x, target.y);
  POINT at;
  GetCursorPos(&at);
  EXPECT_EQ(at, target);
  ASSERT_FALSE(headless->Warps().empty());
  // The warp is given in the backend window's coordinates. This window has no menu bar, so they
  // equal the client position.
  EXPECT_EQ(headless->Warps().back(), std::make_pair(window, POINT{40, 45}));
  Pump();
  // SetCursorPos causes a mouse move by itself, before any motion from the backend: 40,45 in main
  // is 20,15 in the button.
  EXPECT_THAT(messageLog, ElementsAre("button WM_MOUSEMOVE 20,15"));
  GetCursorPos(&at);
  EXPECT_EQ(at, target);

  // The warp's own echo moves nothing; real motion does.
  headless->MoveMouse(window, POINT{40, 45});
  headless->MoveMouse(window, POINT{150, 100});
  Pump();
  EXPECT_THAT(messageLog, ElementsAre("button WM_MOUSEMOVE 20,15", "main WM_MOUSEMOVE 150,100"));
  GetCursorPos(&at);
  ScreenToClient(main, &at);
  EXPECT_EQ(at, (POINT{150, 100}));
}

// Keys that warp the pointer quickly, one after the other, are answered by
// echoes that come back late; none takes the pointer back.
TEST_F(MessageInputTest, LateEchoesOfWarpsMoveNothing) {
  const POINT warps[] = {{100, 100}, {120, 100}, {140, 100}};
  // The loop variable is a copy, because ClientToScreen changes the point in place.
  for (POINT client : warps) {
    ClientToScreen(main, &client);
    SetCursorPos(client.x, client.y);
  }
  // The moves made by SetCursorPos itself are used up here, before logging starts, so they stay
  // out of the log.
  Pump();
  LogMouse();
  for (const auto& [w, content] : headless->Warps()) headless->MoveMouse(w, content);
  // This is the position of the first warp again. That warp's echo has already been used up and
  // the pointer stands at 140,100, so the move counts as real.
  headless->MoveMouse(window, POINT{100, 100});
  Pump();
  EXPECT_THAT(messageLog, ElementsAre("main WM_MOUSEMOVE 100,100")) << "real motion after the echoes";
}

TEST_F(MessageInputTest, APointerShapeFromTheProgramStaysWithoutAClassCursor) {
  // Cursor() is compared with this object's address below, so the layer refers to the image
  // itself. Being static, it outlives the test body along with its registration.
  static const Image hand = ImageFromRows({"#o#", "o#o"}, POINT{1, 1});
  RegisterCursor("TESTHAND", hand);
  HCURSOR handCursor = LoadCursor(HINSTANCE(), "testhand");
  ASSERT_TRUE(handCursor);
  // The lookup ignores case and gives the same handle for the same name.
  EXPECT_EQ(LoadCursor(HINSTANCE(), "TESTHAND"), handCursor);
  HCURSOR arrow = LoadCursor(HINSTANCE(), IDC_ARROW);
  EXPECT_EQ(SetCursor(handCursor), arrow);
  EXPECT_EQ(headless->Cursor(), &hand);
  headless->MoveMouse(window, POINT{150, 100});
  Pump();
  EXPECT_EQ(headless->Cursor(), &hand) << "the class has no cursor";

  HCURSOR hourglass = LoadCursor(HINSTANCE(), IDC_WAIT);
  AddClass("Busy", 0, "MENU", hourglass);
  HWND busy =
      CreateWindow("Busy", "busy", WS_CAPTION, 300, 300, 100, 100, HWND(), HMENU(), HINSTANCE(), nullptr);
  ShowWindow(busy, SW_SHOWNORMAL);
  // Row 30 lies below the 18 rows of the menu bar, so the class cursor applies here.
  headless->MoveMouse(GetBackendWindow(busy), POINT{10, 30});
  Pump();
  EXPECT_NE(headless->Cursor(), &hand);
  // The returned previous shape shows that the motion had set the hourglass. The same call puts
  // the hand back, so the arrow over the bar is seen as a change.
  EXPECT_EQ(SetCursor(handCursor), hourglass);
  headless->MoveMouse(GetBackendWindow(busy), POINT{10, 5});  // over the menu bar
  Pump();
  // A null cursor leaves no shape on the screen, and the backend reports nullptr.
  EXPECT_EQ(SetCursor(HCURSOR()), arrow);
  EXPECT_EQ(headless->Cursor(), nullptr);
}

TEST_F(MessageInputTest, ShowCursorKeepsTheDisplayCount) {
  // The count starts at 0 and the pointer shows while it is 0 or more, so one hide gives -1 and
  // one show brings it back.
  EXPECT_EQ(ShowCursor(FALSE), -1);
  EXPECT_EQ(headless->Cursor(), nullptr);
  EXPECT_EQ(ShowCursor(TRUE), 0);
  EXPECT_NE(headless->Cursor(), nullptr);
  EXPECT_EQ(GetSystemMetrics(SM_MOUSEPRESENT), 1);
}

class NoMouseTest : public LayerTest {
 protected:
  // Takes the place of the base SetUp instead of adding to it, because the option has to be known
  // when the backend starts.
  void SetUp() override { Start(HeadlessOptions{.mousePresent = false}); }
};

TEST_F(NoMouseTest, WithoutAMouseThePointerStartsHidden) {
  EXPECT_EQ(GetSystemMetrics(SM_MOUSEPRESENT), 0);
  EXPECT_EQ(headless->Cursor(), nullptr);
  // One show reaches 0, so without a mouse the count began at -1.
  EXPECT_EQ(ShowCursor(TRUE), 0);
  EXPECT_NE(headless->Cursor(), nullptr);
}

}  // namespace
}  // namespace win::test
