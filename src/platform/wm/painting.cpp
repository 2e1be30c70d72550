// Update regions and the paint cycle: InvalidateRect, ValidateRect,
// UpdateWindow, BeginPaint and EndPaint. An update region is kept as its
// bounding rectangle.
#include "platform/wm/painting.h"

#include <algorithm>

#include "platform/gdi/device_context.h"
#include "platform/core/layer_state.h"
#include "platform/geometry/rect.h"

namespace win {

namespace detail {

namespace {

bool NeedsPaint(const Window& w) { return !geometry::IsEmpty(w.update) || w.frameDirty; }

// A hidden window ends the search of its whole subtree, so its children keep their update regions
// until it is shown.
HWND FindInTree(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  if (!w->visibleFlag()) return HWND();
  if (NeedsPaint(*w)) return hwnd;
  for (HWND child : w->children) {
    if (HWND found = FindInTree(child)) return found;
  }
  return HWND();
}

}  // namespace

HWND FindWindowToPaint() {
  for (HWND top : Layer().topLevels) {
    if (HWND found = FindInTree(top)) return found;
  }
  return HWND();
}

}  // namespace detail

void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase) {
  if (!hwnd) {
    for (HWND top : detail::Layer().topLevels) InvalidateRect(top, nullptr, erase);
    return;
  }
  detail::Window* w = detail::WindowRecord(hwnd, "InvalidateRect");
  if (!w) return;
  RECT client{0, 0, w->clientWidth(), w->clientHeight()};
  RECT r = rect ? geometry::Intersect(*rect, client) : client;
  if (geometry::IsEmpty(r)) return;
  // The union also covers what lies between: (0, 0, 10, 10) and (90, 90, 100, 100) become (0, 0,
  // 100, 100). A request to erase stays set until the region is painted or validated.
  w->update = geometry::Union(w->update, r);
  w->eraseBackground = w->eraseBackground || erase;
  // Children lie on top of what was invalidated: they paint again too.
  for (HWND child : w->children) {
    detail::Window* c = detail::LookupWindow(child);
    RECT covered = geometry::Intersect(r, c->rect);
    if (!c->visibleFlag() || geometry::IsEmpty(covered)) continue;
    RECT inner = covered;
    // Goes from the parent's client coordinates to the child's: with the child at 50 and a frame
    // of 4, a left edge of 60 becomes 6. If only the frame was hit, the recursive call clips the
    // rectangle to nothing and just frameDirty remains.
    OffsetRect(&inner, -(c->rect.left + c->frame.left), -(c->rect.top + c->frame.top));
    if (c->hasLayerFrame()) c->frameDirty = true;
    InvalidateRect(child, &inner, erase);
  }
}

void ValidateRect(HWND hwnd, const RECT* rect) {
  detail::Window* w = detail::WindowRecord(hwnd, "ValidateRect");
  if (!w) return;
  // A bounding rectangle cannot lose only a part of itself.
  if (rect && !geometry::Contains(*rect, w->update)) return;
  w->update = RECT{};
  // frameDirty is left alone, so a validated window can still be due for a frame paint.
  w->eraseBackground = false;
}

void UpdateWindow(HWND hwnd) {
  detail::Window* w = detail::WindowRecord(hwnd, "UpdateWindow");
  if (!w || !detail::IsShowing(hwnd)) return;
  if (!geometry::IsEmpty(w->update) || w->frameDirty) SendMessage(hwnd, WM_PAINT, 0, 0);
}

HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint) {
  detail::Window* w = detail::WindowRecord(hwnd, "BeginPaint");
  if (!w || !paint) return HDC();
  if (w->frameDirty) {
    w->frameDirty = false;
    SendMessage(hwnd, WM_NCPAINT, 1, 0);
    // The WM_NCPAINT handler may have destroyed the window, so the old pointer must not be used.
    w = detail::LookupWindow(hwnd);
    if (!w) return HDC();
  }
  RECT update = w->update;
  bool erase = w->eraseBackground;
  // Cleared before the erase message and the program's drawing, so that whatever is invalidated
  // during the paint is kept for the next one.
  w->update = RECT{};
  w->eraseBackground = false;

  POINT origin = detail::ClientOriginInSurface(hwnd);
  RECT updateInSurface = update;
  OffsetRect(&updateInSurface, origin.x, origin.y);
  std::vector<RECT> clip;
  for (const RECT& r : detail::VisibleRegion(hwnd)) {
    RECT part = geometry::Intersect(r, updateInSurface);
    if (!geometry::IsEmpty(part)) clip.push_back(part);
  }
  HDC dc = detail::MakeWindowDc(hwnd, origin, std::move(clip));
  // Must come before WM_ERASEBKGND: EraseBackground finds the DC in this list by the low word of
  // its handle.
  w->openPaintDcs.push_back(dc);
  *paint = PAINTSTRUCT{dc, FALSE, update};
  if (erase) paint->fErase = SendMessage(hwnd, WM_ERASEBKGND, LOWORD(dc.value), 0) == 0;
  return dc;
}

void EndPaint(HWND hwnd, const PAINTSTRUCT* paint) {
  if (!paint) return;
  HDC dc = paint->hdc;
  detail::Window* w = detail::LookupWindow(hwnd);
  detail::Window* top = detail::LookupWindow(detail::TopLevelOf(hwnd));
  if (w) std::erase(w->openPaintDcs, dc);
  if (top) {
    // The damage is recorded in the DC, so it has to be collected before the DC is destroyed.
    detail::CollectDcDamage(dc);
    std::erase(top->surfaceDcs, dc);
  }
  if (detail::FindDcTarget(dc)) detail::DestroyDeviceContext(dc);
  // With nested paints the surface is presented only once the window's last paint DC is closed.
  if (top && w->openPaintDcs.empty()) detail::PresentWindow(*top);
}

}  // namespace win
