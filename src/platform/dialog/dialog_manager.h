// Inside the layer: what the dialog manager's files share. A dialog is a
// window of the layer's dialog class with a state of its own; the keyboard
// interface looks at each message of the dialog's modal loop before it is
// dispatched.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/api/win_controls.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_gdi.h"

namespace win::dialog {

// The dialog font's average character width and height: a dialog unit is
// a quarter of the one across and an eighth of the other down.
struct BaseUnits {
  int x = 0;
  int y = 0;
};

RECT UnitsToPixels(const BaseUnits& units, int x, int y, int cx, int cy);

// nullptr when no template has the name.
const DialogTemplate* FindDialogTemplate(LPCSTR name);

struct DialogState {
  DLGPROC proc = nullptr;
  HFONT font;  // owned; null: the system font
  BaseUnits units;
  int defaultId = IDOK;  // the template's default push button
  HWND savedFocus;       // the control that had the focus when it was deactivated
  HWND trackedFocus;     // the focus when the default button last followed it

  DialogState() = default;
  DialogState(const DialogState&) = delete;
  DialogState& operator=(const DialogState&) = delete;
  ~DialogState();
};

// The dialog window class, registered on first use. A dialog's state is
// handed over at its creation as the CREATESTRUCT's parameter and lives
// until WM_DESTROY has been handled.
const char* DialogClassName();
std::shared_ptr<DialogState> FindDialog(HWND dialog);

// The dialog's controls in tab order, which is the order of creation.
std::vector<HWND> DialogControls(HWND dialog);

// The first control after `from` in the given direction, going round, that
// `accept` takes; `from` itself is tried last, and from a window that is
// none of them the search starts at the first (or the last) control.
template <typename Accept>
HWND NextAround(const std::vector<HWND>& controls, HWND from, bool previous, Accept accept) {
  auto n = static_cast<std::ptrdiff_t>(controls.size());
  auto at = std::find(controls.begin(), controls.end(), from) - controls.begin();
  if (at == n) at = previous ? 0 : n - 1;
  for (std::ptrdiff_t step = 1; step <= n; ++step) {
    std::ptrdiff_t i = previous ? (at - step % n + n) % n : (at + step) % n;
    if (accept(controls[static_cast<std::size_t>(i)])) return controls[static_cast<std::size_t>(i)];
  }
  return HWND();
}

// Visible and enabled itself, whether or not the dialog is shown yet.
bool IsUsable(HWND control);

// WM_GETDLGCODE of a control (0 for a window that is no control).
LRESULT DialogCode(HWND control);
bool IsPushButton(LRESULT code);
// Focus as the dialog manager gives it: an edit field's text is selected
// whole.
void SetDialogFocus(HWND control);
// The dialog's child that is `hwnd` or holds it; null if none.
HWND DirectChild(HWND dialog, HWND hwnd);

// Gives the default push button's look to the push button with the focus,
// or back to the template's default when the focus is elsewhere.
void FollowFocusWithDefault(HWND dialog);
// Sends WM_COMMAND for the button `id` as if it were clicked; a disabled
// button only beeps. A missing button still sends the command.
void PressDialogButton(HWND dialog, int id);

// The control whose mnemonic is `c` (no case), searched after `from` and
// going round; null if none.
HWND FindMnemonic(HWND dialog, HWND from, char c);

// The dialog's modal loop's look at each message: the keyboard interface
// for the dialog's own keys, then dispatch, then the default push button
// following the focus. Always dispatches the message itself.
bool FilterDialogMessage(HWND dialog, MSG& msg);

}  // namespace win::dialog
