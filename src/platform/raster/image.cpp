/*
 * Copies an image to the surface, one clip rectangle at a time, turning each source pixel into a
 * scale by scale block. The visible columns and rows are worked out first, so the inner loops need
 * no bounds checks.
 */
#include <algorithm>

#include "platform/raster/device_painter.h"

namespace win::raster {

void DrawImage(Surface& s, Clip clip, POINT at, const Image& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.argb.size() < static_cast<std::size_t>(image.width) * image.height) {
    return;
  }
  // In long long: a placement far off the surface must not overflow.
  const long long left = at.x;
  const long long top = at.y;
  for (const RECT& c : clip) {
    const RECT lc = geometry::Intersect(c, RECT{0, 0, s.width, s.height});
    if (geometry::IsEmpty(lc)) continue;
    const int scale = s.scale;
    // The image's columns and rows that meet this clip rectangle.
    const long long colFirst = std::max(0LL, lc.left - left);
    // An image 10 wide at x = -3, clipped to 0..5, gives columns 3 up to but not including 8.
    const long long colEnd = std::min<long long>(image.width, lc.right - left);
    const long long rowFirst = std::max(0LL, lc.top - top);
    const long long rowEnd = std::min<long long>(image.height, lc.bottom - top);
    for (long long row = rowFirst; row < rowEnd; ++row) {
      const std::uint32_t* source = image.argb.data() + row * image.width;
      for (int sub = 0; sub < scale; ++sub) {
        Pixel* target = s.row(static_cast<int>((top + row) * scale + sub));
        for (long long col = colFirst; col < colEnd; ++col) {
          const std::uint32_t argb = source[col];
          // Alpha only switches a pixel on or off: zero skips it, anything else writes the full
          // colour unblended.
          if ((argb >> 24) == 0) continue;
          Pixel* p = target + (left + col) * scale;
          std::fill(p, p + scale, static_cast<Pixel>(argb & 0x00FFFFFF));
        }
      }
    }
  }
}

}  // namespace win::raster
