// Update regions, erasing, window DCs and their clips, and when drawing
// reaches the screen.
#include "layer_fixture.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Tests fill areas with a brush and read the pixels back. Shown reads what has been presented, not
// what a DC has drawn so far, so when a test looks matters as much as where.
class PaintTest : public LayerTest {
 protected:
  // A shown main window, painted once, with a child at (20, 20)-(40, 40).
  void SetUp() override {
    LayerTest::SetUp();
    main = MakeMain();
    child = MakeChild(main, "child", RECT{20, 20, 40, 40});
    ShowWindow(main, SW_SHOWNORMAL);
    // The first paint is finished here, so no WM_PAINT left from showing the window gets into a
    // test's log.
    UpdateWindow(main);
    Pump();
    red = CreateSolidBrush(kRed);
    blue = CreateSolidBrush(kBlue);
  }
  COLORREF Shown(int x, int y) const { return headless->PixelAt(GetBackendWindow(main), x, y); }
  // The rectangle is in hwnd's own client coordinates, with right and bottom excluded. Outside a
  // paint the ReleaseDC presents the result, so Shown can be read straight after.
  void Fill(HWND hwnd, RECT r, HBRUSH brush) {
    HDC dc = GetDC(hwnd);
    FillRect(dc, &r, brush);
    ReleaseDC(hwnd, dc);
  }

  HWND main;
  HWND child;
  HBRUSH red;
  HBRUSH blue;
};

TEST_F(PaintTest, TheFirstPaintErasesWithTheClassBrush) {
  EXPECT_EQ(Shown(0, 0), kBackground);
  EXPECT_EQ(Shown(100, 100), kBackground);
}

TEST_F(PaintTest, EraseOnlyWhenAnInvalidationAskedForIt) {
  Fill(main, RECT{0, 0, 100, 100}, red);
  Log({WM_ERASEBKGND, WM_PAINT});
  PAINTSTRUCT seen;
  // The handler paints main itself to keep the PAINTSTRUCT for the checks. It draws nothing, so a
  // changed pixel can only come from the erase.
  onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_PAINT || hwnd != main) return std::nullopt;
    BeginPaint(hwnd, &seen);
    EndPaint(hwnd, &seen);
    return 0;
  };
  RECT a{0, 0, 10, 10};
  RECT b{50, 60, 70, 80};
  InvalidateRect(main, &a, FALSE);
  InvalidateRect(main, &b, FALSE);
  UpdateWindow(main);
  EXPECT_THAT(messageLog, ElementsAre("main WM_PAINT"));
  // rcPaint is the box around both invalid rectangles: (0, 0, 10, 10) and (50, 60, 70, 80) give
  // (0, 0, 70, 80).
  EXPECT_EQ(seen.rcPaint, (RECT{0, 0, 70, 80}));
  EXPECT_FALSE(seen.fErase);
  Pump();
  EXPECT_EQ(Shown(5, 5), kRed);

  messageLog.clear();
  InvalidateRect(main, &a, FALSE);
  // One request to erase is enough, even after an invalidation of the same area without one. The
  // erase is logged after WM_PAINT because BeginPaint sends it from inside the handler.
  InvalidateRect(main, &a, TRUE);
  UpdateWindow(main);
  EXPECT_THAT(messageLog, ElementsAre("main WM_PAINT", "main WM_ERASEBKGND"));
  Pump();
  EXPECT_EQ(Shown(5, 5), kBackground);
  // The update region ends at x = 10, so x = 12 keeps the red from the start of the test.
  EXPECT_EQ(Shown(12, 5), kRed) << "the erase is clipped to the update region";
}

TEST_F(PaintTest, TheEraseUsesTheClassBrushAsItIsThen) {
  // The class is changed after its window was made and painted, so a brush remembered from then
  // would give the wrong colour below.
  HBRUSH old = SetClassWord(main, GCW_HBRBACKGROUND, blue);
  EXPECT_EQ(GetClassWord(main, GCW_HBRBACKGROUND), blue);
  EXPECT_NE(old, blue);
  InvalidateRect(main, nullptr, TRUE);
  UpdateWindow(main);
  GdiFlush();
  EXPECT_EQ(Shown(0, 0), kBlue);
}

TEST_F(PaintTest, AWindowDcLeavesItsVisibleChildrenAlone) {
  Fill(child, RECT{0, 0, 20, 20}, blue);
  // The red rectangle runs right over the child's area but leaves it blue. The four points sit on
  // both sides of the child's edges: 20 and 39 are inside, 19 and 40 outside.
  Fill(main, RECT{0, 0, 100, 100}, red);
  EXPECT_EQ(Shown(19, 19), kRed);
  EXPECT_EQ(Shown(20, 20), kBlue);
  EXPECT_EQ(Shown(39, 39), kBlue);
  EXPECT_EQ(Shown(40, 40), kRed);
  // A child's DC keeps to the child's rectangle.
  Fill(child, RECT{-20, -20, 60, 60}, blue);
  EXPECT_EQ(Shown(19, 19), kRed);
  EXPECT_EQ(Shown(40, 30), kRed);
}

TEST_F(PaintTest, TheStandardControlsDrawWithTheirParentsClip) {
  ASSERT_TRUE(AddClass("IconLike", CS_PARENTDC));
  HWND icon = CreateWindow("IconLike", "icon", WS_CHILD | WS_VISIBLE, 60, 60, 0, 0, main, HMENU(5), HINSTANCE(),
                           nullptr);
  Pump();
  Fill(icon, RECT{0, 0, 32, 32}, blue);  // a zero-size control draws its picture
  EXPECT_EQ(Shown(60, 60), kBlue);
  // The picture starts at 60 and is 32 wide, so 91 is its last pixel and 92 is untouched, although
  // the control itself has no size.
  EXPECT_EQ(Shown(91, 91), kBlue);
  EXPECT_EQ(Shown(92, 92), kBackground);
}

TEST_F(PaintTest, HidingOrMovingAChildRepaintsWhatItUncovers) {
  // Blue makes the child's area differ from the background, so the checks can tell whether main
  // repainted it.
  Fill(child, RECT{0, 0, 20, 20}, blue);
  Log({WM_PAINT, WM_ERASEBKGND});
  ShowWindow(child, SW_HIDE);
  Pump();
  EXPECT_THAT(messageLog, ElementsAre("main WM_PAINT", "main WM_ERASEBKGND"));
  EXPECT_EQ(Shown(30, 30), kBackground);

  ShowWindow(child, SW_SHOW);
  Pump();
  Fill(child, RECT{0, 0, 20, 20}, blue);
  MoveWindow(child, 100, 20, 20, 20, TRUE);
  Pump();
  EXPECT_EQ(Shown(30, 30), kBackground);
  RECT moved;
  GetWindowRect(child, &moved);
  POINT origin{};
  ClientToScreen(main, &origin);
  // GetWindowRect answers in screen coordinates, so the screen position of main's client origin is
  // taken off to get the child's x within main.
  EXPECT_EQ(moved.left - origin.x, 100);
}

TEST_F(PaintTest, NothingIsDrawnOnScreenBeforeShowWindow) {
  onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message == WM_CREATE) {
      HDC dc = GetDC(hwnd);
      TEXTMETRIC tm;
      EXPECT_TRUE(GetTextMetrics(dc, &tm));
      EXPECT_EQ(tm.tmHeight, 16) << "the system font is selected";
      RECT all{0, 0, 1000, 1000};
      // The fill would cover the whole client area, and outside a paint ReleaseDC presents it, yet
      // the present count must stay 0 for a hidden window.
      FillRect(dc, &all, red);
      ReleaseDC(hwnd, dc);
    }
    return std::nullopt;
  };
  HWND hidden = MakeMain("hidden");
  Pump();
  const HeadlessWindow* shown = headless->Window(GetBackendWindow(hidden));
  EXPECT_EQ(shown->presentCount, 0u);
  EXPECT_EQ(shown->show, BackendShow::Hidden);
  onMessage = nullptr;
  ShowWindow(hidden, SW_SHOWNORMAL);
  UpdateWindow(hidden);
  // The first paint after showing erases with the class brush, so none of the red drawn during
  // WM_CREATE is left.
  EXPECT_EQ(headless->PixelAt(GetBackendWindow(hidden), 0, 0), kBackground);
}

TEST_F(PaintTest, DrawingReachesTheScreenAtReleaseEndPaintAndGdiFlush) {
  // Outside a paint, ReleaseDC presents at once.
  Fill(main, RECT{0, 0, 10, 10}, red);
  EXPECT_EQ(Shown(0, 0), kRed);

  // GdiFlush shows what a DC still held has drawn.
  HDC held = GetDC(main);
  RECT r{0, 0, 10, 10};
  FillRect(held, &r, blue);
  EXPECT_EQ(Shown(0, 0), kRed);
  GdiFlush();
  EXPECT_EQ(Shown(0, 0), kBlue);
  ReleaseDC(main, held);

  // Inside a paint of the window, a released DC waits for EndPaint.
  onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (message != WM_PAINT || hwnd != main) return std::nullopt;
    PAINTSTRUCT ps;
    BeginPaint(hwnd, &ps);
    // Fill takes and releases a second DC of the window while the paint is open. That release must
    // not present, so the blue from before is still shown on the next line.
    Fill(hwnd, RECT{0, 0, 10, 10}, red);
    EXPECT_EQ(Shown(0, 0), kBlue) << "not before EndPaint";
    EXPECT_EQ(ReleaseDC(hwnd, ps.hdc), 0) << "a paint's DC ends with EndPaint";
    EndPaint(hwnd, &ps);
    EXPECT_EQ(Shown(0, 0), kRed);
    return 0;
  };
  InvalidateRect(main, &r, FALSE);
  // UpdateWindow runs the handler before it returns, so the checks inside have been made by the
  // time of the last one.
  UpdateWindow(main);
  EXPECT_EQ(Shown(0, 0), kRed);
}

TEST_F(PaintTest, AWindowDestroyedWhileItsDcIsOutLeavesADcThatDrawsNothing) {
  HWND popup = CreateWindow("Recorder", "popup", WS_POPUP | WS_VISIBLE, 0, 0, 30, 30, main, HMENU(),
                            HINSTANCE(), nullptr);
  HDC dc = GetDC(popup);
  DestroyWindow(popup);
  RECT r{0, 0, 30, 30};
  FillRect(dc, &r, red);
  // The caller's GetDC and ReleaseDC still pair up after the window has gone: the release reports
  // success.
  EXPECT_EQ(ReleaseDC(popup, dc), 1);
}

class ScaledPaintTest : public LayerTest {
 protected:
  // This replaces the fixture's usual start, since the scale is an option of Start.
  void SetUp() override { Start(HeadlessOptions{.displayScale = 2}); }
};

TEST_F(ScaledPaintTest, AtDisplayScaleTwoEveryLogicalPixelIsFourAndTheApiStaysLogical) {
  HWND main = MakeMain();
  ShowWindow(main, SW_SHOWNORMAL);
  UpdateWindow(main);
  RECT client;
  GetClientRect(main, &client);
  EXPECT_EQ(client, (RECT{0, 0, 198, 129}));
  HDC dc = GetDC(main);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  // One logical pixel at (10, 10) becomes the device pixels 20 and 21 in both directions. The
  // loops scan 19 to 22, so they also check the ring around it for spill.
  RECT r{10, 10, 11, 11};
  FillRect(dc, &r, red);
  ReleaseDC(main, dc);
  DeleteObject(red);
  const Surface& shown = headless->Window(GetBackendWindow(main))->presented;
  // The client width of 198 logical pixels is doubled only in the presented surface.
  EXPECT_EQ(shown.deviceWidth(), 396);
  for (int y = 19; y <= 22; ++y) {
    for (int x = 19; x <= 22; ++x) {
      bool inside = x >= 20 && x < 22 && y >= 20 && y < 22;
      EXPECT_EQ(ColorFromPixel(shown.row(y)[x]), inside ? RGB(255, 0, 0) : kBackground) << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace win::test
