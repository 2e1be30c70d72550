// A top-level window's pixel buffer. Coordinates given to drawing are
// logical pixels; the buffer holds scale x scale device pixels for each.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/api/win_types.h"

namespace win {

// Device pixels are 0x00RRGGBB, the layout of the backends' surfaces.
using Pixel = std::uint32_t;

constexpr Pixel PixelFromColor(COLORREF c) {
  return (static_cast<Pixel>(GetRValue(c)) << 16) | (static_cast<Pixel>(GetGValue(c)) << 8) |
         static_cast<Pixel>(GetBValue(c));
}
constexpr COLORREF ColorFromPixel(Pixel p) {
  return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

struct Surface {
  int width = 0;   // logical
  int height = 0;  // logical
  int scale = 1;
  std::vector<Pixel> pixels;  // deviceWidth() * deviceHeight(), row-major

  Surface() = default;
  Surface(int w, int h, int s = 1, Pixel fill = 0)
      : width(w), height(h), scale(s), pixels(static_cast<std::size_t>(w * s) * (h * s), fill) {}

  int deviceWidth() const { return width * scale; }
  int deviceHeight() const { return height * scale; }
  Pixel* row(int deviceY) { return pixels.data() + static_cast<std::size_t>(deviceY) * deviceWidth(); }
  const Pixel* row(int deviceY) const {
    return pixels.data() + static_cast<std::size_t>(deviceY) * deviceWidth();
  }
  // The device pixel at the top-left of logical pixel (x, y).
  Pixel at(int x, int y) const { return row(y * scale)[x * scale]; }
};

// A 32x32 (or other size) picture with transparency, in logical pixels:
// icons and cursors. Each entry is 0xAARRGGBB; alpha 0 is transparent.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> argb;
  POINT hotSpot;  // cursors only
};

}  // namespace win
