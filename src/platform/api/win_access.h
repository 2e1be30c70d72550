// Accessibility for what a program window draws itself. The layer puts its
// own windows (buttons, labels, edit fields, lists, menus, the help page)
// on the desktop's accessibility bus by their class; a program window adds
// the parts it paints by answering WM_ACCESSPARTS, and tells the layer when
// they change. Every call here costs nothing while no screen reader is
// listening.
#pragma once

#include <string>
#include <vector>

#include "platform/api/win_types.h"

namespace win {

enum class AccessRole { PushButton, ToggleButton, Label, Table, TableCell };

// States of a part, as they are on the screen.
enum AccessState : unsigned {
  ACS_FOCUSABLE = 1u << 0,
  ACS_FOCUSED = 1u << 1,   // the keyboard's place in the window is on it
  ACS_PRESSED = 1u << 2,   // a toggle button that is down
  ACS_SELECTED = 1u << 3,
  ACS_DISABLED = 1u << 4,  // shown, but does nothing now
};

struct AccessPart {
  int id = 0;  // the window's own number for the part, > 0, stable while the part exists
  AccessRole role = AccessRole::Label;
  std::string name;         // Windows-1252, what a reader says first
  std::string description;  // Windows-1252, said after the name and role ("pending")
  unsigned states = 0;      // AccessState bits
  RECT rect;                // client coordinates
  std::string action;       // the name of what WM_ACCESSACTION does ("press"); empty: none
  int table = 0;            // a cell: the id of its table
  int row = 0;              // a cell: its place in the table
  int column = 0;
  // A table: the names of its rows and columns, in order.
  std::vector<std::string> rowHeaders;
  std::vector<std::string> columnHeaders;
};

struct AccessParts {
  std::vector<AccessPart> parts;  // in reading order; a table before its cells
};

// Sent to a window to list its parts. lParam: a LParamPointer to
// AccessParts, which the window fills. DefWindowProc adds none. With a
// combo box's id in wParam it is sent to the combo box's parent, which
// may name the items it draws: one part per item, its id the item's
// index plus one, only the name read; wParam 0 asks for its own parts.
constexpr UINT WM_ACCESSPARTS = 0x03F0;
// Sent to do a part's action, as a click on it would. wParam: the part's
// id. Returns TRUE when it was done.
constexpr UINT WM_ACCESSACTION = 0x03F1;

// The keyboard's place inside the window moved to a part (0: to the window
// itself); readers say the part as they say a control that takes the focus.
void NotifyAccessFocus(HWND hwnd, int partId);
// The window's parts changed: names, states, values, or which exist.
void NotifyAccessChange(HWND hwnd);
// Something for a reader to say at once, without moving the focus
// (Windows-1252).
void AccessAnnounce(HWND hwnd, const char* text);

}  // namespace win
