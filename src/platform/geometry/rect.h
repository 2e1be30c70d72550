// Rectangles, half-open: the right and bottom edges lie outside. Every
// part of the layer that clips, unions or hit-tests uses these.
#pragma once

#include <vector>

#include "platform/api/win_types.h"

namespace win::geometry {

// Empty when it has no pixel: a zero or negative width or height.
bool IsEmpty(const RECT& r);
// The common part, or RECT{} when there is none.
RECT Intersect(const RECT& a, const RECT& b);
// The smallest rectangle holding both; an empty one adds nothing, and two
// empty ones give RECT{}.
RECT Union(const RECT& a, const RECT& b);
// Disjoint rectangles covering what of `from` lies outside `cut`.
std::vector<RECT> Subtract(const std::vector<RECT>& from, const RECT& cut);
bool Contains(const RECT& r, POINT p);
// Every pixel of `inner` lies in `outer`; an empty `inner` always does.
bool Contains(const RECT& outer, const RECT& inner);
// r with left <= right and top <= bottom.
RECT Ordered(const RECT& r);

}  // namespace win::geometry
