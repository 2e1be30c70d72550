// Clips as sets of disjoint rectangles.
#include "platform/wm/painting.h"
#include "platform/raster/raster.h"

namespace win::detail {

std::vector<RECT> SubtractRect(const std::vector<RECT>& from, const RECT& cut) {
  std::vector<RECT> out;
  for (const RECT& r : from) {
    RECT overlap = raster::Intersect(r, cut);
    if (raster::IsEmpty(overlap)) {
      out.push_back(r);
      continue;
    }
    // Bands above and below the overlap, then its left and right sides.
    const RECT pieces[] = {
        {r.left, r.top, r.right, overlap.top},
        {r.left, overlap.bottom, r.right, r.bottom},
        {r.left, overlap.top, overlap.left, overlap.bottom},
        {overlap.right, overlap.top, r.right, overlap.bottom},
    };
    for (const RECT& p : pieces) {
      if (!raster::IsEmpty(p)) out.push_back(p);
    }
  }
  return out;
}

}  // namespace win::detail
