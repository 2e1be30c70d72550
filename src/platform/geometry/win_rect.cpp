// The program's rectangle calls, on top of the layer's own rectangles.
#include "platform/api/win_user.h"
#include "platform/geometry/rect.h"

namespace win {

BOOL PtInRect(const RECT* rect, POINT point) { return rect && geometry::Contains(*rect, point); }

void SetRect(RECT* rect, int left, int top, int right, int bottom) {
  if (rect) *rect = RECT{left, top, right, bottom};
}

void CopyRect(RECT* to, const RECT* from) {
  if (to && from) *to = *from;
}

// Each side moves by dx or dy, so the width changes by twice dx: {10,10,20,20} with 2 and 3
// becomes {8,7,22,23}.
void InflateRect(RECT* rect, int dx, int dy) {
  if (!rect) return;
  *rect = RECT{rect->left - dx, rect->top - dy, rect->right + dx, rect->bottom + dy};
}

void OffsetRect(RECT* rect, int dx, int dy) {
  if (!rect) return;
  *rect = RECT{rect->left + dx, rect->top + dy, rect->right + dx, rect->bottom + dy};
}

BOOL IsRectEmpty(const RECT* rect) { return !rect || geometry::IsEmpty(*rect); }

BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b) {
  // FALSE has two meanings here: after a null argument out keeps its old value, after disjoint
  // rectangles it holds RECT{}.
  if (!out || !a || !b) return FALSE;
  *out = geometry::Intersect(*a, *b);
  return !geometry::IsEmpty(*out);
}

// The union is complete before it is assigned, so out may be the same rectangle as a or b.
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b) {
  if (!out || !a || !b) return FALSE;
  *out = geometry::Union(*a, *b);
  return !geometry::IsEmpty(*out);
}

}  // namespace win
