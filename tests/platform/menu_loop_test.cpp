// The menu's nested loop: the window keeps its timers, painting and
// posted messages while a popup is open; the loop ends when the window
// goes, loses the activation, or the program quits.
#include "menu_fixture.h"

namespace win::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

class MenuLoopTest : public MenuTest {};

TEST_F(MenuLoopTest, TimersPaintsAndPostedMessagesGoOnWhileAPopupIsOpen) {
  SetTimer(main, 2, 4000, nullptr);
  Log({WM_TIMER, WM_PAINT, WM_USER});
  int ticks = 0;
  onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd != main || message != WM_TIMER) return std::nullopt;
    EXPECT_TRUE(detail::TrackedPopup()) << "the popup stays open";
    if (++ticks == 1) {
      // The repaint is asked for before the message is posted, yet the log shows WM_USER first:
      // WM_PAINT is produced once no posted message is waiting.
      InvalidateRect(main, nullptr, TRUE);
      PostMessage(main, WM_USER, 0, 0);
    }
    // The first Escape closes the popup and the second leaves the bar, which ends the nested loop
    // and lets Pump return.
    if (ticks == 3) {
      Key(VK_ESCAPE);
      Key(VK_ESCAPE);
    }
    return 0;
  };
  AltLetter('G');
  Pump();
  EXPECT_EQ(ticks, 3);
  EXPECT_THAT(messageLog, ElementsAre("main WM_TIMER", "main WM_USER", "main WM_PAINT", "main WM_TIMER",
                                      "main WM_TIMER"));
  // The card drawn while the popup was up reached the screen.
  EXPECT_EQ(headless->PixelAt(mainWindow, 200, 200), kBackground);
}

TEST_F(MenuLoopTest, QuitEndsTheMenuAndIsPostedAgain) {
  RecordMenuMessages();
  AltLetter('G');
  Script({[&] { PostQuitMessage(5); }});
  MSG msg;
  // Written out instead of calling Pump, so that the WM_QUIT that ends the loop stays in msg for
  // the checks on its exit code.
  while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE) && msg.message != WM_QUIT) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 5);
  EXPECT_FALSE(detail::TrackedPopup());
  EXPECT_THAT(events, ElementsAre("INITMENUPOPUP 0"));
}

TEST_F(MenuLoopTest, TheMenuEndsWhenItsWindowLosesTheActivationOrGoes) {
  Log({WM_INITMENUPOPUP, WM_DESTROY});
  onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == main && message == WM_USER) DestroyWindow(main);
    return std::nullopt;
  };
  // The destroying pass has to come last, because it leaves no main window to open a menu on.
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "deactivated");
    messageLog.clear();
    HWND popup;
    AltLetter('O');
    Script({[&] {
      popup = detail::TrackedPopup();
      BackendEvent lost;
      lost.type = BackendEventType::FocusLost;
      lost.window = mainWindow;
      if (destroy) {
        PostMessage(main, WM_USER, 0, 0);
      } else {
        headless->Inject(lost);
      }
    }});
    Pump();
    EXPECT_TRUE(popup);
    EXPECT_FALSE(IsWindow(popup));
    // Both passes log WM_INITMENUPOPUP; the second adds main's WM_DESTROY, which makes two.
    // WM_USER is not among the logged messages.
    EXPECT_EQ(messageLog.size(), destroy ? 2u : 1u);
    // The first pass took the activation away, so it is given back before the next AltLetter.
    if (!destroy) SetActiveWindow(main);
  }
  EXPECT_FALSE(IsWindow(main));
}

TEST_F(MenuLoopTest, AWindowThatDestroysItselfWhilePreparingAPopupEndsTheMenu) {
  onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // The window goes while its own WM_INITMENUPOPUP is still being handled, so the menu code
    // returns from that message to a dead owner.
    if (hwnd == main && message == WM_INITMENUPOPUP) DestroyWindow(main);
    return std::nullopt;
  };
  Log({WM_DESTROY});
  AltLetter('G');
  Pump();
  EXPECT_THAT(messageLog, Contains("main WM_DESTROY"));
  EXPECT_FALSE(detail::TrackedPopup());
  EXPECT_FALSE(IsWindow(main));
}

}  // namespace
}  // namespace win::test
