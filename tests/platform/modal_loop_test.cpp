// The nested loop of a modal dialog: the owner keeps painting and ticking
// while its input is dropped, and the end waits for the current message.
#include "platform/core/modal_loop.h"

#include "layer_fixture.h"
#include "platform/api/win_dialogs.h"

namespace win::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class ModalLoopTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    main = MakeMain();
    ShowWindow(main, SW_SHOWNORMAL);
    Pump();
    dialog = CreateWindow("Recorder", "dialog", WS_POPUP | WS_DLGFRAME, 20, 20, 100, 60, main, HMENU(),
                          HINSTANCE(), nullptr);
  }
  HWND main;
  HWND dialog;
};

TEST_F(ModalLoopTest, TheOwnerPaintsAndTicksWhileItsInputIsDropped) {
  BackendWindow mainWindow = GetBackendWindow(main);
  SetTimer(main, 2, 100, nullptr);
  SetTimer(dialog, 9, 1000, nullptr);
  Log({WM_PAINT, WM_TIMER, WM_LBUTTONDOWN, WM_KEYDOWN, WM_CLOSE, WM_ENABLE, WM_DESTROY});
  int mainTicks = 0;
  onMessage = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_TIMER) return std::nullopt;
    if (hwnd == main && ++mainTicks == 2) {
      // Input for the owner arrives while the dialog is up.
      headless->Click(mainWindow, POINT{50, 50});
      headless->TypeKey(mainWindow, VK_F2);
      headless->RequestClose(mainWindow);
      InvalidateRect(main, nullptr, TRUE);
    }
    if (hwnd == dialog && wParam == 9) {
      EndDialog(dialog, 7);
      messageLog.push_back("ended");
      EXPECT_TRUE(IsWindow(dialog)) << "the end waits for the message to return";
      EXPECT_FALSE(IsWindowEnabled(main));
    }
    return 0;
  };
  messageLog.clear();
  EXPECT_EQ(detail::RunModalLoop(dialog, main), 7);
  EXPECT_GE(mainTicks, 9);
  EXPECT_THAT(messageLog, Contains("main WM_PAINT"));
  EXPECT_THAT(messageLog, Not(Contains("main WM_LBUTTONDOWN")));
  EXPECT_THAT(messageLog, Not(Contains("main WM_KEYDOWN")));
  EXPECT_THAT(messageLog, Not(Contains("main WM_CLOSE")));
  // The owner is enabled before the dialog goes, then has the focus.
  std::vector<std::string> tail(messageLog.end() - 3, messageLog.end());
  EXPECT_THAT(tail, ElementsAre("ended", "main WM_ENABLE", "dialog WM_DESTROY"));
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(GetFocus(), main);

  // The dropped input does not come back later.
  messageLog.clear();
  KillTimer(main, 2);
  Pump();
  EXPECT_THAT(messageLog, ElementsAre());
  EXPECT_TRUE(IsWindow(main));
}

TEST_F(ModalLoopTest, PostedMessagesAreDispatchedInsideAndWmQuitEndsTheLoopAndIsPostedAgain) {
  Log({WM_USER, WM_COMMAND});
  onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == main && message == WM_USER) PostQuitMessage(4);
    return std::nullopt;
  };
  PostMessage(main, WM_COMMAND, 211, 0);
  PostMessage(main, WM_USER, 0, 0);
  EXPECT_EQ(detail::RunModalLoop(dialog, main), 0);
  EXPECT_THAT(messageLog, ElementsAre("main WM_COMMAND", "main WM_USER"));
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_TRUE(IsWindowEnabled(main));
  MSG msg;
  ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 4);
}

TEST_F(ModalLoopTest, TheDialogIsActiveWithTheFocusWhileItRuns) {
  std::vector<HWND> seen;
  onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == dialog && message == WM_USER) {
      seen = {GetActiveWindow(), GetFocus()};
      EXPECT_FALSE(EndDialog(main, 1)) << "the owner runs no modal loop";
      EndDialog(dialog, 3);
    }
    return std::nullopt;
  };
  EXPECT_EQ(headless->Window(GetBackendWindow(dialog))->desc.owner, GetBackendWindow(main))
      << "the backend keeps the dialog above its owner";
  PostMessage(dialog, WM_USER, 0, 0);
  EXPECT_EQ(detail::RunModalLoop(dialog, main), 3);
  EXPECT_THAT(seen, ElementsAre(dialog, dialog));
}

TEST_F(ModalLoopTest, TheOwnerDestroyedInsideEndsTheLoop) {
  onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd == dialog && message == WM_USER) DestroyWindow(main);
    return std::nullopt;
  };
  PostMessage(dialog, WM_USER, 0, 0);
  EXPECT_EQ(detail::RunModalLoop(dialog, main), 0);
  EXPECT_FALSE(IsWindow(main));
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(GetActiveWindow(), HWND());
}

// A quit request from the desktop while the dialog runs: the dialog is
// sent WM_CLOSE (a dialog's Cancel) and the loop ends even when the dialog
// refuses; its owner is closed only once the loop has returned to the
// dialog's caller.
class ModalLoopQuitTest : public ModalLoopTest, public ::testing::WithParamInterface<bool> {};

INSTANTIATE_TEST_SUITE_P(Dialogs, ModalLoopQuitTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Cancels" : "Refuses"; });

TEST_P(ModalLoopQuitTest, EndsTheDialogThenClosesTheOwner) {
  const bool cancels = GetParam();
  // Without the request the loop would end only here, a minute later.
  SetTimer(dialog, 9, 60000, nullptr);
  Log({WM_CLOSE, WM_DESTROY});
  onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd != dialog) return std::nullopt;
    if (message == WM_TIMER) EndDialog(dialog, 7);
    if (message == WM_CLOSE && cancels) EndDialog(dialog, IDCANCEL);
    return message == WM_CLOSE ? std::optional<LRESULT>(0) : std::nullopt;
  };
  BackendEvent quit;
  quit.type = BackendEventType::Quit;
  headless->Inject(quit);

  EXPECT_EQ(detail::RunModalLoop(dialog, main), cancels ? IDCANCEL : 0);
  EXPECT_THAT(messageLog, ElementsAre("dialog WM_CLOSE", "dialog WM_DESTROY"));
  EXPECT_TRUE(IsWindow(main));
  Pump();
  EXPECT_THAT(messageLog, ElementsAre("dialog WM_CLOSE", "dialog WM_DESTROY", "main WM_CLOSE", "main WM_DESTROY"));
}

}  // namespace
}  // namespace win::test
