// Inside the layer: the frame around a window's client area. The window
// manager draws a captioned top-level window's caption and border; the
// layer draws every other frame and the menu bar strip.
#pragma once

#include "platform/wm/window.h"

namespace win::detail {

// Sets the window's frame and window-manager frame from its style.
void SetFrame(Window& w, bool hasMenuBar);
// DefWindowProc's WM_NCPAINT: draws the frame the layer owns.
void PaintNonClient(HWND hwnd);

}  // namespace win::detail
