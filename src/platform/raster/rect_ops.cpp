/*
 * Computes the overlap, emptiness and corner order of rectangles whose right and bottom edges are
 * exclusive.
 */
#include <algorithm>

#include "platform/raster/raster.h"

namespace win::raster {

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Disjoint inputs give crossed edges; every empty overlap becomes one zero rectangle.
  if (IsEmpty(r)) return RECT{};
  return r;
}

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Ordered(const RECT& r) {
  return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
              std::max(r.top, r.bottom)};
}

}  // namespace win::raster
