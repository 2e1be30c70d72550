// Inside the layer: the menu bar, the strip of titles that the layer draws
// in a top-level window's surface above its client area.
#pragma once

#include <vector>

#include "platform/menu/menu_table.h"

namespace win::detail {

// Each title's rectangle in the strip (its top-left is (0, 0)).
std::vector<RECT> TitleRects(HDC measure, const Menu& bar);
// The title's rectangle in screen coordinates, empty without one.
RECT TitleOnScreen(HWND hwnd, int title);
// The title under a screen point, or -1.
int TitleAtScreenPoint(HWND hwnd, POINT screen);

// Draws the bar with its selected title into the window's surface, to be
// presented with the rest (WM_NCPAINT).
void PaintMenuBar(HWND hwnd);

}  // namespace win::detail
