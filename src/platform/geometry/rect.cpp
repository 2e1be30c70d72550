/*
 * Rectangle arithmetic by value; no function changes its arguments. IsEmpty decides what counts as
 * nothing, and Intersect turns every empty outcome into RECT{}, which Subtract tests for and
 * Contains compares against. Ordered serves rectangles whose edges may be swapped, which IsEmpty
 * would report as empty.
 */
#include "platform/geometry/rect.h"

#include <algorithm>

namespace win::geometry {

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

RECT Intersect(const RECT& a, const RECT& b) {
  RECT r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
         std::min(a.bottom, b.bottom)};
  // Disjoint inputs give crossed edges, such as {5,0,3,9}; callers get one fixed value instead.
  return IsEmpty(r) ? RECT{} : r;
}

RECT Union(const RECT& a, const RECT& b) {
  if (IsEmpty(a)) return IsEmpty(b) ? RECT{} : b;
  if (IsEmpty(b)) return a;
  return RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

std::vector<RECT> Subtract(const std::vector<RECT>& from, const RECT& cut) {
  std::vector<RECT> out;
  for (const RECT& r : from) {
    const RECT overlap = Intersect(r, cut);
    if (IsEmpty(overlap)) {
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
    // {0,0,10,10} less {2,3,5,6} gives {0,0,10,3}, {0,6,10,10}, {0,3,2,6} and {5,3,10,6}. Where
    // the cut reaches an edge of r, that piece is empty and is dropped.
    for (const RECT& p : pieces) {
      if (!IsEmpty(p)) out.push_back(p);
    }
  }
  return out;
}

bool Contains(const RECT& r, POINT p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

bool Contains(const RECT& outer, const RECT& inner) {
  return IsEmpty(inner) || Intersect(outer, inner) == inner;
}

RECT Ordered(const RECT& r) {
  return RECT{std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
              std::max(r.top, r.bottom)};
}

}  // namespace win::geometry
