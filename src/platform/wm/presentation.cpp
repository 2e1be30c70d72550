// Presentation: what was drawn into a top-level surface reaches the screen
// when the loop is about to wait, at EndPaint, at ReleaseDC outside a
// paint, and at GdiFlush.
#include "platform/gdi/device_context.h"
#include "platform/core/layer_state.h"
#include "platform/wm/painting.h"
#include "platform/geometry/rect.h"

namespace win {

namespace detail {

void AddPendingPresent(Window& top, const RECT& surfaceRect) {
  RECT r = geometry::Intersect(surfaceRect, SurfaceBounds(top));
  top.pendingPresent = geometry::Union(top.pendingPresent, r);
}

void CollectDcDamage(HDC dc) {
  DcTarget* target = FindDcTarget(dc);
  if (!target || !target->surface || geometry::IsEmpty(target->damaged)) return;
  if (Window* top = LookupWindow(TopLevelOf(target->window))) AddPendingPresent(*top, target->damaged);
  target->damaged = RECT{};
}

void PresentWindow(Window& top) {
  // A hidden window keeps its pending rectangle; showing it repaints all.
  if (geometry::IsEmpty(top.pendingPresent) || !top.visibleFlag()) return;
  Layer().backend->Present(top.backendWindow, top.surface, top.pendingPresent);
  top.pendingPresent = RECT{};
}

void PresentAll() {
  for (HWND hwnd : Layer().topLevels) PresentWindow(*LookupWindow(hwnd));
}

}  // namespace detail

BOOL GdiFlush() {
  for (HWND hwnd : detail::Layer().topLevels) {
    detail::Window* top = detail::LookupWindow(hwnd);
    for (HDC dc : top->surfaceDcs) detail::CollectDcDamage(dc);
    detail::PresentWindow(*top);
  }
  return TRUE;
}

}  // namespace win
