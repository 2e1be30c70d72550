// Inside the layer: the records behind menu handles.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/api/win_menus.h"
#include "platform/wm/window.h"

namespace win::detail {

struct MenuItem {
  std::string text;  // as given: '&' mnemonic, "\t" before the key name
  WORD id = 0;
  UINT flags = MF_STRING;  // MF_HILITE included while the item is selected
  HMENU popup;             // MF_POPUP items
};

struct Menu {
  std::vector<MenuItem> items;
};

// nullptr for a null handle; a stale one is reported first.
Menu* MenuRecord(HMENU menu, const char* call);
// nullptr for a null or stale handle, without a report.
Menu* LookupMenu(HMENU menu);

// Menus alive in the running layer.
std::size_t MenuCount();

// The window's menu bar, its class menu loaded at the first call; null
// for a child window or a window without a menu.
HMENU WindowMenu(Window& w);
// A window that goes takes its menu with it.
void FreeWindowMenu(Window& w);

// Items that can be chosen: neither separator, greyed nor disabled.
bool IsChoosable(const MenuItem& item);

}  // namespace win::detail
