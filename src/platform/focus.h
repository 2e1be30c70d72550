// Inside the layer: activation of top-level windows.
#pragma once

#include "platform/win_user.h"

namespace win::detail {

// Makes `top` the active window: WM_ACTIVATE to the old and the new one,
// the backend window raised, the focus into the new one.
void ActivateWindow(HWND top, WPARAM how);
// Nothing of the program is active any more (another program is).
void DeactivateAll();
// A disabled window's enabled owned popup that should be active instead
// (the modal dialog in front of its owner), or the window itself.
HWND ActivationTarget(HWND top);

}  // namespace win::detail
