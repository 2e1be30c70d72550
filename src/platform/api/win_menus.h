// Menus of the original platform as the program uses them: a menu bar of
// popups made from a table, check marks and greyed items, and the calls
// that reach them. The layer draws the bar above the client area and runs
// the menu itself (mouse, Alt, F10, Alt+letter, arrows, Enter, Escape); a
// chosen item's WM_COMMAND is posted to the window after the popup closed.
#pragma once

#include <span>
#include <string_view>

#include "platform/api/win_types.h"
#include "platform/api/win_user.h"

namespace win {

// Item flags and states; the zero ones name the default.
constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;    // drawn grey, cannot be chosen
constexpr UINT MF_DISABLED = 0x0002;  // cannot be chosen
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_HILITE = 0x0080;  // the item the menu shows selected
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

// One entry of a menu table. The text marks its mnemonic with '&' ("&&" is
// one '&'); a tab starts the key name shown at the right edge, as in
// "&New game\tF2".
struct MenuTemplateItem {
  const char* text = nullptr;  // none for a separator
  WORD id = 0;                 // the command; none for a popup
  UINT flags = MF_STRING;
};

// A menu bar as one flat table: an MF_POPUP entry is a title of the bar,
// and the entries after it up to the next MF_POPUP are its popup's items.
// Entries before the first title have no popup and are left out.
struct MenuTemplate {
  std::span<const MenuTemplateItem> items;
};

// Makes the table known as a menu resource; it must outlive its use.
void RegisterMenu(std::string_view name, const MenuTemplate& menu);

// A new menu made from the named table; null when none has the name. A
// window's menu goes with the window; another one ends with DestroyMenu.
HMENU LoadMenu(HINSTANCE instance, LPCSTR name);
BOOL DestroyMenu(HMENU menu);

// The window's menu bar: the one given to CreateWindow, or else its
// class menu; null for a child window or a window without a menu.
HMENU GetMenu(HWND hwnd);
// The popup at a position of the menu, or null.
HMENU GetSubMenu(HMENU menu, int position);
int GetMenuItemCount(HMENU menu);  // -1 for a null or stale menu
// The command of the item at a position: 0 for a separator, -1 for a
// popup or no item.
UINT GetMenuItemID(HMENU menu, int position);
// Copies the item's text as given ('&' marks and "\t" included) into
// `buffer`, cut to `size` - 1 characters and ended with '\0'; returns the
// characters copied, 0 when there is no such item.
int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags);
// MF_BYCOMMAND finds the item in the menu or any of its popups. Each call
// returns the item's previous state, or -1 when there is no such item.
// GetMenuState gives its flags (MF_CHECKED, MF_GRAYED, MF_POPUP, ...).
UINT GetMenuState(HMENU menu, UINT item, UINT flags);
// MF_CHECKED or MF_UNCHECKED with MF_BYCOMMAND or MF_BYPOSITION.
int CheckMenuItem(HMENU menu, UINT item, UINT check);
// MF_ENABLED, MF_GRAYED or MF_DISABLED with MF_BYCOMMAND or MF_BYPOSITION.
int EnableMenuItem(HMENU menu, UINT item, UINT enable);
// Draws the window's menu bar again, after its titles changed.
BOOL DrawMenuBar(HWND hwnd);

// A menu handle travels in 16 bits inside messages (WM_INITMENUPOPUP's
// wParam); these convert between the two forms.
WORD MenuWord(HMENU menu);
HMENU MenuFromWord(WORD word);

}  // namespace win
