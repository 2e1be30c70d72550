// Creating and destroying windows: the order of their messages, classes,
// frames, text, subclassing and stale handles.
#include "layer_fixture.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;

class WindowLifecycleTest : public LayerTest {};

TEST_F(WindowLifecycleTest, CreateSendsWmCreateBeforeReturningAndChildrenFollowTheirParent) {
  Log({WM_CREATE});
  HWND childMadeInside;
  // An empty optional lets the message take its normal course, while a value becomes its reply.
  // The name check matters because MakeChild sends a WM_CREATE of its own through this same
  // handler; without it each new child would make another.
  onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_CREATE && WindowName(hwnd) == "main") {
      const CREATESTRUCT* create = LParamTo<const CREATESTRUCT>(lParam);
      EXPECT_TRUE(create && create->cx == 200);
      childMadeInside = MakeChild(hwnd, "button", RECT{5, 5, 50, 25}, 201, WS_CHILD);
      messageLog.push_back("child made");
    }
    return std::nullopt;
  };
  HWND main = MakeMain();
  messageLog.push_back("returned");
  // The button's message falls between the parent's and "child made", so a nested creation is
  // complete before the parent's own CreateWindow returns.
  EXPECT_THAT(messageLog, ElementsAre("main WM_CREATE", "button WM_CREATE", "child made", "returned"));
  EXPECT_EQ(GetDlgItem(main, 201), childMadeInside);
  EXPECT_EQ(GetParent(childMadeInside), main);
  EXPECT_EQ(GetDlgCtrlID(childMadeInside), 201);
}

TEST_F(WindowLifecycleTest, ACreateHandlerThatRefusesLeavesNoWindow) {
  onMessage = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // A reply of -1 to WM_CREATE cancels the creation, and CreateWindow then returns a null
    // handle.
    if (message == WM_CREATE) return -1;
    return std::nullopt;
  };
  EXPECT_FALSE(MakeMain());
  EXPECT_FALSE(
      CreateWindow("NoSuchClass", "x", WS_POPUP, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(), nullptr));
  // The class exists this time; what rules the window out is WS_CHILD without a parent.
  EXPECT_FALSE(CreateWindow("Recorder", "x", WS_CHILD, 0, 0, 10, 10, HWND(), HMENU(), HINSTANCE(), nullptr));
}

TEST_F(WindowLifecycleTest, DestroyReachesOwnedPopupsFirstThenParentsBeforeChildren) {
  HWND main = MakeMain();
  HWND card = MakeChild(main, "card", RECT{0, 0, 100, 100});
  MakeChild(card, "button", RECT{0, 0, 10, 10});
  MakeChild(main, "status", RECT{0, 100, 100, 120});
  // `card` is passed as the parent, but it is a child window, so ownership of the popup moves up
  // to `main`.
  HWND dialog =
      CreateWindow("Recorder", "dialog", WS_POPUP, 0, 0, 50, 50, card, HMENU(), HINSTANCE(), nullptr);
  EXPECT_EQ(GetParent(dialog), main) << "a popup is owned by its parent's top-level window";
  Log({WM_DESTROY});
  EXPECT_TRUE(DestroyWindow(main));
  // Below `main` the order is depth first: `card` and its button come before `status`, the sibling
  // made after `card`.
  EXPECT_THAT(messageLog, ElementsAre("dialog WM_DESTROY", "main WM_DESTROY", "card WM_DESTROY",
                                      "button WM_DESTROY", "status WM_DESTROY"));
  EXPECT_FALSE(IsWindow(main));
  EXPECT_FALSE(IsWindow(card));
  EXPECT_FALSE(IsWindow(dialog));
}

TEST_F(WindowLifecycleTest, StaleHandlesMakeHarmlessNoOps) {
  // The calls below use dead handles on purpose, so the asserts about them are switched off first.
  detail::SetStaleHandleAsserts(false);
  HWND main = MakeMain();
  HWND child = MakeChild(main, "child", RECT{0, 0, 10, 10});
  DestroyWindow(main);
  HWND reused = MakeMain("reused");  // may take the freed slot
  // A handle must differ from the old one even if it takes over the same slot; otherwise the calls
  // on `main` below would reach the new window.
  ASSERT_NE(reused, main);
  char text[8] = "keep";
  RECT r{1, 2, 3, 4};
  EXPECT_EQ(SendMessage(child, WM_USER, 0, 0), 0);
  EXPECT_FALSE(PostMessage(main, WM_USER, 0, 0));
  EXPECT_FALSE(SetWindowText(main, "x"));
  EXPECT_EQ(GetWindowText(main, text, sizeof text), 0);
  // A failed call leaves the caller's buffer alone, and the rectangle below likewise.
  EXPECT_STREQ(text, "keep");
  EXPECT_FALSE(GetClientRect(child, &r));
  EXPECT_EQ(r, (RECT{1, 2, 3, 4}));
  EXPECT_FALSE(ShowWindow(main, SW_SHOW));
  EXPECT_FALSE(EnableWindow(main, FALSE));
  EXPECT_FALSE(DestroyWindow(main));
  EXPECT_EQ(SetTimer(main, 1, 10, nullptr), 0u);
  EXPECT_FALSE(GetDC(main));
  EXPECT_EQ(SetFocus(main), HWND());
  InvalidateRect(main, nullptr, TRUE);
  // The attempts to rename and destroy `main` must not have touched the window that may sit in its
  // slot.
  EXPECT_EQ(WindowName(reused), "reused");
  EXPECT_TRUE(IsWindow(reused));
}

TEST_F(WindowLifecycleTest, TheFrameLeavesTheClientAreaOfTheOuterSize) {
  ASSERT_TRUE(AddClass("WithMenu", 0, "MENU"));
  EXPECT_FALSE(AddClass("withmenu", 0)) << "a class name is registered once, in any case";

  struct Case {
    const char* className;
    DWORD style;
    RECT client;
  };
  // Each window is 432x388 outside. A caption takes 20 rows at the top and a border 1 at the other
  // sides, leaving 430x367, and a menu takes 18 more rows, leaving 349. The dialog frame takes 4
  // on each side, the plain border 1, and a bare popup keeps the full size.
  const Case cases[] = {
      {"WithMenu", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, RECT{0, 0, 430, 349}},
      {"Recorder", WS_CAPTION, RECT{0, 0, 430, 367}},
      {"Recorder", WS_POPUP | WS_DLGFRAME, RECT{0, 0, 424, 380}},
      {"Recorder", WS_POPUP | WS_BORDER, RECT{0, 0, 430, 386}},
      {"Recorder", WS_POPUP, RECT{0, 0, 432, 388}},
  };
  for (const Case& c : cases) {
    HWND hwnd = CreateWindow(c.className, "w", c.style, CW_USEDEFAULT, 0, 432, 388, HWND(), HMENU(),
                             HINSTANCE(), nullptr);
    RECT client;
    GetClientRect(hwnd, &client);
    EXPECT_EQ(client, c.client) << c.className << " style " << std::hex << c.style;
  }
  EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 20);
  EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 18);
  EXPECT_EQ(GetSystemMetrics(SM_CXBORDER), 1);
  EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
}

TEST_F(WindowLifecycleTest, ClientAndScreenCoordinatesFollowTheBackendWindow) {
  HWND main = MakeMain();  // caption: the backend window starts 1 right, 20 down
  HWND child = MakeChild(main, "child", RECT{30, 40, 60, 70});
  const HeadlessWindow* shown = headless->Window(GetBackendWindow(main));
  ASSERT_NE(shown, nullptr);
  // The outer window is 200x150 at (10, 20). The backend window covers the client area alone, so
  // it starts at (10 + 1, 20 + 20) and measures 200 - 2 by 150 - 21.
  EXPECT_EQ(shown->position, (POINT{11, 40}));
  EXPECT_EQ(shown->desc.width, 198);
  EXPECT_EQ(shown->desc.height, 129);
  POINT p{1, 2};
  ClientToScreen(child, &p);
  EXPECT_EQ(p, (POINT{11 + 30 + 1, 40 + 40 + 2}));
  // The point is now (42, 82) on the screen; less the client origin (11, 40) that is (31, 42), the
  // child's offset plus the first point.
  ScreenToClient(main, &p);
  EXPECT_EQ(p, (POINT{31, 42}));
  RECT r;
  GetWindowRect(main, &r);
  EXPECT_EQ(r, (RECT{10, 20, 210, 170}));
}

TEST_F(WindowLifecycleTest, TextIsCopiedWithinTheCallersRoomAndReachesTheTitle) {
  HWND main = MakeMain();
  EXPECT_TRUE(SetWindowText(main, "New Game"));
  char small[5];
  // Room for 5 holds 4 characters and the terminator, which the result leaves out. The window
  // keeps its full title, so the length below is still 8.
  EXPECT_EQ(GetWindowText(main, small, sizeof small), 4);
  EXPECT_STREQ(small, "New ");
  EXPECT_EQ(GetWindowTextLength(main), 8);
  SetWindowText(main, "Caf\xE9");
  // Window text is Windows-1252 but the backend's title is UTF-8, so the single byte E9 arrives as
  // C3 A9.
  EXPECT_EQ(headless->Window(GetBackendWindow(main))->desc.title, "Caf\xC3\xA9");
}

// The subclass passes every message on to the procedure it replaced.
WNDPROC replacedProc = nullptr;
LRESULT SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_USER) messageLog.push_back("subclass WM_USER");
  // The added 1 marks the reply as having come back through here: the handler's 41 reaches the
  // sender as 42.
  return CallWindowProc(replacedProc, hwnd, message, wParam, lParam) + 1;
}

TEST_F(WindowLifecycleTest, ASubclassSeesEveryMessageBeforeTheClassProcedure) {
  HWND main = MakeMain();
  Log({WM_USER});
  onMessage = [](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_USER) return 41;
    return std::nullopt;
  };
  // The old procedure has to be stored before the new one is installed, because SubclassProc calls
  // it for the first message it gets.
  replacedProc = GetWindowLong(main, GWL_WNDPROC);
  EXPECT_EQ(replacedProc, &RecordingProc);
  WNDPROC instance = MakeProcInstance(SubclassProc, HINSTANCE());
  EXPECT_EQ(SetWindowLong(main, GWL_WNDPROC, instance), &RecordingProc);
  EXPECT_EQ(SendMessage(main, WM_USER, 0, 0), 42);
  EXPECT_THAT(messageLog, ElementsAre("subclass WM_USER", "main WM_USER"));
  // WS_CAPTION consists of two bits, so the masked style is compared with the whole value rather
  // than tested for nonzero.
  EXPECT_EQ(GetWindowLong(main, GWL_STYLE) & WS_CAPTION, static_cast<LONG>(WS_CAPTION));
}

TEST_F(WindowLifecycleTest, CloseRequestsDestroyThroughDefWindowProc) {
  HWND main = MakeMain();
  ShowWindow(main, SW_SHOWNORMAL);
  Log({WM_CLOSE, WM_DESTROY, WM_SYSKEYDOWN});
  headless->PressKey(GetBackendWindow(main), VK_MENU);
  headless->PressKey(GetBackendWindow(main), VK_F4);
  Pump();
  // Alt and F4 each arrive as a WM_SYSKEYDOWN, the second because Alt is still down, and that one
  // leads to the close.
  EXPECT_THAT(messageLog,
              ElementsAre("main WM_SYSKEYDOWN", "main WM_SYSKEYDOWN", "main WM_CLOSE", "main WM_DESTROY"));
  EXPECT_FALSE(IsWindow(main));

  HWND second = MakeMain("second");
  ShowWindow(second, SW_SHOWNORMAL);
  messageLog.clear();
  // A close request from the backend takes the same path from WM_CLOSE on, with no key messages
  // before it.
  headless->RequestClose(GetBackendWindow(second));
  Pump();
  EXPECT_THAT(messageLog, ElementsAre("second WM_CLOSE", "second WM_DESTROY"));
}

}  // namespace
}  // namespace win::test
