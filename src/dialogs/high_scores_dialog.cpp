#include "dialogs/high_scores_dialog.h"

#include "platform/win_dialogs.h"

using namespace win;

BOOL VLHISCOREWNDPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  if (message != WM_COMMAND || (wParam != IDOK && wParam != IDCANCEL)) return FALSE;
  EndDialog(dialog, wParam == IDOK ? 1 : 0);
  return TRUE;
}
