// From DC coordinates to surface coordinates, and the record of what the
// drawing calls touched, which window code presents.
#include <algorithm>

#include "platform/gdi/gdi_state.h"

namespace win::detail {

// The program's coordinates are 16-bit values; holding every input to
// that range keeps the arithmetic below and in the rasteriser in range.
int ClampCoordinate(int v) { return std::clamp(v, -32768, 32767); }

POINT ToSurface(const DeviceContext& dc, POINT p) {
  return POINT{ClampCoordinate(p.x) + dc.target.origin.x, ClampCoordinate(p.y) + dc.target.origin.y};
}

RECT ToSurface(const DeviceContext& dc, const RECT& r) {
  POINT topLeft = ToSurface(dc, POINT{r.left, r.top});
  POINT bottomRight = ToSurface(dc, POINT{r.right, r.bottom});
  return RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

namespace {

RECT Union(const RECT& a, const RECT& b) {
  if (raster::IsEmpty(a)) return b;
  if (raster::IsEmpty(b)) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

}  // namespace

void AddDamage(DcTarget& target, const RECT& touched) {
  RECT inside;
  for (const RECT& clip : target.clip) inside = Union(inside, raster::Intersect(clip, touched));
  target.damaged = Union(target.damaged, inside);
}

}  // namespace win::detail
