// Moving between a dialog's controls: tab stops, groups, and the focus as
// the dialog manager gives it.
#include <algorithm>

#include "platform/dialog/dialog_manager.h"
#include "platform/wm/window.h"

namespace win {

namespace dialog {

namespace {

bool HasStyle(HWND control, DWORD bits) { return (static_cast<DWORD>(GetWindowLong(control, GWL_STYLE)) & bits) != 0; }

}  // namespace

bool IsUsable(HWND control) { return HasStyle(control, WS_VISIBLE) && !HasStyle(control, WS_DISABLED); }

std::vector<HWND> DialogControls(HWND dialog) {
  std::vector<HWND> controls;
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) controls.push_back(c);
  return controls;
}

LRESULT DialogCode(HWND control) { return control ? SendMessage(control, WM_GETDLGCODE, 0, 0) : 0; }

bool IsPushButton(LRESULT code) { return (code & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON)) != 0; }

void SetDialogFocus(HWND control) {
  if (DialogCode(control) & DLGC_HASSETSEL) SendMessage(control, EM_SETSEL, 0, MAKELONG(0, 0x7FFF));
  SetFocus(control);
}

HWND DirectChild(HWND dialog, HWND hwnd) {
  for (const detail::Window* w = detail::LookupWindow(hwnd); w && w->isChild(); w = detail::LookupWindow(w->parent)) {
    if (w->parent == dialog) return w->self;
  }
  return HWND();
}

}  // namespace dialog

HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous) {
  if (!detail::WindowRecord(dialog, "GetNextDlgTabItem")) return HWND();
  return dialog::NextAround(dialog::DialogControls(dialog), dialog::DirectChild(dialog, control), previous,
                            [](HWND c) { return dialog::IsUsable(c) && dialog::HasStyle(c, WS_TABSTOP); });
}

HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous) {
  if (!detail::WindowRecord(dialog, "GetNextDlgGroupItem")) return HWND();
  control = dialog::DirectChild(dialog, control);
  std::vector<HWND> controls = dialog::DialogControls(dialog);
  auto at = std::find(controls.begin(), controls.end(), control);
  if (at == controls.end()) return HWND();
  // The group runs from the nearest control at or before this one that
  // starts a group up to the next that starts one.
  auto first = at;
  while (first != controls.begin() && !dialog::HasStyle(*first, WS_GROUP)) --first;
  auto last = std::find_if(at + 1, controls.end(), [](HWND c) { return dialog::HasStyle(c, WS_GROUP); });
  std::vector<HWND> group(first, last);
  HWND next = dialog::NextAround(group, control, previous, dialog::IsUsable);
  return next ? next : control;
}

}  // namespace win
