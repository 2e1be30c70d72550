// Inside the rasteriser: writing runs of device pixels, clipped. Every
// primitive ends here, so the inner loops are plain fills and XORs over a
// row, with one decision per run rather than per pixel.
#pragma once

#include "platform/raster/raster.h"

namespace win::raster::detail {

// What a run does to the pixels it covers: set a colour or invert them.
struct Ink {
  bool invert = false;
  Pixel color = 0;
};

constexpr Ink InkFor(Rop rop, Pixel color) {
  return rop == Rop::Not ? Ink{true, 0} : Ink{false, color};
}

// A logical rectangle times the scale.
RECT ToDevice(const RECT& logical, int scale);
// A clip rectangle in device pixels, cut to the surface in case a caller
// passed one that reaches outside it.
RECT DeviceClip(const Surface& s, const RECT& logicalClip);
// Bounding box of all clip rectangles, logical, inside the surface.
RECT ClipBounds(const Surface& s, Clip clip);

// Device row y, columns [left, right): the caller has clipped them.
void PaintRun(Surface& s, int y, int left, int right, Ink ink);
// A logical rectangle, clipped, each logical pixel as s x s device pixels.
void PaintLogicalRect(Surface& s, Clip clip, const RECT& r, Ink ink);

}  // namespace win::raster::detail
