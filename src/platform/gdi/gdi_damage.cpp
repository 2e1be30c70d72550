// From DC coordinates to surface coordinates, and the record of what the
// drawing calls touched, which window code presents.
#include <algorithm>

#include "platform/gdi/gdi_state.h"
#include "platform/geometry/rect.h"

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

void AddDamage(DcTarget& target, const RECT& touched) {
  RECT inside;
  for (const RECT& clip : target.clip) inside = geometry::Union(inside, geometry::Intersect(clip, touched));
  target.damaged = geometry::Union(target.damaged, inside);
}

}  // namespace win::detail
