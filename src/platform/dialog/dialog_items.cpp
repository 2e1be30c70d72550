// The calls that reach a dialog's controls by identifier.
#include "platform/dialog/dialog_manager.h"

namespace win {

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  HWND control = GetDlgItem(dialog, id);
  // A result of 0 can mean a missing control as well as the control's own answer.
  return control ? SendMessage(control, message, wParam, lParam) : 0;
}

BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text) {
  HWND control = GetDlgItem(dialog, id);
  return control ? SetWindowText(control, text) : FALSE;
}

int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int maxCount) {
  HWND control = GetDlgItem(dialog, id);
  if (!control) {
    // A missing control reads as empty text, so the caller's old buffer contents do not pass for
    // an answer.
    if (buffer && maxCount > 0) buffer[0] = '\0';
    return 0;
  }
  return GetWindowText(control, buffer, maxCount);
}

void CheckDlgButton(HWND dialog, int id, UINT check) {
  SendDlgItemMessage(dialog, id, BM_SETCHECK, static_cast<WPARAM>(check), 0);
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  // A missing control gives 0 here, the same as an unchecked button.
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

}  // namespace win
