// ShowWindow: visibility, the backend window's state and activation. A
// window shown paints in full; a child hidden uncovers its parent.
#include <array>

#include "platform/access/access_events.h"
#include "platform/wm/focus.h"
#include "platform/core/layer_state.h"

namespace win {

namespace {

struct ShowRule {
  int command;
  bool visible;
  BackendShow backendShow;
  bool activate;
};

// The window's size is fixed, so maximizing shows it normally.
constexpr std::array<ShowRule, 10> kShowRules{{
    {SW_HIDE, false, BackendShow::Hidden, false},
    {SW_SHOWNORMAL, true, BackendShow::Normal, true},
    {SW_SHOWMINIMIZED, true, BackendShow::Minimized, true},
    {SW_SHOWMAXIMIZED, true, BackendShow::Normal, true},
    {SW_SHOWNOACTIVATE, true, BackendShow::Normal, false},
    {SW_SHOW, true, BackendShow::Normal, true},
    {SW_MINIMIZE, true, BackendShow::Minimized, false},
    {SW_SHOWMINNOACTIVE, true, BackendShow::Minimized, false},
    {SW_SHOWNA, true, BackendShow::Normal, false},
    {SW_RESTORE, true, BackendShow::Normal, true},
}};

}  // namespace

void detail::HideWindow(detail::Window& w) {
  if (!w.visibleFlag()) return;
  detail::LayerState& layer = detail::Layer();
  HWND hwnd = w.self;
  w.style &= ~WS_VISIBLE;
  access::NotifyHidden(hwnd);
  if (detail::IsSelfOrDescendant(hwnd, layer.capture)) ReleaseCapture();
  if (w.isChild()) {
    InvalidateRect(w.parent, &w.rect, TRUE);
    return;
  }
  layer.backend->ShowWindow(w.backendWindow, BackendShow::Hidden);
  if (layer.active != hwnd) return;
  HWND owner = w.owner;
  if (detail::IsShowing(owner) && detail::IsEnabledChain(owner)) {
    detail::ActivateWindow(owner, WA_ACTIVE);
  } else {
    detail::DeactivateAll();
  }
}

BOOL ShowWindow(HWND hwnd, int command) {
  detail::Window* w = detail::WindowRecord(hwnd, "ShowWindow");
  const ShowRule* rule = nullptr;
  for (const ShowRule& r : kShowRules) {
    if (r.command == command) rule = &r;
  }
  if (!w || !rule) return FALSE;
  BOOL wasVisible = w->visibleFlag();
  if (!rule->visible) {
    detail::HideWindow(*w);
    return wasVisible;
  }
  w->style |= WS_VISIBLE;
  if (!wasVisible) {
    InvalidateRect(hwnd, nullptr, TRUE);
    w->frameDirty = w->hasLayerFrame();
    access::NotifyShown(hwnd);
  }
  if (w->isChild()) return wasVisible;
  detail::LayerState& layer = detail::Layer();
  layer.backend->ShowWindow(w->backendWindow, rule->backendShow);
  if (!rule->activate) return wasVisible;
  // A window made active while hidden (its focus set before it showed)
  // comes to the front now; one already showing and active is there.
  if (!wasVisible && layer.active == hwnd) layer.backend->RaiseWindow(w->backendWindow);
  detail::ActivateWindow(hwnd, WA_ACTIVE);
  return wasVisible;
}

}  // namespace win
