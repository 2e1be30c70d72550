// Text through a DC with the real fonts: extents agree with the ink,
// opaque and transparent backgrounds, DrawText's alignment, clipping and
// mnemonics, metrics of the fonts the program makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "gdi_test_dc.h"
#include "platform/api/win_gdi.h"

namespace {

using namespace win;
using gdi_test::TestDc;

// Draws and measures text through a DC and checks the two against each other, so that few expected
// numbers depend on the shapes of the glyphs. Extent unpacks what the measuring call returns,
// InkBounds finds the marks on the surface, and Inside compares the two boxes. Where placement or
// mnemonics matter, the same text is drawn twice in different ways and the surfaces are compared.
// The remaining tests check font metrics, information contexts and refused arguments.
constexpr Pixel kWhite = 0xFFFFFF;
// A Pixel has red in its high byte, unlike the value RGB() makes, where red is the low byte. The
// two must not be mixed when comparing a surface with a text colour.
constexpr Pixel kRed = 0xFF0000;

// The width is in the low word and the height in the high word: 0x00100028 means 40 wide and 16
// high. A refused call returns 0 and so gives an empty size.
SIZE Extent(HDC dc, std::string_view text) {
  DWORD e = GetTextExtent(dc, text);
  return SIZE{LOWORD(e), HIWORD(e)};
}

// Logical pixels whose device pixels differ from `background`, as a
// bounding rectangle.
RECT InkBounds(const Surface& s, Pixel background) {
  // Starting inverted lets the first differing pixel set all four edges. A blank surface keeps
  // this value, so a right edge of 0 means that nothing was drawn.
  RECT ink{s.width, s.height, 0, 0};
  for (int y = 0; y < s.deviceHeight(); ++y) {
    for (int x = 0; x < s.deviceWidth(); ++x) {
      if (s.row(y)[x] == background) continue;
      ink.left = std::min(ink.left, x / s.scale);
      ink.top = std::min(ink.top, y / s.scale);
      // The + 1 makes the right edge exclusive. At scale 2, device x 7 is logical 3, so the edge
      // becomes 4.
      ink.right = std::max(ink.right, x / s.scale + 1);
      ink.bottom = std::max(ink.bottom, y / s.scale + 1);
    }
  }
  return ink;
}

// Just the edges are compared, so the inverted rectangle of a blank surface also counts as inside.
// Callers need a separate check that there is ink.
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

TEST(GdiText, ExtentAgreesWithTheInkAtEveryScale) {
  // A positive height asks for the height of the whole cell, which is what the extent reports.
  HFONT helv = CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, PROOF_QUALITY, 0, "Helv");
  for (HFONT font : {HFONT(GetStockObject(SYSTEM_FONT)), helv}) {
    for (int scale : {1, 2}) {
      for (std::string_view text : {"Three of a kind", "Roll #3", "W", "Game Over"}) {
        TestDc t(Surface(140, 24, scale, kWhite));
        SelectGuard guard(t.dc, font);
        SetBkMode(t.dc, TRANSPARENT);
        TEXTMETRIC tm;
        ASSERT_EQ(GetTextMetrics(t.dc, &tm), TRUE);
        SIZE size = Extent(t.dc, text);
        SIZE point;
        ASSERT_EQ(GetTextExtentPoint(t.dc, text.data(), static_cast<int>(text.size()), &point), TRUE);
        EXPECT_EQ(point, size);
        // The height comes from the font and not from the letters, so "W" is as tall as a text
        // with descenders.
        EXPECT_EQ(size.cy, tm.tmHeight);

        ASSERT_EQ(TextOut(t.dc, 3, 2, text), TRUE);
        RECT ink = InkBounds(t.surface, kWhite);
        EXPECT_TRUE(Inside(ink, RECT{3, 2, 3 + size.cx, 2 + size.cy})) << text << " at scale " << scale;
        // The last glyph's ink ends near the advance the extent counts.
        EXPECT_GE(ink.right, 3 + size.cx - 3) << text << " at scale " << scale;
        EXPECT_LE(ink.left, 3 + 2) << text << " at scale " << scale;
        // Damage is the full cell box even though the transparent mode touches just the glyph
        // pixels inside it.
        EXPECT_EQ(t.target().damaged, (RECT{3, 2, 3 + size.cx, 2 + size.cy}));
      }
    }
  }
  DeleteObject(helv);
}

TEST(GdiText, OpaqueFillsTheCellBoxTransparentLeavesIt) {
  TestDc opaque(Surface(60, 20, 1, kRed));
  TestDc transparent(Surface(60, 20, 1, kRed));
  // The other DC keeps the mode it was created with, so this test also pins down that the default
  // is opaque.
  SetBkMode(transparent.dc, TRANSPARENT);
  for (TestDc* t : {&opaque, &transparent}) {
    SetTextColor(t->dc, RGB(0, 0, 0));
    SetBkColor(t->dc, RGB(255, 255, 255));
    TextOut(t->dc, 4, 2, "Ag", 2);
  }
  SIZE size = Extent(opaque.dc, "Ag");
  const RECT box{4, 2, 4 + size.cx, 2 + size.cy};
  int ink = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 60; ++x) {
      bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
      Pixel o = opaque.surface.at(x, y);
      Pixel t = transparent.surface.at(x, y);
      if (!inBox) {
        EXPECT_EQ(o, kRed) << x << "," << y;
        EXPECT_EQ(t, kRed) << x << "," << y;
        continue;
      }
      // Same glyphs; only the background differs.
      EXPECT_EQ(o == 0, t == 0) << x << "," << y;
      // In the opaque box a pixel is either text black or background white. Glyph edges blended
      // between the two would fail here.
      EXPECT_EQ(o, t == 0 ? 0 : kWhite) << x << "," << y;
      ink += o == 0;
    }
  }
  // Two surfaces without any glyph would pass the comparisons above, so the test also needs proof
  // of ink.
  EXPECT_GT(ink, 0);
}

// DrawText through a DC with an origin equals TextOut at the point the
// alignment gives, in a DC without one.
TEST(GdiText, DrawTextPlacesTheLineByItsFormat) {
  const RECT rect{4, 2, 56, 30};
  const POINT origin{3, 1};
  const std::string_view text = "Roll #1";
  struct Case {
    UINT format;
    POINT (*place)(const RECT&, SIZE);
  };
  const Case cases[] = {
      {DT_LEFT | DT_TOP | DT_SINGLELINE, [](const RECT& r, SIZE) { return POINT{r.left, r.top}; }},
      {DT_CENTER | DT_VCENTER | DT_SINGLELINE,
       [](const RECT& r, SIZE s) {
         return POINT{r.left + (r.right - r.left - s.cx) / 2, r.top + (r.bottom - r.top - s.cy) / 2};
       }},
      {DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
       [](const RECT& r, SIZE s) { return POINT{r.right - s.cx, r.top + (r.bottom - r.top - s.cy) / 2}; }},
      {DT_RIGHT | DT_BOTTOM | DT_SINGLELINE,
       [](const RECT& r, SIZE s) { return POINT{r.right - s.cx, r.bottom - s.cy}; }},
      // Vertical placement needs a single line.
      {DT_CENTER | DT_VCENTER,
       [](const RECT& r, SIZE s) { return POINT{r.left + (r.right - r.left - s.cx) / 2, r.top}; }},
  };
  for (const Case& c : cases) {
    TestDc drawn(Surface(64, 36, 1, kWhite), origin, {RECT{0, 0, 64, 36}});
    TestDc expected(Surface(64, 36, 1, kWhite));
    SIZE size = Extent(drawn.dc, text);
    // A length of -1 means the text ends at its terminator, which holds here because the view
    // covers a whole string literal. The return value is the height of the line.
    EXPECT_EQ(DrawText(drawn.dc, text.data(), -1, &rect, c.format), size.cy);
    POINT at = c.place(rect, size);
    // This DC has its origin at (0,0), so the other DC's origin is added by hand. Equal surfaces
    // then show that DrawText applied it exactly once.
    TextOut(expected.dc, at.x + origin.x, at.y + origin.y, text);
    EXPECT_EQ(drawn.surface.pixels, expected.surface.pixels) << "format " << c.format;
  }
}

TEST(GdiText, DrawTextClipsToItsRectangleUnlessAskedNotTo) {
  // The rectangle is 14 pixels wide, too narrow for the text, so an unclipped line has to run out
  // of it.
  const RECT narrow{10, 2, 24, 20};
  for (UINT noClip : {0u, DT_NOCLIP}) {
    TestDc t(Surface(90, 24, 1, kWhite));
    DrawText(t.dc, "Game Over", &narrow, DT_LEFT | DT_SINGLELINE | noClip);
    RECT ink = InkBounds(t.surface, kWhite);
    EXPECT_EQ(Inside(ink, narrow), noClip == 0) << noClip;
    // A blank surface would count as inside the rectangle, so this keeps the clipped case from
    // passing with no text at all.
    EXPECT_GT(ink.right, ink.left);
  }
}

TEST(GdiText, NothingReachesAnExcludedChild) {
  // The window's clip leaves out a child at (20,0)-(30,20).
  TestDc t(Surface(80, 20, 1, kWhite), POINT{0, 0}, {RECT{0, 0, 20, 20}, RECT{30, 0, 80, 20}});
  // The run of wide letters starts left of the gap and is long enough to reach into it, so the
  // clip has to cut it.
  TextOut(t.dc, 2, 2, "MMMMMMMMMM");
  for (int y = 0; y < 20; ++y) {
    for (int x = 20; x < 30; ++x) EXPECT_EQ(t.surface.at(x, y), kWhite) << x << "," << y;
  }
  EXPECT_NE(InkBounds(t.surface, kWhite).right, 0);
}

// The surface is copied out before the DC is destroyed. Position, size and font are the same in
// each call, so two results differ just by text and prefix handling.
Surface Drawn(std::string_view text, UINT format) {
  TestDc t(Surface(60, 20, 1, kWhite));
  RECT r{2, 1, 60, 20};
  DrawText(t.dc, text, &r, format | DT_SINGLELINE);
  return t.surface;
}

TEST(GdiText, AmpersandUnderlinesTheNextCharacter) {
  const Surface plain = Drawn("File", DT_NOPREFIX);
  const Surface marked = Drawn("&File", 0);
  // Measuring draws nothing, so one pixel of surface is enough.
  TestDc measure(Surface(1, 1));
  const int fWidth = Extent(measure.dc, "F").cx;
  int underline = 0;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 60; ++x) {
      if (plain.at(x, y) == marked.at(x, y)) continue;
      // The text starts at x 2, the left edge of Drawn's rectangle. A difference further right
      // would mean that the '&' took up space and moved the letters.
      EXPECT_TRUE(x >= 2 && x < 2 + fWidth) << x << "," << y;  // only under the F
      EXPECT_EQ(marked.at(x, y), 0u);
      ++underline;
    }
  }
  EXPECT_GT(underline, 0);
  // A doubled ampersand shows one '&' and underlines nothing.
  EXPECT_EQ(Drawn("a&&b", 0).pixels, Drawn("a&b", DT_NOPREFIX).pixels);
  // An ampersand with no character after it disappears, without a mark or a gap.
  EXPECT_EQ(Drawn("Fil&", 0).pixels, Drawn("Fil", DT_NOPREFIX).pixels);
  EXPECT_NE(Drawn("&File", DT_NOPREFIX).pixels, plain.pixels);  // the '&' is shown
}

TEST(GdiText, FontsHaveTheMetricsAsked) {
  TestDc t(Surface(1, 1));
  TEXTMETRIC tm;
  GetTextMetrics(t.dc, &tm);  // a fresh DC has the system font
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAveCharWidth, 7);
  EXPECT_EQ(tm.tmExternalLeading, 0);
  EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);

  LOGFONT cell;
  cell.lfHeight = 16;
  cell.lfWeight = FW_BOLD;
  cell.lfQuality = PROOF_QUALITY;
  std::strcpy(cell.lfFaceName, "Helv");
  LOGFONT character = cell;
  // A negative height asks for the character height, without internal leading. That is why the
  // check below subtracts the leading from tmHeight before comparing with 11.
  character.lfHeight = -11;
  character.lfWeight = FW_NORMAL;
  HFONT big = CreateFontIndirect(&cell);
  HFONT small = CreateFontIndirect(&character);
  {
    // The block ends the guard, and with it the selection, before the font is deleted.
    SelectGuard guard(t.dc, big);
    GetTextMetrics(t.dc, &tm);
    EXPECT_EQ(tm.tmHeight, 16);
    EXPECT_EQ(tm.tmWeight, FW_BOLD);
  }
  {
    SelectGuard guard(t.dc, small);
    GetTextMetrics(t.dc, &tm);
    EXPECT_EQ(tm.tmHeight - tm.tmInternalLeading, 11);
    EXPECT_EQ(tm.tmWeight, FW_NORMAL);
  }
  DeleteObject(big);
  DeleteObject(small);
}

TEST(GdiText, InformationContextMeasuresButDrawsNothing) {
  HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  TestDc window(Surface(1, 1));
  TEXTMETRIC icMetrics, windowMetrics;
  GetTextMetrics(ic, &icMetrics);
  GetTextMetrics(window.dc, &windowMetrics);
  EXPECT_EQ(icMetrics.tmHeight, windowMetrics.tmHeight);
  // The packed values are compared whole, so width and height must both agree.
  EXPECT_EQ(GetTextExtent(ic, "Vorrel"), GetTextExtent(window.dc, "Vorrel"));
  EXPECT_EQ(TextOut(ic, 0, 0, "x", 1), FALSE);
  RECT r{0, 0, 50, 50};
  // DrawText still reports the line height here while TextOut fails, so its result does not tell
  // whether anything was drawn.
  EXPECT_EQ(DrawText(ic, "x", 1, &r, DT_SINGLELINE), icMetrics.tmHeight);
  DeleteDC(ic);
}

TEST(GdiText, BadArgumentsAreRefused) {
  TestDc t(Surface(10, 10, 1, kWhite));
  RECT r{0, 0, 10, 10};
  SIZE size;
  EXPECT_EQ(TextOut(t.dc, 0, 0, nullptr, 3), FALSE);
  // TextOut refuses any negative length tried here, while DrawText takes -1 as "up to the
  // terminator" and refuses -2.
  EXPECT_EQ(TextOut(t.dc, 0, 0, "abc", -1), FALSE);
  EXPECT_EQ(DrawText(t.dc, nullptr, -1, &r, 0), 0);
  EXPECT_EQ(DrawText(t.dc, "abc", -2, &r, 0), 0);
  EXPECT_EQ(DrawText(t.dc, "abc", 3, nullptr, 0), 0);
  EXPECT_EQ(GetTextExtent(t.dc, nullptr, 2), 0u);
  EXPECT_EQ(GetTextExtentPoint(t.dc, "abc", 3, nullptr), FALSE);
  EXPECT_EQ(GetTextMetrics(t.dc, nullptr), FALSE);
  EXPECT_EQ(GetTextExtent(HDC(), "abc"), 0u);
  // After all the refused calls the surface must still be blank.
  EXPECT_EQ(InkBounds(t.surface, kWhite).right, 0);
}

}  // namespace
