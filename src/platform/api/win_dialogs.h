// Dialog boxes: templates in dialog units, the modal DialogBox call, the
// calls on a dialog's controls, and the dialog manager's keyboard
// interface (Tab, arrows in a group, mnemonics, Enter, Escape).
#pragma once

#include <string_view>
#include <vector>

#include "platform/api/win_user.h"

namespace win {

// A dialog's window style: a popup without a caption gets the layer's
// dialog frame.
constexpr DWORD DS_MODALFRAME = 0x0080;

// The identifiers of the buttons that Enter and Escape stand for.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// One control of a template. Positions and sizes are in dialog units: a
// quarter of the dialog font's average character width across, an eighth
// of its height down, from the dialog's client origin. The control is a
// child window of the dialog with this style: a visible one has WS_VISIBLE,
// a tab stop WS_TABSTOP, the first of a group WS_GROUP.
struct DialogItem {
  const char* className = nullptr;  // "button", "static", "edit", ...
  const char* text = "";
  int id = -1;
  DWORD style = 0;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

// A dialog template. The position places the client area, counted from the
// owner's client origin; the size is the client area's. Controls come in
// tab order.
struct DialogTemplate {
  DWORD style = WS_POPUP | DS_MODALFRAME;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  const char* caption = "";
  const char* fontName = nullptr;  // null: the system font
  int pointSize = 0;
  std::vector<DialogItem> items;
};

// Makes the template known under its name (matched without case; a
// number given as MAKEINTRESOURCE is found under "#<number>"). The
// registry keeps the address: the template must live as long as it may be
// asked for.
void RegisterDialogTemplate(std::string_view name, const DialogTemplate& dialogTemplate);

// Makes the dialog from the named template and runs it modally: the
// controls get the dialog font, the procedure gets WM_INITDIALOG (wParam:
// the first tab stop, which receives the focus when the procedure returns
// TRUE), then the dialog shows and its own message loop runs until
// EndDialog. The owner stays disabled meanwhile. Returns EndDialog's
// result once the dialog is gone, or -1 when it could not be made.
//
// The procedure sees each message first; what it returns FALSE for gets
// the default handling: WM_CLOSE becomes WM_COMMAND IDCANCEL.
int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc);

// Dialog units of the dialog's font to client pixels.
BOOL MapDialogRect(HWND dialog, RECT* rect);

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
// As GetWindowText on the control; 0 when it does not exist.
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int maxCount);
// Radio buttons: BST_CHECKED or BST_UNCHECKED.
void CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);

// The next (or previous) visible, enabled control with WS_TABSTOP after
// `control`, going round; from a null control the first (or last) one.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) visible, enabled control of `control`'s group: the
// run of controls from one with WS_GROUP up to the next, going round.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);

}  // namespace win
