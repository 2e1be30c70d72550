// Line: the end point left out, the nearest pixel per column (or row), wide
// pens, R2_NOT, clipping, scale, and the bounds Line reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/raster/raster.h"
#include "raster_picture.h"

namespace {

using namespace win;
using namespace win::raster;
using namespace raster_picture;

// Draws lines on small in-memory surfaces and checks the pixels left behind. Most tests compare
// the result with a picture written in the source; the inversion, null pen and bounds tests
// compare pixel arrays or scan the surface instead. Whole supplies a clip list of one rectangle
// covering the surface, so clipping matters only where a test passes its own list. Each test
// builds its own surfaces, so none depends on another.
std::vector<RECT> Whole(const Surface& s) { return {RECT{0, 0, s.width, s.height}}; }

// The first field marks a null pen, which draws nothing; width and colour follow.
const Pen kBlackPen{false, 1, kBlack};

TEST(RasterLine, LinesLeaveOutTheirEndPoint) {
  struct Case {
    POINT from, to;
    int width;
    std::string picture;
  };
  // From (0,0) to (5,2) the row is 2x/5 rounded: 0, 0.4, 0.8, 1.2, 1.6 give rows 0, 0, 1, 1, 2.
  // The reverse line shares columns 1 to 4 and differs only in which end is missing. A pen of
  // width 2 at x = 1 takes its extra column on the right, and equal ends draw nothing.
  const Case cases[] = {
      {{1, 1}, {6, 1}, 1, Rows({"........", ".#####..", "........", "........", "........"})},
      {{6, 1}, {1, 1}, 1, Rows({"........", "..#####.", "........", "........", "........"})},
      {{2, 0}, {2, 3}, 1, Rows({"..#.....", "..#.....", "..#.....", "........", "........"})},
      {{0, 0}, {5, 2}, 1, Rows({"##......", "..##....", "....#...", "........", "........"})},
      {{5, 2}, {0, 0}, 1, Rows({".#......", "..##....", "....##..", "........", "........"})},
      {{1, 0}, {3, 5}, 1, Rows({".#......", ".#......", "..#.....", "..#.....", "...#...."})},
      {{0, 0}, {4, 4}, 1, Rows({"#.......", ".#......", "..#.....", "...#....", "........"})},
      {{0, 2}, {7, 2}, 3, Rows({"........", "#######.", "#######.", "#######.", "........"})},
      {{1, 4}, {1, 0}, 2, Rows({"........", ".##.....", ".##.....", ".##.....", ".##....."})},
      {{3, 3}, {3, 3}, 1, Rows({"........", "........", "........", "........", "........"})},
  };
  for (const Case& c : cases) {
    Surface s(8, 5, 1, kWhite);
    Line(s, Whole(s), c.from, c.to, Pen{false, c.width, kBlack}, Rop::CopyPen);
    EXPECT_EQ(Picture(s), c.picture) << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x
                                     << "," << c.to.y << ") width " << c.width;
  }
}

TEST(RasterLine, NullPenDrawsNothing) {
  Surface s = NoiseSurface(8, 5);
  const Surface before = s;
  Line(s, Whole(s), POINT{0, 0}, POINT{7, 4}, Pen{true, 1, kBlack}, Rop::CopyPen);
  EXPECT_EQ(s.pixels, before.pixels);
}

TEST(RasterLine, NotInvertsEachPixelOnceEvenWhenWide) {
  for (int width : {1, 2, 3}) {
    // The same line in CopyPen on white marks which pixels the pen covers, so the inversion is
    // checked without a hand-drawn picture.
    Surface mask(12, 9, 1, kWhite);
    Line(mask, Whole(mask), POINT{1, 1}, POINT{10, 6}, Pen{false, width, kBlack}, Rop::CopyPen);
    Surface s = NoiseSurface(12, 9);
    const Surface before = s;
    Line(s, Whole(s), POINT{1, 1}, POINT{10, 6}, Pen{false, width, kRed}, Rop::Not);
    bool exact = true;
    for (std::size_t i = 0; i < s.pixels.size(); ++i) {
      const bool covered = mask.pixels[i] != kWhite;
      // A pixel inverted twice would return to its old value and fail here. The red pen must leave
      // no trace, as only the old pixel counts.
      exact &= s.pixels[i] == (covered ? before.pixels[i] ^ 0xFFFFFF : before.pixels[i]);
    }
    EXPECT_TRUE(exact) << "width " << width;
    Line(s, Whole(s), POINT{1, 1}, POINT{10, 6}, Pen{false, width, kRed}, Rop::Not);
    EXPECT_EQ(s.pixels, before.pixels) << "width " << width;
  }
}

TEST(RasterLine, AtScaleTwoAOnePixelLineIsTwoPixelsWide) {
  Surface s(4, 3, 2, kWhite);
  Line(s, Whole(s), POINT{0, 1}, POINT{3, 1}, kBlackPen, Rop::CopyPen);
  Line(s, Whole(s), POINT{3, 0}, POINT{3, 3}, kBlackPen, Rop::CopyPen);
  EXPECT_EQ(Picture(s), Rows({
                            "......##",
                            "......##",
                            "########",
                            "########",
                            "......##",
                            "......##",
                        }));
}

TEST(RasterLine, OnlyPixelsInsideTheClipRectanglesChange) {
  Surface s(8, 5, 1, kWhite);
  // The gap at columns 3 and 4 must not shift the slope: column 5 is at 2.5 and lands on row 2,
  // just as column 1 at 0.5 lands on row 0.
  const std::vector<RECT> clip = {{0, 0, 3, 5}, {5, 2, 8, 4}};
  Line(s, clip, POINT{0, 0}, POINT{8, 4}, kBlackPen, Rop::CopyPen);
  Line(s, clip, POINT{7, 0}, POINT{7, 5}, kBlackPen, Rop::CopyPen);
  EXPECT_EQ(Picture(s), Rows({
                            "##......",
                            "..#.....",
                            ".....#.#",
                            "......##",
                            "........",
                        }));
}

TEST(RasterLine, FarEndsCostOnlyTheVisiblePart) {
  Surface s(6, 3, 1, kWhite);
  Line(s, Whole(s), POINT{-2000000000, 1}, POINT{2000000000, 1}, kBlackPen, Rop::CopyPen);
  // The ends lie 4,000,000,000 apart, more than a signed 32-bit int holds. The huge pen covers the
  // whole surface, so the black row turns white and the white rows black.
  Line(s, Whole(s), POINT{2000000000, -2000000000}, POINT{-2000000000, 2000000000},
       Pen{false, 2000000000, kBlack}, Rop::Not);
  EXPECT_EQ(Picture(s), Rows({
                            "######",
                            "......",
                            "######",
                        }));
}

TEST(RasterLine, BoundsHoldEveryPixelDrawn) {
  struct Case {
    POINT from, to;
    int width;
  };
  const Case cases[] = {{{2, 3}, {12, 7}, 1}, {{12, 7}, {2, 3}, 3}, {{5, 1}, {7, 10}, 2},
                        {{9, 9}, {1, 9}, 4},  {{4, 4}, {4, 4}, 1},  {{3, 8}, {11, 0}, 0}};
  for (const Case& c : cases) {
    Surface s(14, 12, 1, kWhite);
    const Pen pen{false, c.width, kBlack};
    Line(s, Whole(s), c.from, c.to, pen, Rop::CopyPen);
    const RECT bounds = LineBounds(c.from, c.to, pen);
    bool inside = true;
    for (int y = 0; y < s.height; ++y) {
      for (int x = 0; x < s.width; ++x) {
        const bool drawn = s.at(x, y) != kWhite;
        // Right and bottom are exclusive. Undrawn pixels pass, so bounds larger than needed are
        // accepted.
        inside &= !drawn || (x >= bounds.left && x < bounds.right && y >= bounds.top && y < bounds.bottom);
      }
    }
    EXPECT_TRUE(inside) << "(" << c.from.x << "," << c.from.y << ") to (" << c.to.x << ","
                        << c.to.y << ")";
  }
}

}  // namespace
