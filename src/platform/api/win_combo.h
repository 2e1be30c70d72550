// The "combobox" class: a fixed owner-drawn drop-down list without item
// texts. Each item is a 32-bit value the owner gave it; the owner draws
// every item through WM_DRAWITEM and sets the item height through
// WM_MEASUREITEM, which the combo box sends while it is being created.
//
// The closed field shows the selected item alone: whenever the selection
// changes, the owner is asked to draw the new one entire in its place. In
// the dropped list the item the keys or the pointer leave and the one they
// reach each get ODA_SELECT (and ODA_FOCUS) draws.
//
// The window created is the closed field (the item height plus its frame);
// the height asked of CreateWindow beyond the field is the room of the
// dropped list, which shows as many whole items as fit there (at least
// one) and a vertical scroll bar when not all of them fit.
//
// The dropped list runs a nested message loop inside the message that
// opened it: the call (a click, a key, CB_SHOWDROPDOWN) returns once the
// list has closed. Meanwhile painting and timers go on everywhere, and
// every key and click belongs to the list, so Enter and Escape never reach
// a dialog behind it.
#pragma once

#include "platform/api/win_messages.h"
#include "platform/api/win_types.h"

namespace win {

// Styles. The class always behaves as this kind of combo box, whatever
// the style says.
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010;

// Messages. An item index travels in wParam as a signed 16-bit value.
// lParam: the item's data; returns its index, or CB_ERRSPACE when full.
constexpr UINT CB_ADDSTRING = WM_USER + 3;
constexpr UINT CB_GETCOUNT = WM_USER + 6;
constexpr UINT CB_GETCURSEL = WM_USER + 7;  // CB_ERR: nothing selected
// Selects without notifying; an index out of range (-1 too) clears the
// selection and returns CB_ERR.
constexpr UINT CB_SETCURSEL = WM_USER + 14;
// wParam nonzero opens the list (returning once it has closed again),
// zero closes it without choosing.
constexpr UINT CB_SHOWDROPDOWN = WM_USER + 15;
constexpr UINT CB_GETITEMDATA = WM_USER + 16;  // CB_ERR for a bad index
// lParam: a LParamPointer to a RECT that receives where the list drops
// (or would drop), in screen coordinates.
constexpr UINT CB_GETDROPPEDCONTROLRECT = WM_USER + 18;
constexpr UINT CB_GETDROPPEDSTATE = WM_USER + 23;  // TRUE while dropped

constexpr LRESULT CB_ERR = -1;
constexpr LRESULT CB_ERRSPACE = -2;

// Notification codes in the high word of WM_COMMAND's lParam. A choice
// made in the dropped list sends CBN_SELCHANGE (when it changed the
// selection) before CBN_CLOSEUP; a key on the closed field that changes
// the selection sends CBN_SELCHANGE at once.
constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD CBN_DROPDOWN = 7;  // before the list shows
constexpr WORD CBN_CLOSEUP = 8;   // after it has gone

// Owner drawing. WM_MEASUREITEM and WM_DRAWITEM go to the combo box's
// parent with the control's id in wParam and a LParamPointer to the
// structure in lParam; the parent answers TRUE.
constexpr UINT ODT_COMBOBOX = 3;

// What the owner is asked to draw.
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;  // only the selected state changed
constexpr UINT ODA_FOCUS = 0x0004;   // only the focused state changed

// The item's state after the change.
constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_FOCUS = 0x0010;

struct MEASUREITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  UINT itemID = 0;
  UINT itemWidth = 0;
  UINT itemHeight = 0;  // comes in as the system font's height
  DWORD itemData = 0;
};

struct DRAWITEMSTRUCT {
  UINT CtlType = 0;
  UINT CtlID = 0;
  int itemID = -1;  // -1: no item (an empty field)
  UINT itemAction = 0;
  UINT itemState = 0;
  HWND hwndItem;  // the combo box, also for items of its dropped list
  HDC hDC;        // a DC of the field or of the dropped list
  RECT rcItem;    // in that DC's coordinates
  DWORD itemData = 0;
};

}  // namespace win
