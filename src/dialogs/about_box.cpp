#include "dialogs/about_box.h"

#include <cstdlib>

#include "platform/api/win_dialogs.h"
#include "platform/api/win_gdi.h"
#include "res/icons.h"
#include "storage/settings.h"
#include "ui/window_handles.h"

using namespace win;

namespace {

// The zero-size icon control that marks where the die stands.
constexpr int DiePlace = 107;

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

BOOL OnInitDialog(HWND dialog) {
  SetTimer(dialog, FaceTimer, FaceMs, nullptr);
  lastFace = -1;
  return TRUE;
}

// The control's DC draws at its place, clipped to the box's client area,
// so the 32 x 32 icon shows whole although the control has no size.
BOOL OnTimer(HWND dialog) {
  const HWND place = GetDlgItem(dialog, DiePlace);
  const HDC dc = GetDC(place);
  lastFace = NextFace();
  char iconName[] = "VLICONX";
  SetKeyDigit(iconName, lastFace + 1);
  DrawIcon(dc, 0, 0, LoadIcon(windowHandles.instance, iconName));
  ReleaseDC(place, dc);
  return TRUE;
}

BOOL OnCommand(HWND dialog, WPARAM id) {
  if (id != IDOK && id != IDCANCEL) return FALSE;
  KillTimer(dialog, FaceTimer);
  EndDialog(dialog, 1);
  return TRUE;
}

}  // namespace

BOOL VLABOUTWNDPROC(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  switch (message) {
    case WM_INITDIALOG: return OnInitDialog(dialog);
    case WM_TIMER: return OnTimer(dialog);
    case WM_COMMAND: return OnCommand(dialog, wParam);
    default: return FALSE;
  }
}
