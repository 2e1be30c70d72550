/*
 * Cuts rectangles to the clip and surface in logical pixels, then multiplies by the scale, so
 * edges land on whole logical pixels. PaintLogicalRect does this for each clip rectangle and
 * passes the device rows to PaintRun.
 */
#include "platform/raster/device_painter.h"

#include <algorithm>
#include <cassert>

namespace win::raster::detail {

namespace {
constexpr Pixel kColourBits = 0x00FFFFFF;
}

RECT ToDevice(const RECT& logical, int scale) {
  return RECT{logical.left * scale, logical.top * scale, logical.right * scale,
              logical.bottom * scale};
}

RECT DeviceClip(const Surface& s, const RECT& logicalClip) {
  return ToDevice(geometry::Intersect(logicalClip, RECT{0, 0, s.width, s.height}), s.scale);
}

RECT ClipBounds(const Surface& s, Clip clip) {
  RECT bounds{};
  for (const RECT& c : clip) bounds = geometry::Union(bounds, geometry::Intersect(c, RECT{0, 0, s.width, s.height}));
  return bounds;
}

void PaintRun(Surface& s, int y, int left, int right, Ink ink) {
  assert(y >= 0 && y < s.deviceHeight() && left >= 0 && right <= s.deviceWidth());
  // Clipping can leave right before left; without this return the invert loop would start past its
  // end and run on.
  if (right <= left) return;
  Pixel* first = s.row(y) + left;
  Pixel* last = s.row(y) + right;
  if (ink.invert) {
    // Flips the low 24 bits, so 0x00102030 becomes 0x00EFDFCF and a second pass restores it.
    for (Pixel* p = first; p != last; ++p) *p ^= kColourBits;
  } else {
    std::fill(first, last, ink.color);
  }
}

void PaintLogicalRect(Surface& s, Clip clip, const RECT& r, Ink ink) {
  for (const RECT& c : clip) {
    RECT part = geometry::Intersect(r, geometry::Intersect(c, RECT{0, 0, s.width, s.height}));
    if (geometry::IsEmpty(part)) continue;
    RECT d = ToDevice(part, s.scale);
    for (int y = d.top; y < d.bottom; ++y) PaintRun(s, y, d.left, d.right, ink);
  }
}

}  // namespace win::raster::detail
