// DrawImage: transparency, clipping, placement partly off the surface, scale.
#include <gtest/gtest.h>

#include <vector>

#include "platform/raster/raster.h"
#include "raster_picture.h"

namespace {

using namespace win;
using namespace win::raster;
using namespace raster_picture;

std::vector<RECT> Whole(const Surface& s) { return {RECT{0, 0, s.width, s.height}}; }

// Red and blue corners, a black middle, two transparent pixels; the half
// transparent one counts as opaque.
Image TestImage() {
  constexpr std::uint32_t kClear = 0x00FFFFFF;
  Image image;
  image.width = 3;
  image.height = 2;
  // Row by row from the top, alpha in the highest byte. The fifth value is black with alpha 0x80
  // and is expected as full black, not blended to grey.
  image.argb = {0xFFFF0000, 0xFF000000, kClear, kClear, 0x80000000, 0xFF0000FF};
  return image;
}

TEST(RasterImage, TransparentPixelsLeaveTheSurfaceAlone) {
  Surface s(5, 3, 1, kWhite);
  DrawImage(s, Whole(s), POINT{1, 1}, TestImage());
  EXPECT_EQ(Picture(s), Rows({
                            ".....",
                            ".r#..",
                            "..#b.",
                        }));
}

TEST(RasterImage, ClippedAndPartlyOffTheSurface) {
  Surface s(4, 3, 1, kWhite);
  const std::vector<RECT> clip = {{0, 0, 1, 3}, {2, 0, 4, 3}};
  // At x = -1 the image's first column is lost, and its second lands on column 0. The blue pixel
  // would land on column 1, which neither clip rectangle covers.
  DrawImage(s, clip, POINT{-1, 1}, TestImage());
  // Only the image's top row is still on the surface, and its third column falls off the right
  // edge, leaving red and black.
  DrawImage(s, clip, POINT{2, 2}, TestImage());
  EXPECT_EQ(Picture(s), Rows({
                            "....",
                            "#...",
                            "#.r#",
                        }));
}

TEST(RasterImage, AtScaleTwoEachPixelIsTwoByTwo) {
  Surface s(3, 2, 2, kWhite);
  DrawImage(s, Whole(s), POINT{0, 0}, TestImage());
  EXPECT_EQ(Picture(s), Rows({
                            "rr##..",
                            "rr##..",
                            "..##bb",
                            "..##bb",
                        }));
}

TEST(RasterImage, AnImageWithTooFewPixelsDrawsNothing) {
  Image broken = TestImage();
  // Five values are left for 3 x 2 pixels. The image is refused as a whole; the rows or pixels
  // that are present are not drawn either.
  broken.argb.pop_back();
  Surface s(3, 2, 1, kWhite);
  DrawImage(s, Whole(s), POINT{0, 0}, broken);
  // An image without any pixels is accepted and has no effect.
  DrawImage(s, Whole(s), POINT{0, 0}, Image{});
  EXPECT_EQ(Picture(s), Rows({"...", "..."}));
}

}  // namespace
