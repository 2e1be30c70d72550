// Keyboard focus, activation of top-level windows, and mouse capture.
#include "platform/wm/focus.h"

#include "platform/access/access_events.h"
#include "platform/core/layer_state.h"

namespace win {

namespace detail {

// The new state is stored before any message goes out, so handlers that ask for the active window
// see `top`. Every SendMessage may run code that activates or destroys windows, which is why the
// state is checked again afterwards.
void ActivateWindow(HWND top, WPARAM how, ActivatedBy by) {
  LayerState& layer = Layer();
  Window* w = LookupWindow(top);
  if (!w || w->isChild() || w->isTransient() || layer.active == top) return;
  HWND old = layer.active;
  layer.active = top;
  if (IsWindow(old)) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, MAKELONG(WindowWord(top), 0));
  // The old window's handler activated something else; that nested call has sent its own messages,
  // so this one stops.
  if (layer.active != top) return;
  if (by == ActivatedBy::Layer && w->visibleFlag()) layer.backend->RaiseWindow(w->backendWindow);
  SendMessage(top, WM_ACTIVATE, how, MAKELONG(WindowWord(old), 0));
  access::NotifyActivation(old, top);
  // The focus belongs to the active window or to none.
  if (layer.active == top && layer.focus && !IsSelfOrDescendant(top, layer.focus)) SetFocus(HWND());
}

void DeactivateAll() {
  LayerState& layer = Layer();
  HWND old = layer.active;
  layer.active = HWND();
  if (IsWindow(old)) SendMessage(old, WM_ACTIVATE, WA_INACTIVE, 0);
  access::NotifyActivation(old, HWND());
  // A handler may have activated a window again in the meantime; its focus is then kept.
  if (!layer.active && layer.focus) SetFocus(HWND());
}

HWND ActivationTarget(HWND top) {
  Window* w = LookupWindow(top);
  if (!w || !w->visibleFlag()) return HWND();
  if (w->enabledFlag()) return top;
  const std::vector<HWND>& tops = Layer().topLevels;
  for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
    const Window* owned = LookupWindow(*it);
    // Follows a chain of popups: if a disabled window owns a disabled dialog that owns an enabled
    // one, the last is returned. The result is empty when the chain ends in a disabled window with
    // no visible popup.
    if (owned->owner == top && owned->visibleFlag()) return ActivationTarget(*it);
  }
  return HWND();
}

}  // namespace detail

HWND SetFocus(HWND hwnd) {
  detail::LayerState& layer = detail::Layer();
  if (hwnd && !detail::WindowRecord(hwnd, "SetFocus")) return HWND();
  HWND old = layer.focus;
  if (hwnd == old) return old;
  if (hwnd) {
    HWND top = detail::TopLevelOf(hwnd);
    if (top != layer.active) {
      detail::ActivateWindow(top, WA_ACTIVE);
      // The WM_ACTIVATE handlers may have destroyed hwnd or already given it the focus.
      if (!IsWindow(hwnd) || layer.focus == hwnd) return old;
    }
  }
  // Read again, because activation may have moved the focus: WM_KILLFOCUS must go to the present
  // holder, while the caller still gets the one from before the call.
  HWND previous = layer.focus;
  layer.focus = hwnd;
  if (IsWindow(previous)) SendMessage(previous, WM_KILLFOCUS, WindowWord(hwnd), 0);
  // Skipped when the WM_KILLFOCUS handler moved the focus elsewhere.
  if (hwnd && layer.focus == hwnd) SendMessage(hwnd, WM_SETFOCUS, WindowWord(previous), 0);
  if (layer.focus == hwnd) access::NotifyFocusMoved(previous);
  return old;
}

HWND GetFocus() {
  HWND focus = detail::Layer().focus;
  // The stored handle can outlive its window, so a stale one is reported as none.
  return IsWindow(focus) ? focus : HWND();
}

HWND SetActiveWindow(HWND hwnd) {
  detail::Window* w = detail::WindowRecord(hwnd, "SetActiveWindow");
  HWND old = GetActiveWindow();
  if (w && !w->isChild()) detail::ActivateWindow(hwnd, WA_ACTIVE);
  return old;
}

HWND GetActiveWindow() {
  HWND active = detail::Layer().active;
  return IsWindow(active) ? active : HWND();
}

HWND SetCapture(HWND hwnd) {
  HWND old = GetCapture();
  if (detail::WindowRecord(hwnd, "SetCapture")) detail::Layer().capture = hwnd;
  return old;
}

void ReleaseCapture() { detail::Layer().capture = HWND(); }

HWND GetCapture() {
  HWND capture = detail::Layer().capture;
  return IsWindow(capture) ? capture : HWND();
}

}  // namespace win
