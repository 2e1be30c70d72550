// Rectangle, RoundRect and Ellipse: outline and interior, the null pen's
// smaller figure, R2_NOT inverting each pixel once, clipping and scale.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/raster/raster.h"
#include "raster_picture.h"

namespace {

using namespace win;
using namespace win::raster;
using namespace raster_picture;

// The clip is given in logical pixels, so it uses width and height, not the device sizes, and fits
// at any scale.
std::vector<RECT> Whole(const Surface& s) { return {RECT{0, 0, s.width, s.height}}; }

// The first field of a pen or brush marks it as null; a null pen draws no outline and a null brush
// leaves the interior alone.
const Pen kBlackPen{false, 1, kBlack};
const Pen kNullPen{true, 1, kBlack};
const Brush kRedBrush{false, kRed};
const Brush kNullBrush{true, 0};

// Each case draws on a fresh white 7 x 6 surface. The box {1, 1, 6, 5} is 5 x 4 pixels, as right
// and bottom are exclusive. With the null pen only 4 x 3 are filled. A pen of width 2 grows
// inwards and leaves 3 x 2 of the 7 x 6 box for the brush, and one of width 3 leaves nothing of a
// 4 x 3 box.
TEST(RasterFigure, RectangleOutlinesWithThePenAndFillsWithTheBrush) {
  struct Case {
    const char* name;
    RECT r;
    Pen pen;
    Brush brush;
    std::string picture;
  };
  const Case cases[] = {
      {"pen and brush", {1, 1, 6, 5}, kBlackPen, kRedBrush,
       Rows({".......", ".#####.", ".#rrr#.", ".#rrr#.", ".#####.", "......."})},
      {"corners given the other way round", {6, 5, 1, 1}, kBlackPen, kRedBrush,
       Rows({".......", ".#####.", ".#rrr#.", ".#rrr#.", ".#####.", "......."})},
      {"null pen: one pixel smaller right and bottom", {1, 1, 6, 5}, kNullPen, kRedBrush,
       Rows({".......", ".rrrr..", ".rrrr..", ".rrrr..", ".......", "......."})},
      {"null brush: outline only", {1, 1, 6, 5}, kBlackPen, kNullBrush,
       Rows({".......", ".#####.", ".#...#.", ".#...#.", ".#####.", "......."})},
      {"wide pen stays inside", {0, 0, 7, 6}, Pen{false, 2, kBlack}, kRedBrush,
       Rows({"#######", "#######", "##rrr##", "##rrr##", "#######", "#######"})},
      {"pen wider than the figure", {1, 1, 5, 4}, Pen{false, 3, kBlack}, kRedBrush,
       Rows({".......", ".####..", ".####..", ".####..", ".......", "......."})},
      {"width 0 draws as 1", {1, 1, 4, 4}, Pen{false, 0, kBlack}, kRedBrush,
       Rows({".......", ".###...", ".#r#...", ".###...", ".......", "......."})},
  };
  for (const Case& c : cases) {
    Surface s(7, 6, 1, kWhite);
    Rectangle(s, Whole(s), c.r, c.pen, c.brush, Rop::CopyPen);
    EXPECT_EQ(Picture(s), c.picture) << c.name;
  }
}

TEST(RasterFigure, EllipseFitsItsBoxWithAThinOutline) {
  Surface s(10, 10, 1, kWhite);
  Ellipse(s, Whole(s), RECT{0, 0, 10, 10}, kBlackPen, kRedBrush, Rop::CopyPen);
  EXPECT_EQ(Picture(s), Rows({
                            "...####...",
                            ".##rrrr##.",
                            ".#rrrrrr#.",
                            "#rrrrrrrr#",
                            "#rrrrrrrr#",
                            "#rrrrrrrr#",
                            "#rrrrrrrr#",
                            ".#rrrrrr#.",
                            ".##rrrr##.",
                            "...####...",
                        }));

  // A 5 x 3 box is so flat that only three interior pixels remain, all in the middle row.
  Surface flat(7, 4, 1, kWhite);
  Ellipse(flat, Whole(flat), RECT{1, 0, 6, 3}, kBlackPen, kRedBrush, Rop::CopyPen);
  EXPECT_EQ(Picture(flat), Rows({
                               "..###..",
                               ".#rrr#.",
                               "..###..",
                               ".......",
                           }));
}

// Whatever its proportions, an ellipse meets all four sides of its box and
// is symmetric about the box's middle lines.
TEST(RasterFigure, EllipseTouchesEverySideAndIsSymmetric) {
  // Mixes odd and even sides, which have a middle pixel or a middle pair, with very thin shapes
  // and boxes too small to have an interior.
  const SIZE sizes[] = {{1, 1}, {2, 2}, {2, 9}, {9, 2}, {3, 30}, {7, 7}, {10, 6}, {31, 17}, {72, 72}};
  for (const SIZE size : sizes) {
    for (int scale : {1, 2}) {
      // The surface is exactly as large as the box, so the first and last device row and column
      // are the sides the ellipse has to reach.
      Surface s(size.cx, size.cy, scale, kWhite);
      Ellipse(s, Whole(s), RECT{0, 0, size.cx, size.cy}, kBlackPen, kRedBrush, Rop::CopyPen);
      const int w = s.deviceWidth();
      const int h = s.deviceHeight();
      bool top = false, bottom = false, left = false, right = false, symmetric = true;
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          // Outline and interior both count as ink. The symmetry check compares the colours
          // themselves, so the outline must be mirrored too.
          const bool ink = s.row(y)[x] != kWhite;
          top |= ink && y == 0;
          bottom |= ink && y == h - 1;
          left |= ink && x == 0;
          right |= ink && x == w - 1;
          symmetric &= s.row(y)[x] == s.row(y)[w - 1 - x] && s.row(y)[x] == s.row(h - 1 - y)[x];
        }
      }
      EXPECT_TRUE(top && bottom && left && right && symmetric)
          << size.cx << "x" << size.cy << " at scale " << scale;
    }
  }
}

TEST(RasterFigure, AtScaleTwoCurvesUseDevicePixels) {
  // The 5 x 5 ellipse becomes a smooth 10 x 10 one with a two-pixel outline,
  // not the 5 x 5 one blown up, and stays inside its scaled box.
  Surface s(6, 6, 2, kWhite);
  // Right and bottom 5 become device coordinate 10, so the last two of the 12 rows and columns
  // must stay white.
  Ellipse(s, Whole(s), RECT{0, 0, 5, 5}, kBlackPen, kRedBrush, Rop::CopyPen);
  EXPECT_EQ(Picture(s), Rows({
                            "...####.....",
                            ".########...",
                            ".##rrrr##...",
                            "##rrrrrr##..",
                            "##rrrrrr##..",
                            "##rrrrrr##..",
                            "##rrrrrr##..",
                            ".##rrrr##...",
                            ".########...",
                            "...####.....",
                            "............",
                            "............",
                        }));
}

TEST(RasterFigure, RoundRectCornersAreQuarterEllipses) {
  Surface s(12, 8, 1, kWhite);
  // The 6 and 4 are the full width and height of the corner ellipse. Each corner is a quarter of
  // it, 3 x 2 pixels, and at that size only the outermost pixel drops out.
  RoundRect(s, Whole(s), RECT{0, 0, 12, 8}, 6, 4, kBlackPen, kRedBrush, Rop::CopyPen);
  EXPECT_EQ(Picture(s), Rows({
                            ".##########.",
                            "#rrrrrrrrrr#",
                            "#rrrrrrrrrr#",
                            "#rrrrrrrrrr#",
                            "#rrrrrrrrrr#",
                            "#rrrrrrrrrr#",
                            "#rrrrrrrrrr#",
                            ".##########.",
                        }));
}

using Draw = std::function<void(Surface&, const std::vector<RECT>&, const Pen&, const Brush&, Rop)>;

// Hides the differing parameters of the three primitives behind one signature, so the same checks
// can loop over them.
struct Figure {
  const char* name;
  Draw draw;
};

// 11 x 8 pixels, one side odd and one even. On the 14 x 12 surfaces used with it there is a margin
// on every side, where stray pixels would show.
const RECT kBox{1, 2, 12, 10};

const Figure kFigures[] = {
    {"Rectangle",
     [](Surface& s, const std::vector<RECT>& c, const Pen& p, const Brush& b, Rop rop) {
       Rectangle(s, c, kBox, p, b, rop);
     }},
    {"RoundRect",
     [](Surface& s, const std::vector<RECT>& c, const Pen& p, const Brush& b, Rop rop) {
       RoundRect(s, c, kBox, 5, 4, p, b, rop);
     }},
    {"Ellipse",
     [](Surface& s, const std::vector<RECT>& c, const Pen& p, const Brush& b, Rop rop) {
       Ellipse(s, c, kBox, p, b, rop);
     }},
};

// Corner size 0 x 0 must give a plain rectangle, and 40 x 30, larger than the 11 x 8 box, must
// give the inscribed ellipse.
TEST(RasterFigure, RoundRectRunsFromRectangleToEllipse) {
  for (int scale : {1, 2}) {
    // The three copies are made while the first surface is still blank, so all four drawings start
    // from the same white.
    Surface rect(14, 12, scale, kWhite), ellipse = rect, square = rect, round = rect;
    Rectangle(rect, Whole(rect), kBox, kBlackPen, kRedBrush, Rop::CopyPen);
    RoundRect(square, Whole(square), kBox, 0, 0, kBlackPen, kRedBrush, Rop::CopyPen);
    Ellipse(ellipse, Whole(ellipse), kBox, kBlackPen, kRedBrush, Rop::CopyPen);
    RoundRect(round, Whole(round), kBox, 40, 30, kBlackPen, kRedBrush, Rop::CopyPen);
    EXPECT_EQ(Picture(square), Picture(rect)) << "scale " << scale;
    EXPECT_EQ(Picture(round), Picture(ellipse)) << "scale " << scale;
  }
}

// The pixels a figure covers, found by drawing it black on white.
std::vector<bool> Coverage(const Figure& f, int scale, const Pen& pen, const Brush& brush) {
  Surface s(14, 12, scale, kWhite);
  // A null brush is passed on unchanged, so the interior of a hollow figure counts as not covered.
  f.draw(s, Whole(s), pen, brush.null ? brush : Brush{false, kBlack}, Rop::CopyPen);
  std::vector<bool> covered;
  // One entry per device pixel in the order of the surface's pixel array, so an index means the
  // same place in both.
  for (Pixel p : s.pixels) covered.push_back(p != kWhite);
  return covered;
}

// Coverage from a plain drawing says which pixels R2_NOT must flip. A pixel visited twice, for
// instance by outline and interior, would return to its old value and fail the check after the
// first draw.
TEST(RasterFigure, NotInvertsEveryCoveredPixelOnceAndTwiceRestores) {
  const Pen pens[] = {kBlackPen, Pen{false, 2, kBlack}, kNullPen};
  for (const Figure& f : kFigures) {
    for (int scale : {1, 2}) {
      for (const Pen& pen : pens) {
        for (const Brush& brush : {kRedBrush, kNullBrush}) {
          // With both null there is neither outline nor interior to test.
          if (pen.null && brush.null) continue;
          const std::vector<bool> covered = Coverage(f, scale, pen, brush);
          // Has to have the same size and scale as the surface in Coverage, or the indices would
          // not match.
          Surface s = NoiseSurface(14, 12, scale);
          const Surface before = s;
          f.draw(s, Whole(s), pen, brush, Rop::Not);
          bool exact = true;
          for (std::size_t i = 0; i < s.pixels.size(); ++i) {
            // The expected value depends only on the old pixel, not on the pen or brush colour:
            // R2_NOT ignores both.
            exact &= s.pixels[i] == (covered[i] ? before.pixels[i] ^ 0xFFFFFF : before.pixels[i]);
          }
          // The result of the first pass is already held in exact, so the second draw may
          // overwrite the surface before it is reported.
          f.draw(s, Whole(s), pen, brush, Rop::Not);
          EXPECT_TRUE(exact) << f.name << " scale " << scale << " pen width " << pen.width
                             << (pen.null ? " null pen" : "") << (brush.null ? " null brush" : "");
          EXPECT_EQ(s.pixels, before.pixels) << f.name;
        }
      }
    }
  }
}

TEST(RasterFigure, OnlyPixelsInsideTheClipRectanglesChange) {
  // Two separate rectangles with columns 5 and 6 between them; both cut through kBox, so every
  // figure is split.
  const std::vector<RECT> clip = {{0, 0, 5, 6}, {7, 4, 14, 9}};
  for (const Figure& f : kFigures) {
    Surface whole(14, 12, 2, kWhite);
    Surface clipped = whole;
    f.draw(whole, Whole(whole), kBlackPen, kRedBrush, Rop::CopyPen);
    // The clipped figure must equal the unclipped one wherever the clip allows drawing. Its shape
    // still comes from the full box and is not fitted to the clip.
    f.draw(clipped, clip, kBlackPen, kRedBrush, Rop::CopyPen);
    bool exact = true;
    for (int y = 0; y < whole.deviceHeight(); ++y) {
      for (int x = 0; x < whole.deviceWidth(); ++x) {
        bool inside = false;
        for (const RECT& c : clip) {
          // The clip is logical and the loop runs over device pixels, hence the factor 2 for the
          // scale of these surfaces.
          inside |= x >= c.left * 2 && x < c.right * 2 && y >= c.top * 2 && y < c.bottom * 2;
        }
        exact &= clipped.row(y)[x] == (inside ? whole.row(y)[x] : kWhite);
      }
    }
    EXPECT_TRUE(exact) << f.name;
  }
}

TEST(RasterFigure, HugeFiguresAreDrawnWithoutHarm) {
  Surface s(5, 4, 2, kWhite);
  // The box is 4,000,000,000 wide, more than a signed 32-bit integer holds, even before scaling.
  // The surface lies near its centre, so all of it becomes red.
  Ellipse(s, Whole(s), RECT{-2000000000, -2000000000, 2000000000, 2000000000}, kBlackPen,
          kRedBrush, Rop::CopyPen);
  // Adds a huge corner width, a negative corner height and a pen of enormous width. The figure
  // still covers the surface, and each pixel flips exactly once, from red to cyan.
  RoundRect(s, Whole(s), RECT{-2000000000, -5, 2000000000, 2000000000}, 2000000000, -7,
            Pen{false, 2000000000, kBlack}, kRedBrush, Rop::Not);
  EXPECT_EQ(Picture(s), Rows({
                            "cccccccccc",
                            "cccccccccc",
                            "cccccccccc",
                            "cccccccccc",
                            "cccccccccc",
                            "cccccccccc",
                            "cccccccccc",
                            "cccccccccc",
                        }));
}

}  // namespace
