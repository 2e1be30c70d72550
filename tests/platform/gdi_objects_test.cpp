// Pens, brushes and fonts in DCs: selection, deletion, stock objects, stale
// handles; the DC's own state.
#include <gtest/gtest.h>

#include "gdi_test_dc.h"
#include "platform/core/stale_handle.h"
#include "platform/api/win_gdi.h"

namespace {

using namespace win;
using gdi_test::TestDc;

// Exercises the life of GDI objects through small in-memory DCs: selecting hands back the previous
// object, deleting is refused while an object is selected, and stock objects survive any delete. A
// new DC starts with the white brush, black pen and system font, and several tests rely on those
// defaults. Tests that use stale handles switch the assertion off and back on around the calls.
TEST(GdiSelection, ReturnsThePreviousObjectOfTheSameKind) {
  TestDc t(Surface(4, 4));
  HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));
  HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");

  EXPECT_EQ(SelectObject(t.dc, brush), HBRUSH(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(SelectObject(t.dc, pen), HPEN(GetStockObject(BLACK_PEN)));
  EXPECT_EQ(SelectObject(t.dc, font), HFONT(GetStockObject(SYSTEM_FONT)));
  // Through the untyped handle, as a cast of the original's result.
  EXPECT_EQ(SelectObject(t.dc, GetStockObject(NULL_BRUSH)), HGDIOBJ(brush));
  EXPECT_EQ(SelectObject(t.dc, GetStockObject(NULL_PEN)), HGDIOBJ(pen));
  EXPECT_EQ(SelectObject(t.dc, GetStockObject(SYSTEM_FONT)), HGDIOBJ(font));

  // Deleting succeeds only because the stock objects selected above have pushed all three out of
  // the DC.
  EXPECT_EQ(DeleteObject(brush), TRUE);
  EXPECT_EQ(DeleteObject(pen), TRUE);
  EXPECT_EQ(DeleteObject(font), TRUE);
}

// The brush sits in two DCs, so giving it up in the first is not enough; it can be deleted once
// the second is destroyed.
TEST(GdiSelection, DeleteIsRefusedWhileSelectedInAnyDc) {
  TestDc first(Surface(4, 4));
  HDC second = detail::CreateDeviceContext(detail::DcTarget{});
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));

  HBRUSH previous = SelectObject(first.dc, brush);
  SelectObject(second, brush);
  EXPECT_EQ(DeleteObject(brush), FALSE);
  SelectObject(first.dc, previous);
  EXPECT_EQ(DeleteObject(brush), FALSE);  // still in the second DC
  detail::DestroyDeviceContext(second);   // a released DC holds nothing
  EXPECT_EQ(DeleteObject(brush), TRUE);
}

TEST(GdiSelection, GuardSelectsBackWhatItReplaced) {
  TestDc t(Surface(4, 4));
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(200, 0, 0));
  {
    SelectGuard guard(t.dc, pen);
    EXPECT_EQ(DeleteObject(pen), FALSE);
  }
  // SelectObject returns what was selected before, so getting the black pen back proves that the
  // guard restored it on leaving the block.
  EXPECT_EQ(SelectObject(t.dc, GetStockObject(BLACK_PEN)), GetStockObject(BLACK_PEN));
  EXPECT_EQ(DeleteObject(pen), TRUE);
}

TEST(GdiStockObjects, LiveForEver) {
  TestDc t(Surface(4, 4));
  for (int index : {WHITE_BRUSH, LTGRAY_BRUSH, GRAY_BRUSH, DKGRAY_BRUSH, BLACK_BRUSH, NULL_BRUSH,
                    WHITE_PEN, BLACK_PEN, NULL_PEN, SYSTEM_FONT}) {
    HGDIOBJ stock = GetStockObject(index);
    ASSERT_TRUE(stock) << index;
    // Asking twice must give the same handle, as other tests compare stock handles for equality.
    EXPECT_EQ(GetStockObject(index), stock) << index;
    SelectObject(t.dc, stock);
    EXPECT_EQ(DeleteObject(stock), TRUE) << index;  // selected or not
    EXPECT_EQ(DeleteObject(stock), TRUE) << index;
  }
  // Still usable after every delete above.
  SelectObject(t.dc, GetStockObject(BLACK_BRUSH));
  RECT r{0, 0, 4, 4};
  EXPECT_NE(FillRect(t.dc, &r, HBRUSH(GetStockObject(GRAY_BRUSH))), 0);
  // The rectangle's right and bottom edges are exclusive, so (3, 3) is the last pixel that 0, 0,
  // 4, 4 covers.
  EXPECT_EQ(t.surface.at(3, 3), 0x808080u);
}

TEST(GdiStockObjects, UnknownIndexIsNull) {
  for (int index : {-1, 9, 12, 14, 1000}) EXPECT_FALSE(GetStockObject(index)) << index;
}

TEST(GdiObjects, PenStylesOtherThanSolidAndNullMakeNoPen) {
  EXPECT_FALSE(CreatePen(1, 1, RGB(0, 0, 0)));
  EXPECT_FALSE(CreatePen(-3, 1, RGB(0, 0, 0)));
  HPEN null = CreatePen(PS_NULL, 0, RGB(0, 0, 0));
  EXPECT_TRUE(null);
  EXPECT_EQ(DeleteObject(null), TRUE);
}

// The assertion stays on here: a null handle is not a stale one, and the calls simply answer null,
// FALSE or 0.
TEST(GdiObjects, NullHandlesAreHarmless) {
  TestDc t(Surface(4, 4));
  EXPECT_FALSE(SelectObject(t.dc, HGDIOBJ()));
  EXPECT_FALSE(SelectObject(HDC(), GetStockObject(BLACK_PEN)));
  EXPECT_EQ(DeleteObject(HGDIOBJ()), FALSE);
  EXPECT_FALSE(CreateFontIndirect(nullptr));
  EXPECT_EQ(SetTextColor(HDC(), RGB(1, 1, 1)), 0u);
  EXPECT_EQ(MoveTo(HDC(), 1, 1), 0u);
}

// A stale handle is the caller's bug, which debug builds report; with the
// report off, the calls do nothing.
TEST(GdiObjects, StaleHandlesAreNoOps) {
  // The surface starts out white, so any painting by the failed FillRect would show in the pixel
  // check below.
  TestDc t(Surface(4, 4, 1, 0xFFFFFF));
  HBRUSH deleted = CreateSolidBrush(RGB(1, 1, 1));
  DeleteObject(deleted);
  HDC released = detail::CreateDeviceContext(detail::DcTarget{});
  detail::DestroyDeviceContext(released);
  // A brush other than the default is selected, so that the last SelectObject can tell an
  // untouched selection from one reset to white.
  HBRUSH before = SelectObject(t.dc, HBRUSH(GetStockObject(GRAY_BRUSH)));

  detail::SetStaleHandleAsserts(false);
  EXPECT_FALSE(SelectObject(t.dc, deleted));
  EXPECT_EQ(DeleteObject(deleted), FALSE);
  RECT r{0, 0, 4, 4};
  EXPECT_EQ(FillRect(t.dc, &r, deleted), 0);
  EXPECT_EQ(SetBkMode(released, OPAQUE), 0);
  EXPECT_EQ(GetTextExtent(released, "x"), 0u);
  // Switched back on before the remaining checks, which use live handles apart from the lookup of
  // the released DC.
  detail::SetStaleHandleAsserts(true);

  EXPECT_EQ(t.surface.at(0, 0), 0xFFFFFFu);
  EXPECT_EQ(SelectObject(t.dc, before), HBRUSH(GetStockObject(GRAY_BRUSH)));  // untouched
  EXPECT_FALSE(detail::FindDcTarget(released));
}

// Each call checks the value left by the one before, so the order matters. Refused values answer 0
// and change nothing: after mode 77 the next call still returns TRANSPARENT.
TEST(GdiDcState, SettersReturnThePreviousValue) {
  TestDc t(Surface(4, 4));
  EXPECT_EQ(SetTextColor(t.dc, RGB(1, 2, 3)), RGB(0, 0, 0));
  EXPECT_EQ(SetTextColor(t.dc, RGB(4, 5, 6)), RGB(1, 2, 3));
  EXPECT_EQ(SetBkColor(t.dc, RGB(7, 8, 9)), RGB(255, 255, 255));
  EXPECT_EQ(SetBkColor(t.dc, RGB(0, 0, 0)), RGB(7, 8, 9));
  EXPECT_EQ(SetBkMode(t.dc, TRANSPARENT), OPAQUE);
  EXPECT_EQ(SetBkMode(t.dc, 77), 0);  // refused, mode kept
  EXPECT_EQ(SetBkMode(t.dc, OPAQUE), TRANSPARENT);
  EXPECT_EQ(SetROP2(t.dc, R2_NOT), R2_COPYPEN);
  EXPECT_EQ(SetROP2(t.dc, 0), 0);
  EXPECT_EQ(SetROP2(t.dc, R2_COPYPEN), R2_NOT);
}

// The old x goes into the low word and the old y into the high word, so (3, 40) comes back as 3 +
// 40 * 65536 = 2621443. A negative coordinate keeps its 16-bit pattern: -2 becomes 0xFFFE and does
// not spill into y.
TEST(GdiDcState, MoveToPacksThePreviousPositionIntoWords) {
  TestDc t(Surface(4, 4));
  EXPECT_EQ(MoveTo(t.dc, 3, 40), 0u);
  EXPECT_EQ(MoveTo(t.dc, -2, 5), 3u | (40u << 16));
  EXPECT_EQ(MoveTo(t.dc, 0, 0), 0xFFFEu | (5u << 16));
  LineTo(t.dc, 2, 1);  // LineTo moves the position too
  EXPECT_EQ(MoveTo(t.dc, 0, 0), 2u | (1u << 16));
}

// System colours are read without any DC, and the message names the index that differs.
TEST(GdiSysColors, DefaultScheme) {
  struct Case {
    int index;
    COLORREF color;
  };
  const Case cases[] = {
      {COLOR_WINDOW, RGB(255, 255, 255)},       {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
      {COLOR_BTNFACE, RGB(192, 192, 192)},      {COLOR_BTNSHADOW, RGB(128, 128, 128)},
      {COLOR_HIGHLIGHT, RGB(0, 0, 128)},        {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
      {COLOR_GRAYTEXT, RGB(128, 128, 128)},     {COLOR_BTNTEXT, RGB(0, 0, 0)},
      {COLOR_WINDOWFRAME, RGB(0, 0, 0)},        {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
  };
  for (const Case& c : cases) EXPECT_EQ(GetSysColor(c.index), c.color) << c.index;
}

}  // namespace
