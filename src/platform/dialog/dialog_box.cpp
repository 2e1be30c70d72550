// DialogBox: the dialog window made from its template with its controls
// and font, WM_INITDIALOG, then the modal loop until EndDialog.
#include <strings.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/dialog/dialog_manager.h"
#include "platform/core/layer_state.h"
#include "platform/core/modal_loop.h"
#include "platform/wm/nonclient.h"

namespace win {

namespace dialog {

namespace {

constexpr int kLogicalDpi = 96;
constexpr int kPointsPerInch = 72;

// Dialogs of the original's era drew their template font bold.
HFONT CreateDialogFont(const DialogTemplate& t) {
  if (!t.fontName) return HFONT();
  int height = t.pointSize > 0 ? -((t.pointSize * kLogicalDpi + kPointsPerInch / 2) / kPointsPerInch) : 0;
  return CreateFont(height, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, DEFAULT_QUALITY, 0, t.fontName);
}

BaseUnits BaseUnitsOf(HFONT font) {
  HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  TEXTMETRIC tm;
  {
    SelectGuard guard(ic, font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT));
    GetTextMetrics(ic, &tm);
  }
  DeleteDC(ic);
  return BaseUnits{tm.tmAveCharWidth, tm.tmHeight};
}

// A modal dialog is always a popup, shown once it is ready; a caption-less
// one with a modal frame gets the dialog frame.
DWORD WindowStyleOf(const DialogTemplate& t) {
  DWORD style = (t.style & ~(WS_CHILD | WS_VISIBLE)) | WS_POPUP;
  if ((style & DS_MODALFRAME) && (style & WS_CAPTION) != WS_CAPTION) style = (style & ~WS_BORDER) | WS_DLGFRAME;
  return style;
}

// The outer rectangle, in screen coordinates, of a window of `style` whose
// client area is `client`.
RECT OuterRect(DWORD style, RECT client) {
  detail::Window scratch;
  scratch.style = style;
  detail::SetFrame(scratch, false);
  return RECT{client.left - scratch.frame.left, client.top - scratch.frame.top, client.right + scratch.frame.right,
              client.bottom + scratch.frame.bottom};
}

HWND CreateDialogWindow(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc,
                        std::shared_ptr<DialogState> state) {
  RECT client = UnitsToPixels(state->units, t.x, t.y, t.cx, t.cy);
  POINT origin;
  if (owner) ClientToScreen(owner, &origin);
  OffsetRect(&client, origin.x, origin.y);
  DWORD style = WindowStyleOf(t);
  RECT outer = OuterRect(style, client);
  state->proc = proc;
  return CreateWindow(DialogClassName(), t.caption, style, outer.left, outer.top, outer.right - outer.left,
                      outer.bottom - outer.top, owner, HMENU(), instance, &state);
}

bool IsDefaultPushButton(const DialogItem& item) {
  return item.className && strcasecmp(item.className, "button") == 0 && (item.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
}

bool CreateControls(HINSTANCE instance, const DialogTemplate& t, HWND dialog, DialogState& state) {
  bool defaultFound = false;
  for (const DialogItem& item : t.items) {
    RECT r = UnitsToPixels(state.units, item.x, item.y, item.cx, item.cy);
    HWND control = CreateWindow(item.className, item.text, item.style | WS_CHILD, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, dialog, HMENU(static_cast<std::uint32_t>(static_cast<WORD>(item.id))),
                                instance, nullptr);
    if (!control) return false;
    if (state.font) SendMessage(control, WM_SETFONT, FontWord(state.font), 0);
    if (!defaultFound && IsDefaultPushButton(item)) {
      state.defaultId = item.id;
      defaultFound = true;
    }
  }
  return true;
}

// WM_INITDIALOG, then the first focus unless the procedure placed it. A
// frame of the modal loop's kind is open meanwhile, so that an EndDialog
// from the procedure is kept; its result, if it came.
std::optional<int> InitDialog(HWND dialog) {
  std::vector<detail::ModalFrame>& frames = detail::Layer().modalFrames;
  frames.push_back(detail::ModalFrame{dialog});
  std::size_t depth = frames.size();
  HWND first = GetNextDlgTabItem(dialog, HWND(), FALSE);
  if (SendMessage(dialog, WM_INITDIALOG, WindowWord(first), 0) && IsWindow(first)) SetDialogFocus(first);
  detail::ModalFrame frame = frames[depth - 1];
  frames.resize(depth - 1);
  return frame.ended ? std::optional<int>(frame.result) : std::nullopt;
}

struct MadeDialog {
  HWND dialog;  // null: it could not be made
  std::optional<int> endedEarly;
};

// The dialog cannot be made when the template names a control class that
// does not exist, or when a procedure destroys it while it is being made.
MadeDialog MakeDialog(HINSTANCE instance, const DialogTemplate& t, HWND owner, DLGPROC proc) {
  auto state = std::make_shared<DialogState>();
  state->font = CreateDialogFont(t);
  state->units = BaseUnitsOf(state->font);
  HWND dialog = CreateDialogWindow(instance, t, owner, proc, state);
  if (!dialog) return {};
  if (!CreateControls(instance, t, dialog, *state)) {
    DestroyWindow(dialog);
    return {};
  }
  std::optional<int> endedEarly = InitDialog(dialog);
  if (!IsWindow(dialog)) return {};
  FollowFocusWithDefault(dialog);
  return MadeDialog{dialog, endedEarly};
}

}  // namespace

}  // namespace dialog

int DialogBox(HINSTANCE instance, LPCSTR templateName, HWND owner, DLGPROC dialogProc) {
  const DialogTemplate* t = dialog::FindDialogTemplate(templateName);
  if (!t || (owner && !detail::WindowRecord(owner, "DialogBox"))) return -1;
  dialog::MadeDialog made = dialog::MakeDialog(instance, *t, owner, dialogProc);
  if (!made.dialog) return -1;
  if (!made.endedEarly) return detail::RunModalLoop(made.dialog, owner, dialog::FilterDialogMessage);
  // Ended before it was shown: the hidden dialog may hold the activation.
  DestroyWindow(made.dialog);
  if (IsWindow(owner)) SetActiveWindow(owner);
  return *made.endedEarly;
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
  std::shared_ptr<dialog::DialogState> state = dialog::FindDialog(dialog);
  if (!state || !rect) return FALSE;
  const dialog::BaseUnits& u = state->units;
  *rect = RECT{rect->left * u.x / 4, rect->top * u.y / 8, rect->right * u.x / 4, rect->bottom * u.y / 8};
  return TRUE;
}

}  // namespace win
