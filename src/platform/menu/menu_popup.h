// Inside the layer: the popup window that shows a menu's items below its
// title: a transient popup of the layer with a one-pixel border, check
// marks in the left margin and key names at the right edge.
#pragma once

#include "platform/menu/menu_table.h"

namespace win::detail {

// Shows the menu in a popup window owned by `owner`, below the title
// (screen coordinates), or above it where the screen ends; kept on the
// screen. Null when the window cannot be made.
HWND OpenPopupWindow(HWND owner, HMENU menu, const RECT& title);
// The item under a screen point (separators included), or -1.
int ItemAtScreenPoint(HWND popup, POINT screen);
// The menu a popup window shows, and where one of its items stands on
// the screen (empty for no such item), for the accessibility tree.
HMENU MenuOfPopup(HWND popup);
RECT ItemOnScreen(HWND popup, int item);
// Draws the item again after its state changed.
void RedrawItem(HWND popup, int item);

}  // namespace win::detail
