// Device contexts of windows: where a window may draw in its top-level
// surface, and GetDC, GetWindowDC and ReleaseDC.
#include <algorithm>

#include "platform/gdi/device_context.h"
#include "platform/core/layer_state.h"
#include "platform/wm/painting.h"
#include "platform/geometry/rect.h"

namespace win {

namespace detail {

namespace {

// Works out which rectangles of the top-level surface a window may draw on and ties device
// contexts to them. A rectangle is cut down by each ancestor's client area and the surface bounds,
// then loses the visible children; what is left becomes the clip of a DC. The clip is computed
// once, when the DC is made. MakeWindowDc enters each DC in the top-level window's surfaceDcs, and
// ReleaseDC takes it out again.
RECT InsideAncestors(HWND hwnd, RECT r) {
  for (Window* a = LookupWindow(hwnd); a && a->isChild();) {
    a = LookupWindow(a->parent);
    r = geometry::Intersect(r, ClientRectInSurface(a->self));
  }
  return geometry::Intersect(r, SurfaceBounds(*LookupWindow(TopLevelOf(hwnd))));
}

std::vector<RECT> LessChildren(const Window& w, RECT r) {
  std::vector<RECT> region;
  if (!geometry::IsEmpty(r)) region.push_back(r);
  for (HWND child : w.children) {
    // The child's outer rectangle goes, frame included; a hidden child leaves its area to the
    // parent.
    if (LookupWindow(child)->visibleFlag()) region = geometry::Subtract(region, WindowRectInSurface(child));
  }
  return region;
}

}  // namespace

RECT VisibleWindowArea(HWND hwnd) { return InsideAncestors(hwnd, WindowRectInSurface(hwnd)); }

std::vector<RECT> VisibleRegion(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  if (!w || !IsShowing(hwnd)) return {};
  // Such a child gets its parent's whole visible client area, with no children cut out.
  if (w->isChild() && (w->windowClass->style & CS_PARENTDC)) {
    std::vector<RECT> region;
    RECT r = InsideAncestors(w->parent, ClientRectInSurface(w->parent));
    if (!geometry::IsEmpty(r)) region.push_back(r);
    return region;
  }
  return LessChildren(*w, InsideAncestors(hwnd, ClientRectInSurface(hwnd)));
}

HDC MakeWindowDc(HWND hwnd, POINT origin, std::vector<RECT> clip) {
  Window* top = LookupWindow(TopLevelOf(hwnd));
  // The target points into the top-level record, so it must be disconnected before that record
  // goes.
  HDC dc = CreateDeviceContext(DcTarget{&top->surface, origin, std::move(clip), hwnd, RECT{}});
  top->surfaceDcs.push_back(dc);
  return dc;
}

// The DCs themselves stay alive without a surface, so a late ReleaseDC can still find and destroy
// them.
void DisconnectWindowDcs(Window& top) {
  for (HDC dc : top.surfaceDcs) {
    if (DcTarget* target = FindDcTarget(dc)) {
      target->surface = nullptr;
      target->clip.clear();
    }
  }
  top.surfaceDcs.clear();
}

}  // namespace detail

HDC GetDC(HWND hwnd) {
  if (!hwnd) return detail::CreateDeviceContext(detail::DcTarget{});
  if (!detail::WindowRecord(hwnd, "GetDC")) return HDC();
  return detail::MakeWindowDc(hwnd, detail::ClientOriginInSurface(hwnd), detail::VisibleRegion(hwnd));
}

HDC GetWindowDC(HWND hwnd) {
  detail::Window* w = detail::WindowRecord(hwnd, "GetWindowDC");
  if (!w) return HDC();
  RECT outer = detail::WindowRectInSurface(hwnd);
  std::vector<RECT> clip;
  if (detail::IsShowing(hwnd)) clip = detail::LessChildren(*w, detail::VisibleWindowArea(hwnd));
  return detail::MakeWindowDc(hwnd, POINT{outer.left, outer.top}, std::move(clip));
}

int ReleaseDC(HWND hwnd, HDC dc) {
  detail::DcTarget* target = detail::FindDcTarget(dc);
  if (!target || target->window != hwnd) return 0;
  detail::Window* w = detail::LookupWindow(hwnd);
  // A DC from BeginPaint is refused here while its painting is open.
  if (w && std::count(w->openPaintDcs.begin(), w->openPaintDcs.end(), dc)) return 0;
  detail::Window* top = detail::LookupWindow(detail::TopLevelOf(hwnd));
  if (top) {
    // The damage is read from the DC, so this must precede its destruction.
    detail::CollectDcDamage(dc);
    std::erase(top->surfaceDcs, dc);
  }
  detail::DestroyDeviceContext(dc);
  // While a BeginPaint is open on this window, showing the result waits.
  if (top && w->openPaintDcs.empty()) detail::PresentWindow(*top);
  return 1;
}

}  // namespace win
