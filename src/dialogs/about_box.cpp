#include "dialogs/about_box.h"

#include <cstdlib>

#include "platform/api/win_dialogs.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_message_table.h"
#include "res/icons.h"
#include "res/resource_ids.h"
#include "storage/settings.h"
#include "ui/window_handles.h"

using namespace win;

namespace {

constexpr UINT FaceTimer = 1;
constexpr UINT FaceMs = 1000;

// The face shown last, 0..5; -1 before the first tick. The box is modal,
// so one is open at a time.
int lastFace = -1;

int NextFace() {
  int face;
  do {
    face = std::rand() % IconCount;
  } while (face == lastFace);
  return face;
}

BOOL OnInitDialog(HWND dialog, WPARAM, LPARAM) {
  SetTimer(dialog, FaceTimer, FaceMs, nullptr);
  lastFace = -1;
  return TRUE;
}

// The control's DC draws at its place, clipped to the box's client area,
// so the 32 x 32 icon shows whole although the control has no size.
BOOL OnTimer(HWND dialog, WPARAM, LPARAM) {
  const HWND place = GetDlgItem(dialog, DiePlace);
  const HDC dc = GetDC(place);
  lastFace = NextFace();
  char iconName[] = "VLICONX";
  SetKeyDigit(iconName, lastFace + 1);
  DrawIcon(dc, 0, 0, LoadIcon(windowHandles.instance, iconName));
  ReleaseDC(place, dc);
  return TRUE;
}

void Close(HWND dialog) {
  KillTimer(dialog, FaceTimer);
  EndDialog(dialog, 1);
}

constexpr HandlerEntry<DialogCommand> Commands[] = {
    {IDOK, Close},
    {IDCANCEL, Close},
};

constexpr HandlerEntry<DialogHandler> Handlers[] = {
    {WM_INITDIALOG, OnInitDialog},
    {WM_TIMER, OnTimer},
};

}  // namespace

BOOL VLABOUTWNDPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  return HandleDialogMessage(Handlers, Commands, dialog, message, wParam, lParam);
}
