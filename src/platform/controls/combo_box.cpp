// The "combobox" class: the closed field with its keys and clicks, and the
// CB_ messages. The dropped list lives in combo_drop.cpp.
#include <algorithm>
#include <utility>

#include "platform/controls/combo_box.h"
#include "platform/controls/control_classes.h"
#include "platform/access/access_events.h"
#include "platform/api/keys.h"

namespace win::controls {

namespace {

// Ceiling for the height the parent may ask for in WM_MEASUREITEM; OnCreate clamps to it.
constexpr int kMaxItemHeight = 255;
constexpr std::size_t kMaxItems = 0x7FFF;  // indices travel as signed 16-bit values
// Bit 29 of a key message's lParam, set while Alt is down.
constexpr LPARAM kAltHeld = 1 << 29;

// Measures the line height on an information context, which needs no window. OnCreate offers the
// result to the parent as the default item height.
int SystemFontHeight() {
  HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  int height = 0;
  {
    // The inner block ends the guard's life before DeleteDC, so its destructor runs while the DC
    // still exists.
    FontGuard font(ic, HFONT());
    height = LineHeight(ic);
  }
  DeleteDC(ic);
  return height;
}

// The parent sets the item height while the combo box is created; the
// window then shrinks to the closed field, the rest of the height it was
// given being the dropped list's room.
LRESULT OnCreate(HWND hwnd, ComboState& state, WPARAM, LPARAM lParam) {
  const CREATESTRUCT* create = LParamTo<const CREATESTRUCT>(lParam);
  // Returning -1 from WM_CREATE makes the window's creation fail.
  if (!create) return -1;
  MEASUREITEMSTRUCT measure;
  measure.CtlType = ODT_COMBOBOX;
  measure.CtlID = static_cast<UINT>(GetDlgCtrlID(hwnd));
  measure.itemWidth = static_cast<UINT>(std::max(create->cx, 0));
  // Filled in before the message goes out, so a parent that ignores it leaves a usable height.
  measure.itemHeight = static_cast<UINT>(SystemFontHeight());
  {
    LParamPointer pointer(&measure);
    SendMessage(GetParent(hwnd), WM_MEASUREITEM, static_cast<WPARAM>(measure.CtlID), pointer.lParam());
  }
  // ListRows divides by this height, so it must never be 0. An answer of 0 becomes 1, and 1000
  // becomes 255.
  state.itemHeight = static_cast<int>(std::clamp<UINT>(measure.itemHeight, 1, kMaxItemHeight));
  int field = FieldHeight(state.itemHeight);
  // Created 120 high with a field of 20, the list gets 100. A height smaller than the field gives
  // 0, and ListRows still shows one row.
  state.listRoom = std::max(create->cy - field, 0);
  MoveWindow(hwnd, create->x, create->y, create->cx, field, FALSE);
  return 0;
}

// Reports the background as erased, leaving the drawing to WM_PAINT.
LRESULT OnEraseBackground(HWND, ComboState&, WPARAM, LPARAM) { return 1; }

void ShowFocus(HWND hwnd, ComboState& state, bool focused) {
  // Taken before the flag changes, because ChangeItemLook draws the difference between the two
  // looks. A hidden field still records the flag for its next paint.
  UINT before = FieldItemState(state);
  state.focused = focused;
  if (!IsWindowVisible(hwnd)) return;
  HDC dc = GetDC(hwnd);
  ChangeItemLook(hwnd, state, dc, state.selection, FieldItemRect(hwnd), before, FieldItemState(state));
  ReleaseDC(hwnd, dc);
}

LRESULT OnSetFocus(HWND hwnd, ComboState& state, WPARAM, LPARAM) {
  ShowFocus(hwnd, state, true);
  return 0;
}

LRESULT OnKillFocus(HWND hwnd, ComboState& state, WPARAM, LPARAM) {
  // Only marks the list cancelled and wakes its loop; DropDown destroys the window once that loop
  // ends.
  CloseUp(state);
  ShowFocus(hwnd, state, false);
  return 0;
}

LRESULT OnLButtonDown(HWND hwnd, ComboState& state, WPARAM, LPARAM) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  // Asked again because SetFocus may not have left the focus here. DropDown returns only after the
  // list has closed.
  if (GetFocus() == hwnd) DropDown(hwnd, state, true);
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, ComboState& state, WPARAM wParam, LPARAM lParam) {
  if (wParam == VK_F4) {
    DropDown(hwnd, state, false);
    return 0;
  }
  auto count = static_cast<int>(state.items.size());
  // A page is one row less than the list shows, as in the open list.
  std::optional<int> moved = MovedIndex(wParam, state.selection, count, ListRows(state) - 1);
  if (!moved) return DefWindowProc(hwnd, WM_KEYDOWN, wParam, lParam);
  if (ChangeSelection(hwnd, state, *moved)) Notify(hwnd, CBN_SELCHANGE);
  return 0;
}

LRESULT OnSysKeyDown(HWND hwnd, ComboState& state, WPARAM wParam, LPARAM lParam) {
  // WM_SYSKEYDOWN can also arrive without Alt when no window has the focus, hence the bit test.
  // Other keys, Alt+F4 among them, get the default handling.
  if ((lParam & kAltHeld) && (wParam == VK_DOWN || wParam == VK_UP)) {
    DropDown(hwnd, state, false);
    return 0;
  }
  return DefWindowProc(hwnd, WM_SYSKEYDOWN, wParam, lParam);
}

// Keeps a dialog from taking the arrow keys to move between its controls.
LRESULT OnGetDlgCode(HWND, ComboState&, WPARAM, LPARAM) { return DLGC_WANTARROWS; }

LRESULT OnEnable(HWND hwnd, ComboState& state, WPARAM wParam, LPARAM) {
  if (!wParam) CloseUp(state);
  DrawFieldButton(hwnd, state);
  return 0;
}

LRESULT OnCancelMode(HWND, ComboState& state, WPARAM, LPARAM) {
  CloseUp(state);
  return 0;
}

LRESULT OnDestroy(HWND, ComboState& state, WPARAM, LPARAM) {
  // The nested loop may still be running below this call; cancelling lets it end, and DropDown
  // then checks that the combo box still exists before drawing.
  CloseUp(state);
  return 0;
}

// Keeps the low 16 bits as a signed number: 0xFFFF reads as -1. With kMaxItems items the last
// index is 32766, so a valid index never turns negative.
int IndexOf(WPARAM wParam) { return static_cast<std::int16_t>(wParam); }

LRESULT OnAddString(HWND, ComboState& state, WPARAM, LPARAM lParam) {
  if (state.items.size() >= kMaxItems) return CB_ERRSPACE;
  // The lParam itself is the item's data, not a string to copy; CB_GETITEMDATA gives it back.
  state.items.push_back(static_cast<DWORD>(lParam));
  // An open list keeps the row count it started with, so a new item may bring up the scroll bar
  // but not a taller list.
  if (state.list) InvalidateRect(state.list, nullptr, FALSE);
  return static_cast<LRESULT>(state.items.size() - 1);
}

LRESULT OnGetCount(HWND, ComboState& state, WPARAM, LPARAM) { return static_cast<LRESULT>(state.items.size()); }

LRESULT OnGetCurSel(HWND, ComboState& state, WPARAM, LPARAM) {
  return IsItem(state, state.selection) ? state.selection : CB_ERR;
}

LRESULT OnSetCurSel(HWND hwnd, ComboState& state, WPARAM wParam, LPARAM) {
  int item = IndexOf(wParam);
  // An index out of range, -1 included, clears the selection and returns CB_ERR. No CBN_SELCHANGE
  // is sent here, unlike for a key press.
  if (!IsItem(state, item)) item = -1;
  ChangeSelection(hwnd, state, item);
  return item < 0 ? CB_ERR : item;
}

LRESULT OnGetItemData(HWND, ComboState& state, WPARAM wParam, LPARAM) {
  int item = IndexOf(wParam);
  return IsItem(state, item) ? static_cast<LRESULT>(state.items[item]) : CB_ERR;
}

LRESULT OnShowDropDown(HWND hwnd, ComboState& state, WPARAM wParam, LPARAM) {
  if (wParam) {
    // Opening blocks until the list closes again, whereas CloseUp returns before the list window
    // is gone.
    DropDown(hwnd, state, false);
  } else {
    CloseUp(state);
  }
  return TRUE;
}

LRESULT OnGetDroppedControlRect(HWND hwnd, ComboState& state, WPARAM, LPARAM lParam) {
  RECT* rect = LParamTo<RECT>(lParam);
  if (!rect) return CB_ERR;
  *rect = DroppedRect(hwnd, state);
  return TRUE;
}

// Stays TRUE after CloseUp until DropDown has destroyed the list.
LRESULT OnGetDroppedState(HWND, ComboState& state, WPARAM, LPARAM) { return state.list ? TRUE : FALSE; }

constexpr auto kRules = std::to_array<MessageRule<ComboState>>({
    {WM_CREATE, OnCreate},
    {WM_DESTROY, OnDestroy},
    {WM_PAINT, OnPaint<ComboState, DrawField>},
    {WM_ERASEBKGND, OnEraseBackground},
    {WM_SETFOCUS, OnSetFocus},
    {WM_KILLFOCUS, OnKillFocus},
    {WM_LBUTTONDOWN, OnLButtonDown},
    {WM_KEYDOWN, OnKeyDown},
    {WM_SYSKEYDOWN, OnSysKeyDown},
    {WM_GETDLGCODE, OnGetDlgCode},
    {WM_ENABLE, OnEnable},
    {WM_CANCELMODE, OnCancelMode},
    {WM_SETFONT, OnSetFont<ComboState>},
    {WM_GETFONT, OnGetFont<ComboState>},
    {CB_ADDSTRING, OnAddString},
    {CB_GETCOUNT, OnGetCount},
    {CB_GETCURSEL, OnGetCurSel},
    {CB_SETCURSEL, OnSetCurSel},
    {CB_GETITEMDATA, OnGetItemData},
    {CB_SHOWDROPDOWN, OnShowDropDown},
    {CB_GETDROPPEDCONTROLRECT, OnGetDroppedControlRect},
    {CB_GETDROPPEDSTATE, OnGetDroppedState},
});

}  // namespace

std::shared_ptr<ComboState> FindCombo(HWND combo) { return FindState<ComboState>(combo); }

bool ChangeSelection(HWND combo, ComboState& state, int item) {
  if (item == state.selection) return false;
  // Stored before the notification and the redraw, so both find the new selection in place.
  int old = std::exchange(state.selection, item);
  access::NotifyComboSelection(combo, old);
  // A hidden field skips only the drawing; the change still counts, so callers notify the parent.
  if (!IsWindowVisible(combo)) return true;
  HDC dc = GetDC(combo);
  DrawFieldItem(combo, state, dc);
  ReleaseDC(combo, dc);
  return true;
}

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Dispatch(kRules, hwnd, message, wParam, lParam);
}

// The field draws through its parent's clip, as the other controls do;
// the dropped list is a transient popup that never takes the focus.
void RegisterComboClasses() {
  WNDCLASS wc;
  wc.style = CS_PARENTDC;
  wc.lpfnWndProc = ComboBoxProc;
  wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  wc.lpszClassName = "combobox";
  RegisterClass(&wc);
  // The same structure serves the list class, keeping the cursor. CS_SAVEBITS lets the system
  // restore what the popup covered.
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = ComboListProc;
  wc.lpszClassName = kComboListClass;
  RegisterClass(&wc);
}

}  // namespace win::controls
