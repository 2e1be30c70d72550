// Inside the layer: update regions, window DCs and presentation.
#pragma once

#include <vector>

#include "platform/wm/window.h"

namespace win::detail {

// The first showing window, parents before children, that needs painting.
HWND FindWindowToPaint();

// The part of the surface a DC of the window may draw into: its client
// area inside its ancestors', less its visible children; with the
// parent-DC class style the parent's client area instead.
std::vector<RECT> VisibleRegion(HWND hwnd);
// The window's outer rectangle inside its ancestors' client areas.
RECT VisibleWindowArea(HWND hwnd);
// A DC on the window's top-level surface with its client origin, clipped
// to `clip` (surface coordinates).
HDC MakeWindowDc(HWND hwnd, POINT origin, std::vector<RECT> clip);
// Turns the window's DCs that are still out into information contexts
// before its surface goes away.
void DisconnectWindowDcs(Window& top);

// Presentation: drawing collects in the top-level's pending rectangle and
// reaches the screen when presented.
void AddPendingPresent(Window& top, const RECT& surfaceRect);
// Moves what the DC drew into its top-level's pending rectangle.
void CollectDcDamage(HDC dc);
void PresentWindow(Window& top);
void PresentAll();

}  // namespace win::detail
