// Static texts and icons.
#include "control_fixture.h"
#include "platform/api/resources.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;

// Checks static controls through their pixels and through which window gets the mouse. Text is
// judged by where its ink starts and what colour it has, icons by the size the control takes and
// by what shows when it is hidden or has no icon.
class StaticTest : public ControlTest {
 protected:
  // The leftmost column where the control shows ink.
  int FirstInkColumn(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    // A control without ink gives its full width.
    int first = r.right;
    for (int y = 0; y < r.bottom; ++y) {
      // The bound shrinks with every find, so later rows are searched only to the left of the best
      // column so far.
      for (int x = 0; x < first; ++x) {
        if (Pixel(control, x, y) != kBackground) first = x;
      }
    }
    return first;
  }
};

TEST_F(StaticTest, TextIsAlignedAsItsStyleSays) {
  HDC dc = GetDC(main);
  int width = LOWORD(GetTextExtent(dc, "Wig", 3));
  ReleaseDC(main, dc);
  // The control is 100 pixels wide. SS_LEFT has to come first, because its ink column is the base
  // for the other two.
  const std::pair<DWORD, int> cases[] = {{SS_LEFT, 0}, {SS_CENTER, (100 - width) / 2}, {SS_RIGHT, 100 - width}};
  int leftInk = 0;
  for (auto [style, offset] : cases) {
    HWND text = MakeControl("static", "Wig", style, RECT{10, 10, 110, 26}, 130);
    Pump();
    int first = FirstInkColumn(text);
    if (style == SS_LEFT) leftInk = first;
    // Ink need not start at the very edge of the text, so the shift against the left-aligned case
    // is compared, which cancels that gap.
    EXPECT_EQ(first - leftInk, offset) << "style " << style;
    // The next control takes the same place, so this one goes and the Pump lets the parent repaint
    // before new pixels are read.
    DestroyWindow(text);
    Pump();
  }
}

TEST_F(StaticTest, TextIsGreyWhileDisabledAndLetsTheMouseThrough) {
  HWND label = MakeControl("static", "Player 2:", SS_LEFT, RECT{10, 10, 110, 26}, 128);
  Pump();
  std::vector<COLORREF> enabled = Pixels(label);
  EXPECT_GT(Count(enabled, kBlack), 0);
  EnableWindow(label, FALSE);
  std::vector<COLORREF> disabled = Pixels(label);
  EXPECT_EQ(Count(disabled, kBlack), 0);
  // Equal counts mean that the caption's black pixels turned grey one for one, with no grey in the
  // enabled picture.
  EXPECT_EQ(Count(disabled, kShadow), Count(enabled, kBlack));
  EnableWindow(label, TRUE);
  EXPECT_EQ(Pixels(label), enabled);

  Log({WM_LBUTTONDOWN});
  Click(label, 2, 2);
  // The click lies over the label, yet main receives it.
  EXPECT_THAT(messageLog, ElementsAre("main WM_LBUTTONDOWN"));
}

TEST_F(StaticTest, AnIconControlTakesTheIconsSizeAndHidingItShowsWhatLiesBeneath) {
  static const Image black = [] {
    Image image;
    image.width = image.height = 32;
    // Alpha 0xFF over zero colour: opaque black.
    image.argb.assign(32 * 32, 0xFF000000);
    return image;
  }();
  RegisterIcon("CONTROLTESTICON", black);
  // The text names the icon. The rectangle asks for 16 by 16, so the 32 by 32 found below comes
  // from the icon, and pixel 31,31 lies outside the size asked for.
  HWND icon = MakeControl("static", "CONTROLTESTICON", SS_ICON, RECT{20, 20, 36, 36}, 108);
  Pump();
  RECT r;
  GetClientRect(icon, &r);
  EXPECT_EQ(r, (RECT{0, 0, 32, 32}));
  EXPECT_EQ(Pixel(icon, 0, 0), kBlack);
  EXPECT_EQ(Pixel(icon, 31, 31), kBlack);

  ShowWindow(icon, SW_HIDE);
  Pump();
  // The parent has to repaint the area the icon covered, or the black would stay.
  EXPECT_EQ(Pixel(icon, 31, 31), kBackground);
  ShowWindow(icon, SW_SHOW);
  Pump();
  EXPECT_EQ(Pixel(icon, 31, 31), kBlack);
}

TEST_F(StaticTest, AnIconControlWithoutAnIconOnlyMarksAPlaceToDrawThrough) {
  HWND mark = MakeControl("static", "", SS_ICON, RECT{40, 40, 40, 40}, 107);
  Pump();
  RECT r;
  GetClientRect(mark, &r);
  EXPECT_TRUE(IsRectEmpty(&r));
  HDC dc = GetDC(mark);
  RECT die{0, 0, 32, 32};
  // The 32 by 32 fill lies wholly outside the empty control and would leave no trace if the DC
  // were clipped to it.
  FillRect(dc, &die, HBRUSH(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(mark, dc);
  EXPECT_EQ(Pixel(mark, 31, 31), kBlack) << "its DC is clipped to the parent, not to itself";
}

}  // namespace
}  // namespace win::test
