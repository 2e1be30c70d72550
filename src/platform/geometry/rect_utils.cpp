// The rectangle helpers; right and bottom edges lie outside.
#include <algorithm>

#include "platform/raster/raster.h"
#include "platform/api/win_user.h"

namespace win {

// A null rect holds no point. {0,0,10,10} holds (0,0) but not (10,5).
BOOL PtInRect(const RECT* rect, POINT point) {
  return rect && point.x >= rect->left && point.x < rect->right && point.y >= rect->top &&
         point.y < rect->bottom;
}

void SetRect(RECT* rect, int left, int top, int right, int bottom) {
  if (rect) *rect = RECT{left, top, right, bottom};
}

void CopyRect(RECT* to, const RECT* from) {
  if (to && from) *to = *from;
}

// Negative amounts shrink, and nothing stops the edges from crossing: {0,0,10,10} with -6 and -6
// becomes {6,6,4,4}, which has no pixels left.
void InflateRect(RECT* rect, int dx, int dy) {
  if (!rect) return;
  *rect = RECT{rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
}

void OffsetRect(RECT* rect, int dx, int dy) {
  if (!rect) return;
  *rect = RECT{rect->left + dx, rect->top + dy, rect->right + dx, rect->bottom + dy};
}

BOOL IsRectEmpty(const RECT* rect) { return !rect || raster::IsEmpty(*rect); }

BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b) {
  // A null argument leaves out untouched, while rectangles that do not meet still overwrite it.
  if (!out || !a || !b) return FALSE;
  *out = raster::Intersect(*a, *b);
  return !raster::IsEmpty(*out);
}

BOOL UnionRect(RECT* out, const RECT* a, const RECT* b) {
  if (!out || !a || !b) return FALSE;
  // An empty rectangle must not stretch the result: {0,0,0,0} with {5,5,9,9} gives {5,5,9,9}, not
  // {0,0,9,9}.
  if (raster::IsEmpty(*a)) {
    *out = raster::IsEmpty(*b) ? RECT{} : *b;
  } else if (raster::IsEmpty(*b)) {
    *out = *a;
  } else {
    *out = RECT{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
                std::max(a->bottom, b->bottom)};
  }
  return !raster::IsEmpty(*out);
}

}  // namespace win
