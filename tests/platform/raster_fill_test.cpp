// FillRect, InvertRect and FrameRect, pixel by pixel.
#include <gtest/gtest.h>

#include <vector>

#include "platform/raster/raster.h"
#include "raster_picture.h"

namespace {

using namespace win;
using namespace win::raster;
using namespace raster_picture;

std::vector<RECT> Whole(const Surface& s) { return {RECT{0, 0, s.width, s.height}}; }

// Columns 1 to 3 and rows 1 to 2 are filled: right 4 and bottom 3 are exclusive.
TEST(RasterFill, FillRectLeavesOutRightColumnAndBottomRow) {
  Surface s(6, 4, 1, kWhite);
  FillRect(s, Whole(s), RECT{1, 1, 4, 3}, kBlack);
  EXPECT_EQ(Picture(s), Rows({
                            "......",
                            ".###..",
                            ".###..",
                            "......",
                        }));
}

TEST(RasterFill, EmptyOrInvertedRectanglesTouchNothing) {
  // In order: no width, no height, left and right swapped, top and bottom swapped, both swapped.
  // Unlike Rectangle, these three functions do not put swapped corners right. In the last case
  // width and height are both negative, so their product alone would look like a valid area.
  const RECT cases[] = {{2, 1, 2, 3}, {1, 2, 4, 2}, {4, 1, 1, 3}, {1, 3, 4, 1}, {4, 3, 1, 1}};
  for (const RECT& r : cases) {
    Surface s = NoiseSurface(6, 4);
    const Surface before = s;
    FillRect(s, Whole(s), r, kBlack);
    InvertRect(s, Whole(s), r);
    FrameRect(s, Whole(s), r, kBlack);
    EXPECT_EQ(s.pixels, before.pixels) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
  }
}

TEST(RasterFill, OnlyPixelsInsideTheClipRectanglesChange) {
  Surface s(7, 5, 1, kWhite);
  // The fill meets the first clip rectangle only in pixel (1, 1) and the second in all of its 3 x
  // 3 pixels. Column 2, between the two, stays white.
  const std::vector<RECT> clip = {{0, 0, 2, 2}, {3, 1, 6, 4}};
  FillRect(s, clip, RECT{1, 1, 7, 5}, kBlack);
  EXPECT_EQ(Picture(s), Rows({
                            ".......",
                            ".#.###.",
                            "...###.",
                            "...###.",
                            ".......",
                        }));
}

TEST(RasterFill, ClipReachingOutsideTheSurfaceIsCutToIt) {
  Surface s(3, 2, 1, kWhite);
  const std::vector<RECT> clip = {{-5, -5, 50, 50}};
  // Fill and clip both reach past the surface; what they share with it is the bottom row.
  FillRect(s, clip, RECT{-10, 1, 10, 10}, kBlack);
  EXPECT_EQ(Picture(s), Rows({"...", "###"}));
}

TEST(RasterFill, InvertRectFlipsColourBitsAndTwiceRestores) {
  Surface s = SurfaceOf({
      "r..b",
      "r#.b",
  });
  // Stops before column 3, so the blue there must survive. Red turns to cyan, and white and black
  // change places.
  InvertRect(s, Whole(s), RECT{0, 0, 3, 2});
  EXPECT_EQ(Picture(s), Rows({
                            "c##b",
                            "c.#b",
                        }));

  Surface noise = NoiseSurface(9, 7, 2);
  const Surface before = noise;
  // The two rectangles do not overlap, so each call flips a pixel at most once.
  const std::vector<RECT> clip = {{0, 0, 4, 7}, {5, 2, 9, 6}};
  InvertRect(noise, clip, RECT{1, 1, 8, 6});
  InvertRect(noise, clip, RECT{1, 1, 8, 6});
  EXPECT_EQ(noise.pixels, before.pixels);
}

TEST(RasterFill, FrameRectIsOneLogicalPixelInside) {
  Surface s(6, 5, 1, kWhite);
  // The frame lies within the 4 x 4 rectangle and leaves its 2 x 2 middle untouched.
  FrameRect(s, Whole(s), RECT{1, 1, 5, 5}, kBlack);
  EXPECT_EQ(Picture(s), Rows({
                            "......",
                            ".####.",
                            ".#..#.",
                            ".#..#.",
                            ".####.",
                        }));
}

TEST(RasterFill, AtScaleTwoEachLogicalPixelIsTwoByTwo) {
  Surface s(4, 3, 2, kWhite);
  FrameRect(s, Whole(s), RECT{0, 0, 3, 3}, kBlack);
  FillRect(s, Whole(s), RECT{1, 1, 2, 2}, kRed);
  // Runs last because it works on what is already there: logical pixel (2, 0) of the frame turns
  // white, and the white one to its right turns black.
  InvertRect(s, Whole(s), RECT{2, 0, 4, 1});
  EXPECT_EQ(Picture(s), Rows({
                            "####..##",
                            "####..##",
                            "##rr##..",
                            "##rr##..",
                            "######..",
                            "######..",
                        }));
}

}  // namespace
