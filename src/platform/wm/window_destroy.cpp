// DestroyWindow: owned popups first, WM_DESTROY to a parent before its
// children, then the records go, children first.
#include <algorithm>

#include "platform/access/access_events.h"
#include "platform/core/layer_state.h"
#include "platform/menu/menu_table.h"
#include "platform/wm/painting.h"
#include "platform/core/timers.h"

namespace win {

namespace {

// DestroyWindow hides the window, gives up capture and focus held in its subtree, destroys the
// windows it owns, then walks the tree twice: SendDestroy notifies while the records still stand,
// and Free removes them. Handlers may destroy windows on the way, so records are looked up again
// by handle and lists are copied before they are walked.
void SendDestroy(HWND hwnd) {
  detail::Window* w = detail::LookupWindow(hwnd);
  if (!w) return;
  w->destroying = true;
  SendMessage(hwnd, WM_DESTROY, 0, 0);
  w = detail::LookupWindow(hwnd);
  if (!w) return;
  for (HWND child : std::vector<HWND>(w->children)) SendDestroy(child);
}

void Free(HWND hwnd) {
  detail::LayerState& layer = detail::Layer();
  detail::Window* w = detail::LookupWindow(hwnd);
  if (!w) return;
  for (HWND child : std::vector<HWND>(w->children)) Free(child);
  detail::KillWindowTimers(hwnd);
  if (w->isChild()) {
    if (detail::Window* parent = detail::LookupWindow(w->parent)) std::erase(parent->children, hwnd);
  } else {
    // The DCs point into this record's surface and must let go before it is removed.
    detail::DisconnectWindowDcs(*w);
    detail::FreeWindowMenu(*w);
    layer.backend->DestroyWindow(w->backendWindow);
    std::erase(layer.topLevels, hwnd);
  }
  if (layer.active == hwnd) layer.active = HWND();
  access::NotifyDestroyed(hwnd);
  layer.windows.Remove(hwnd.value);
}

}  // namespace

BOOL DestroyWindow(HWND hwnd) {
  detail::Window* w = detail::WindowRecord(hwnd, "DestroyWindow");
  if (!w || w->destroying) return FALSE;
  detail::LayerState& layer = detail::Layer();
  // Set before any handler can run, so a nested DestroyWindow on this window returns FALSE.
  w->destroying = true;
  detail::HideWindow(*w);
  if (detail::IsSelfOrDescendant(hwnd, layer.capture)) ReleaseCapture();
  if (detail::IsSelfOrDescendant(hwnd, layer.focus)) SetFocus(HWND());

  for (HWND top : std::vector<HWND>(layer.topLevels)) {
    const detail::Window* t = detail::LookupWindow(top);
    if (t && t->owner == hwnd) DestroyWindow(top);
  }
  SendDestroy(hwnd);
  Free(hwnd);
  return TRUE;
}

}  // namespace win
