// Shapes through a DC: origin and clip applied, pen, brush and raster
// operation used, damage recorded. Every pixel is compared.
#include <gtest/gtest.h>

#include <functional>

#include "gdi_test_dc.h"
#include "platform/api/win_gdi.h"
#include "raster_picture.h"

namespace {

using namespace win;
using gdi_test::TestDc;
using raster_picture::Picture;
using raster_picture::Rows;

// Draws shapes through a DC whose origin and clip imitate a window partly covered by a child, then
// compares the surface pixel by pixel. This helper gives the tests a white 8x6 surface, or one
// filled with noise, on which DC point (0,0) is surface (1,1). Fixed pictures check the pen, the
// brush and the edges, while noise surfaces check inversion, where a predicted picture would hide
// the old pixel values. The other tests cover refused arguments, scaling, the damage rectangle in
// the DC's target, which grows until it is reset, and information contexts. GDI objects shared
// between cases must outlive the DCs that select them.
TestDc WindowWithChild(Surface s = Surface(8, 6, 1, raster_picture::kWhite)) {
  return gdi_test::WindowWithChild(std::move(s));
}

// The picture is taken of the whole surface, not just the window, so a stray pixel in the
// one-pixel border around the window also fails the case.
struct ShapeCase {
  const char* name;
  std::function<void(HDC)> draw;
  std::string expected;
};

TEST(GdiShapes, DrawInDcCoordinatesInsideTheClip) {
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
  HPEN redPen = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
  // The draw callback runs inside the lambda because the pen and brush stay selected just while
  // the two guards are in scope.
  auto withRedPenBlueBrush = [&](HDC dc, const std::function<void()>& draw) {
    SelectGuard pen(dc, redPen);
    SelectGuard brush(dc, blue);
    draw();
  };
  const ShapeCase cases[] = {
      {"FillRect beyond the window",
       [](HDC dc) {
         // After the origin is added this is (-2,-2)-(21,21), so the clip alone shapes the result:
         // four columns on surface rows 1 and 2, six on rows 3 and 4.
         RECT r{-3, -3, 20, 20};
         FillRect(dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
       },
       Rows({"........", ".####...", ".####...", ".######.", ".######.", "........"})},
      {"FillRect with a system colour index + 1",
       [](HDC dc) {
         RECT r{0, 0, 2, 2};
         // This brush is a small integer cast to a handle, not a created object. The + 1 keeps
         // colour index 0 apart from a null handle.
         FillRect(dc, &r, HBRUSH(std::uint32_t(COLOR_WINDOWTEXT + 1)));
       },
       Rows({"........", ".##.....", ".##.....", "........", "........", "........"})},
      {"FrameRect around the window",
       [&](HDC dc) {
         // The frame lies on surface (1,1)-(7,5). The child hides the right part of the top edge
         // and the upper part of the right edge, and no new edge is drawn along the child.
         RECT r{0, 0, 6, 4};
         FrameRect(dc, &r, red);
       },
       Rows({"........", ".rrrr...", ".r......", ".r....r.", ".rrrrrr.", "........"})},
      {"Rectangle under the child",
       [&](HDC dc) { withRedPenBlueBrush(dc, [&] { Rectangle(dc, 2, 0, 6, 4); }); },
       Rows({"........", "...rr...", "...rb...", "...rbbr.", "...rrrr.", "........"})},
      {"Rectangle given bottom-right first",
       [&](HDC dc) { withRedPenBlueBrush(dc, [&] { Rectangle(dc, 4, 3, 0, 0); }); },
       Rows({"........", ".rrrr...", ".rbbr...", ".rrrr...", "........", "........"})},
      {"Rectangle with the null pen leaves out its last column and row",
       [&](HDC dc) {
         withRedPenBlueBrush(dc, [&] {
           // A third guard replaces the red pen for this one call. It is destroyed before the
           // outer guards, so the selections unwind in reverse order.
           SelectGuard nullPen(dc, GetStockObject(NULL_PEN));
           // With a pen this would cover 3x3 pixels. Without one the fill stops a pixel short on
           // the right and at the bottom, leaving 2x2 at surface (1,1)-(3,3).
           Rectangle(dc, 0, 0, 3, 3);
         });
       },
       Rows({"........", ".bb.....", ".bb.....", "........", "........", "........"})},
      {"Rectangle with the null brush is an outline",
       [&](HDC dc) {
         withRedPenBlueBrush(dc, [&] {
           SelectGuard nullBrush(dc, GetStockObject(NULL_BRUSH));
           // The inside must stay white, which shows that the null brush replaced the blue one
           // rather than painting with a default.
           Rectangle(dc, 0, 0, 4, 4);
         });
       },
       Rows({"........", ".rrrr...", ".r..r...", ".r..r...", ".rrrr...", "........"})},
      {"LineTo leaves out its end point",
       [&](HDC dc) {
         withRedPenBlueBrush(dc, [&] {
           // The current position lives in the DC and each LineTo moves it, so these three calls
           // depend on their order.
           MoveTo(dc, 0, 3);
           LineTo(dc, 5, 3);
           // The line starts at (5,3), the point the previous one left out, and so fills the
           // corner at surface (6,4). It goes on through (6,3); (6,2) is under the child, and the
           // end point (5,0) is not drawn.
           LineTo(dc, 5, 0);
         });
       },
       Rows({"........", "........", "........", "......r.", ".rrrrrr.", "........"})},
  };
  for (const ShapeCase& c : cases) {
    // Each case gets a fresh surface, so no picture contains what an earlier case drew.
    TestDc t = WindowWithChild();
    c.draw(t.dc);
    EXPECT_EQ(Picture(t.surface), c.expected) << c.name;
  }
  // The lambdas in the table hold these handles by reference, so they can be deleted only after
  // the loop has run them.
  DeleteObject(red);
  DeleteObject(blue);
  DeleteObject(redPen);
}

TEST(GdiShapes, EmptyOrInvertedRectanglesAndBadArgumentsDrawNothing) {
  TestDc t = WindowWithChild();
  const std::string before = Picture(t.surface);
  HBRUSH black = HBRUSH(GetStockObject(BLACK_BRUSH));
  // No width, no height, and both axes inverted. These calls refuse the inverted one, whereas
  // Rectangle accepts its corners in either order.
  for (RECT r : {RECT{2, 2, 2, 4}, RECT{2, 2, 4, 2}, RECT{4, 3, 1, 1}}) {
    EXPECT_EQ(FillRect(t.dc, &r, black), 0);
    EXPECT_EQ(FrameRect(t.dc, &r, black), 0);
    EXPECT_EQ(InvertRect(t.dc, &r), 0);
  }
  EXPECT_EQ(Rectangle(t.dc, 2, 2, 2, 4), FALSE);
  EXPECT_EQ(Ellipse(t.dc, 1, 3, 4, 3), FALSE);
  EXPECT_EQ(FillRect(t.dc, nullptr, black), 0);
  RECT all{0, 0, 6, 4};
  EXPECT_EQ(FillRect(HDC(), &all, black), 0);
  EXPECT_EQ(InvertRect(HDC(), &all), 0);
  EXPECT_EQ(Rectangle(HDC(), 0, 0, 6, 4), FALSE);
  EXPECT_EQ(Picture(t.surface), before);
  // A refused call must also leave the damage empty, or window code would present an area that
  // never changed.
  EXPECT_EQ(t.target().damaged, RECT{});
}

// Every pixel of the noise is either exactly as it was or exactly inverted.
std::vector<bool> InvertedPixels(const Surface& before, const Surface& after) {
  std::vector<bool> inverted(before.pixels.size());
  for (std::size_t i = 0; i < before.pixels.size(); ++i) {
    // The exclusive or flips the 24 colour bits and leaves the top byte alone: 0x123456 becomes
    // 0xEDCBA9. A failure here does not stop the loop, so the caller still gets a full mask.
    EXPECT_TRUE(after.pixels[i] == before.pixels[i] || after.pixels[i] == (before.pixels[i] ^ 0xFFFFFF))
        << "pixel " << i;
    inverted[i] = after.pixels[i] != before.pixels[i];
  }
  return inverted;
}

TEST(GdiShapes, NotOperationInvertsOnceAndTwiceRestores) {
  for (int scale : {1, 2}) {
    const Surface noise = raster_picture::NoiseSurface(8, 6, scale);
    const std::function<void(HDC)> figures[] = {
        [](HDC dc) { Rectangle(dc, 0, 0, 6, 4); },
        [](HDC dc) { RoundRect(dc, 0, 0, 6, 4, 3, 3); },
        [](HDC dc) { Ellipse(dc, -1, 0, 6, 4); },
        [](HDC dc) {
          RECT r{0, 0, 6, 4};
          InvertRect(dc, &r);
        },
    };
    for (const auto& figure : figures) {
      TestDc t = WindowWithChild(noise);
      // R2_NOT works from the destination pixel alone, so a grey brush must make no difference to
      // the result.
      SelectGuard brush(t.dc, GetStockObject(GRAY_BRUSH));
      SetROP2(t.dc, R2_NOT);
      figure(t.dc);
      std::vector<bool> inverted = InvertedPixels(noise, t.surface);
      for (int y = 0; y < t.surface.deviceHeight(); ++y) {
        for (int x = 0; x < t.surface.deviceWidth(); ++x) {
          int lx = x / scale, ly = y / scale;
          // These are the two clip rectangles in surface coordinates. At scale 2, device x 9
          // divides down to 4 and so still belongs to the first.
          bool inClip = (lx >= 1 && lx < 5 && ly >= 1 && ly < 5) || (lx >= 5 && lx < 7 && ly >= 3 && ly < 5);
          if (!inClip) {
            // Pixels inside the clip are not judged here, because the rounded figures do not cover
            // their whole box.
            EXPECT_FALSE(inverted[y * t.surface.deviceWidth() + x]) << x << "," << y;
          }
        }
      }
      figure(t.dc);
      EXPECT_EQ(t.surface.pixels, noise.pixels);
    }
  }
}

TEST(GdiShapes, NotRectangleInvertsExactlyItsAreaInsideTheClip) {
  // The rectangle's outline and inside are both inverted: at every scale
  // the inverted pixels are exactly the rectangle within the clip.
  for (int scale : {1, 2}) {
    const Surface noise = raster_picture::NoiseSurface(8, 6, scale);
    TestDc t = WindowWithChild(noise);
    SetROP2(t.dc, R2_NOT);
    Rectangle(t.dc, 2, 0, 6, 4);  // surface (3,1)-(7,5)
    std::vector<bool> inverted = InvertedPixels(noise, t.surface);
    for (int y = 0; y < t.surface.deviceHeight(); ++y) {
      for (int x = 0; x < t.surface.deviceWidth(); ++x) {
        int lx = x / scale, ly = y / scale;
        // The child needs just two comparisons, since the earlier terms already bound the other
        // sides: (5,2) is left out and (5,3) is in. A pixel inverted by both outline and fill
        // would look untouched and fail.
        bool expected = lx >= 3 && lx < 7 && ly >= 1 && ly < 5 && !(lx >= 5 && ly < 3);
        EXPECT_EQ(inverted[y * t.surface.deviceWidth() + x], expected) << x << "," << y;
      }
    }
  }
}

TEST(GdiShapes, ScaleMultipliesEveryCoordinate) {
  // Size, origin and clip are given in logical units. The filled rectangle becomes logical
  // (1,1)-(3,3) with the origin, then device (2,2)-(6,6) at scale 2.
  TestDc t(Surface(4, 3, 2, raster_picture::kWhite), POINT{1, 0}, {RECT{0, 0, 4, 3}});
  RECT r{0, 1, 2, 3};
  FillRect(t.dc, &r, HBRUSH(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(Picture(t.surface), Rows({"........", "........", "..####..", "..####..", "..####..", "..####.."}));
}

TEST(GdiShapes, DamageIsTheBoundingBoxOfWhatWasTouchedInsideTheClip) {
  TestDc t = WindowWithChild();
  HBRUSH black = HBRUSH(GetStockObject(BLACK_BRUSH));
  RECT inChild{4, 0, 6, 2};  // surface (5,1)-(7,3), all inside the child
  FillRect(t.dc, &inChild, black);
  EXPECT_EQ(t.target().damaged, RECT{});

  RECT small{0, 0, 1, 1};
  FillRect(t.dc, &small, black);
  EXPECT_EQ(t.target().damaged, (RECT{1, 1, 2, 2}));
  MoveTo(t.dc, 2, 3);
  LineTo(t.dc, 4, 3);  // touches (3,4)-(5,5); the record may be larger
  const RECT d = t.target().damaged;
  // The union with the first fill must begin at (1,1) and reach at least (5,5). The right edge may
  // go as far as 7, the edge of the clip, but no further.
  EXPECT_TRUE(d.left == 1 && d.top == 1 && d.right >= 5 && d.right <= 7 && d.bottom == 5)
      << d.left << "," << d.top << "," << d.right << "," << d.bottom;

  t.target().damaged = RECT{};  // as window code does once it has presented
  RECT huge{-100, -100, 100, 100};
  InvertRect(t.dc, &huge);
  // One rectangle has to enclose both clip rectangles, so the damage includes the child's corner
  // although no pixel there was changed.
  EXPECT_EQ(t.target().damaged, (RECT{1, 1, 7, 5}));
}

TEST(GdiShapes, InformationContextDrawsNothing) {
  HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  RECT r{0, 0, 4, 4};
  EXPECT_EQ(FillRect(ic, &r, HBRUSH(GetStockObject(BLACK_BRUSH))), 0);
  EXPECT_EQ(Rectangle(ic, 0, 0, 4, 4), FALSE);
  EXPECT_EQ(LineTo(ic, 3, 3), FALSE);
  EXPECT_EQ(DeleteDC(ic), TRUE);
}

}  // namespace
