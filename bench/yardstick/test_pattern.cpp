/*
 * Draws the picture straight into a Surface's device pixels. PaintTestPattern divides device
 * coordinates by the scale, so each logical pixel from PatternAt fills a scale by scale block.
 */
#include "test_pattern.h"

#include <array>

namespace win {
namespace {

constexpr std::array<COLORREF, 16> kPalette{
    RGB(0, 0, 0),     RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),   RGB(128, 0, 128), RGB(0, 128, 128), RGB(192, 192, 192),
    RGB(128, 128, 128), RGB(255, 0, 0), RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),   RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

// Colour of logical pixel (x, y) in a picture of the given size.
Pixel PatternAt(int x, int y, int width, int height) {
  // Integer division leaves up to two spare rows, which fall to the grey ramp; a height of 200
  // gives bands of 66, 66 and 68.
  const int band = height / 3;
  if (y < band) return PixelFromColor(kPalette[static_cast<std::size_t>(x * 16 / width)]);
  if (y < 2 * band) return (x + y) % 2 == 0 ? 0x000000 : 0xFFFFFF;
  // Dividing by width - 1 makes the last column exactly 255, so the width must be at least 2.
  const int grey = x * 255 / (width - 1);
  return PixelFromColor(RGB(grey, grey, grey));
}

}  // namespace

Surface PaintTestPattern(int width, int height, int scale) {
  Surface surface(width, height, scale);
  for (int y = 0; y < surface.deviceHeight(); ++y) {
    Pixel* row = surface.row(y);
    for (int x = 0; x < surface.deviceWidth(); ++x) row[x] = PatternAt(x / scale, y / scale, width, height);
  }
  return surface;
}

}  // namespace win
