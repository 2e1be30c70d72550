// The message loop's order (posted, input, paint, timers), WM_QUIT, and
// timers on the virtual clock.
#include <thread>

#include "layer_fixture.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;

// Shared by the loop tests. RunLoop comes back only once WM_QUIT has been retrieved, so a test
// that calls it first installs an onMessage handler that leads to PostQuitMessage.
class MessageLoopTest : public LayerTest {
 protected:
  // Runs the loop as the program does, until WM_QUIT; returns its code.
  int RunLoop() {
    MSG msg;
    // GetMessage returns zero for WM_QUIT and still fills msg, so after the loop msg.wParam is the
    // code that was given to PostQuitMessage.
    while (GetMessage(&msg, HWND(), 0, 0)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    return msg.wParam;
  }
};

TEST_F(MessageLoopTest, SentMessagesRunAtOncePostedOnesInTheLoopInOrder) {
  HWND main = MakeMain();
  Log({WM_USER, WM_USER + 1, WM_COMMAND});
  PostMessage(main, WM_USER, 0, 0);
  PostMessage(main, WM_COMMAND, 211, 0);
  SendMessage(main, WM_USER + 1, 0, 0);
  // SendMessage has already run the window procedure here, while the two posts wait in the queue
  // until Pump.
  EXPECT_THAT(messageLog, ElementsAre("main WM_USER+1"));
  Pump();
  EXPECT_THAT(messageLog, ElementsAre("main WM_USER+1", "main WM_USER", "main WM_COMMAND"));
}

TEST_F(MessageLoopTest, PostedThenInputThenPaintThenTimers) {
  HWND main = MakeMain();
  ShowWindow(main, SW_SHOWNORMAL);
  Pump();
  Log({WM_USER, WM_KEYDOWN, WM_PAINT, WM_TIMER});
  // The four messages are made ready in exactly the reverse of the expected order, so the order
  // seen below cannot come from arrival. The timer's 1 ms has passed after the advance by 5, so it
  // is due before the first peek.
  SetTimer(main, 7, 1, nullptr);
  headless->Advance(5);
  InvalidateRect(main, nullptr, FALSE);
  headless->PressKey(GetBackendWindow(main), 'A');
  PostMessage(main, WM_USER, 0, 0);
  MSG msg;
  std::vector<UINT> order;
  // TranslateMessage is left out, since the character message it can post for the key would come
  // in between. Each message is dispatched because WM_PAINT stays pending until the window has
  // been validated, and would come again ahead of the timer.
  for (int i = 0; i < 4 && PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE); ++i) {
    order.push_back(msg.message);
    DispatchMessage(&msg);
  }
  EXPECT_THAT(order, ElementsAre(WM_USER, WM_KEYDOWN, WM_PAINT, WM_TIMER));
}

TEST_F(MessageLoopTest, PeekWithoutRemovingLeavesTheMessageNext) {
  HWND main = MakeMain();
  ShowWindow(main, SW_SHOWNORMAL);
  Pump();
  headless->PressKey(GetBackendWindow(main), 'B');
  SetTimer(main, 1, 10, nullptr);
  MSG first;
  MSG second;
  ASSERT_TRUE(PeekMessage(&first, HWND(), 0, 0, PM_NOREMOVE));
  ASSERT_TRUE(PeekMessage(&second, HWND(), 0, 0, PM_REMOVE));
  EXPECT_EQ(first.message, WM_KEYDOWN);
  EXPECT_EQ(second.message, WM_KEYDOWN);
  // The peek with PM_REMOVE took the one key press, so a copy left behind by the PM_NOREMOVE peek
  // would show up here.
  EXPECT_FALSE(PeekMessage(&second, HWND(), 0, 0, PM_REMOVE)) << "the timer is not due yet";
}

TEST_F(MessageLoopTest, WmQuitEndsTheLoopWithItsCode) {
  HWND main = MakeMain();
  // WM_USER destroys the window, its WM_DESTROY posts the quit, and the 3 given there is what
  // RunLoop returns.
  onMessage = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_DESTROY) PostQuitMessage(3);
    if (message == WM_USER) DestroyWindow(hwnd);
    return std::nullopt;
  };
  PostMessage(main, WM_USER, 0, 0);
  PostMessage(main, WM_USER + 1, 0, 0);  // for a window gone by then: dropped
  EXPECT_EQ(RunLoop(), 3);
}

TEST_F(MessageLoopTest, AnotherThreadsPostsReachTheLoopUnlessTheirWindowHasGone) {
  HWND main = MakeMain();
  HWND gone = MakeMain("gone");
  Log({WM_USER, WM_USER + 1});
  // The join comes before DestroyWindow, so both posts were made while both windows existed. The
  // one for the window destroyed next was posted first, so the loop has to pass over it to reach
  // the one for main.
  std::thread([&] {
    PostMessage(gone, WM_USER + 1, 0, 0);
    PostMessage(main, WM_USER, 7, 8);
  }).join();
  DestroyWindow(gone);
  onMessage = [](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    if (message == WM_USER) {
      EXPECT_EQ(wParam, 7);
      EXPECT_EQ(lParam, 8);
      PostQuitMessage(0);
    }
    return std::nullopt;
  };
  RunLoop();
  EXPECT_THAT(messageLog, ElementsAre("main WM_USER"));
}

// A replayed run decides when another thread's post arrives: held, the
// post joins the queue only once the test lets it in.
TEST_F(MessageLoopTest, AHeldPostFromAnotherThreadWaitsUntilLetIn) {
  // The layer already runs with its default options from SetUp, and holding posts is an option of
  // Start, so the layer is started anew.
  ShutdownLayer();
  Start(HeadlessOptions{.holdOtherThreadsPosts = true});
  HWND main = MakeMain();
  Log({WM_USER});
  std::thread([&] { PostMessage(main, WM_USER, 0, 0); }).join();
  SetTimer(main, 1, 500, nullptr);
  int ticks = 0;
  onMessage = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    // The first tick shows the loop running on without the held post. The second lets it in, and
    // the final count of 2 shows that it was handled before a third tick.
    if (message == WM_TIMER && ++ticks == 2) headless->LetOtherThreadsPostsIn();
    if (message == WM_USER) PostQuitMessage(0);
    return std::nullopt;
  };
  RunLoop();
  EXPECT_EQ(ticks, 2);
  EXPECT_THAT(messageLog, ElementsAre("main WM_USER"));
}

TEST_F(MessageLoopTest, ALateTimerTicksOnceAndAKilledOneNeverAgain) {
  HWND main = MakeMain();
  Log({WM_TIMER});
  std::uint32_t start = headless->Now();
  SetTimer(main, 2, 4000, nullptr);
  int ticks = 0;
  onMessage = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_TIMER) return std::nullopt;
    EXPECT_EQ(wParam, 2);
    if (++ticks == 3) {
      KillTimer(hwnd, 2);
      PostQuitMessage(0);
    }
    return 0;
  };
  // The program was busy for 10 seconds: one tick, not two.
  headless->Advance(10000);
  RunLoop();
  EXPECT_EQ(ticks, 3);
  // The first tick came at once, the next two 4000 ms apart on the clock.
  std::uint32_t elapsed = headless->Now() - start;
  // The advance of 10000 and two periods of 4000 make 18000. The upper bound leaves 100 ms for
  // small steps of the clock along the way.
  EXPECT_GE(elapsed, 10000u + 8000u);
  EXPECT_LT(elapsed, 10000u + 8100u);
  // Five periods of 4000 ms pass, so a timer that was still set would be due.
  headless->Advance(20000);
  Pump();
  EXPECT_EQ(ticks, 3) << "no tick after KillTimer";
}

TEST_F(MessageLoopTest, SetTimerReplacesTheTimerOfTheSameWindowAndId) {
  HWND main = MakeMain();
  HWND other = MakeMain("other");
  std::vector<std::string> ticks;
  std::uint32_t start = headless->Now();
  onMessage = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_TIMER) return std::nullopt;
    // The time is rounded down to a whole 100 ms, so a tick read at 503 is recorded as 500.
    ticks.push_back(WindowName(hwnd) + " " + std::to_string(wParam) + " at " +
                    std::to_string((headless->Now() - start) / 100 * 100));
    if (ticks.size() == 3) PostQuitMessage(0);
    return 0;
  };
  // Were this timer to survive the next call, the list would begin with "main 1 at 300".
  SetTimer(main, 1, 300, nullptr);
  SetTimer(main, 1, 1000, nullptr);  // replaces the 300 ms one
  SetTimer(other, 1, 500, nullptr);  // same id, another window
  RunLoop();
  EXPECT_THAT(ticks, ElementsAre("other 1 at 500", "main 1 at 1000", "other 1 at 1000"));
}

class MessageLoopWrapTest : public MessageLoopTest {
 protected:
  // The clock starts 0x1000, or 4096, ms before the 32-bit count returns to zero. A 4000 ms timer
  // therefore ticks once before the wrap and then after it.
  void SetUp() override { Start(HeadlessOptions{.startTick = 0xFFFFF000u}); }
};

TEST_F(MessageLoopWrapTest, TimersAndTheTickCountWrapAround) {
  HWND main = MakeMain();
  int ticks = 0;
  onMessage = [&](HWND, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_TIMER && ++ticks == 3) PostQuitMessage(0);
    return std::nullopt;
  };
  DWORD before = GetTickCount();
  SetTimer(main, 2, 4000, nullptr);
  RunLoop();
  DWORD after = GetTickCount();
  EXPECT_LT(after, before) << "the count wrapped";
  // Unsigned subtraction gives the true distance across the wrap: 12000 ms after 0xFFFFF000 the
  // count reads 7904, and the difference is still 12000.
  EXPECT_GE(after - before, 12000u);
  EXPECT_LT(after - before, 12100u);
}

TEST_F(MessageLoopWrapTest, EveryTickReadAdvancesTheClockSoABusyWaitEnds) {
  DWORD start = GetTickCount();
  // The cap on reads turns a clock that stands still into a failed check instead of an endless
  // loop.
  int reads = 0;
  while (GetTickCount() - start < 10 && reads < 100) ++reads;
  EXPECT_LT(reads, 100);
}

}  // namespace
}  // namespace win::test
