// Inside the layer: activation of top-level windows.
#pragma once

#include "platform/api/win_user.h"

namespace win::detail {

// Who moves the activation: the layer asks the backend to raise the
// window; the window system has already given it the focus, and asking
// again would answer each of its focus events with one more (two windows
// with a request in flight each would take the focus in turn for ever).
enum class ActivatedBy { Layer, WindowSystem };

// Makes `top` the active window: WM_ACTIVATE to the old and the new one,
// the backend window raised, the focus into the new one.
void ActivateWindow(HWND top, WPARAM how, ActivatedBy by = ActivatedBy::Layer);
// Nothing of the program is active any more (another program is).
void DeactivateAll();
// A disabled window's enabled owned popup that should be active instead
// (the modal dialog in front of its owner), or the window itself.
HWND ActivationTarget(HWND top);

}  // namespace win::detail
