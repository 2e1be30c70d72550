// The dialog manager's keyboard interface, run on each message of the
// dialog's modal loop before it is dispatched: Tab and Shift+Tab, arrows
// inside a group, mnemonics, Enter and Escape. A control that asks for
// keys (WM_GETDLGCODE) gets them instead.
#include <array>

#include "platform/dialog/dialog_manager.h"
#include "platform/api/keys.h"

namespace win::dialog {

namespace {

// A key message for the dialog or one of its controls.
struct KeyEvent {
  HWND dialog;
  HWND control;  // the dialog's child that has the focus; null: none
  LRESULT code;  // what the window the message is for asks for
  const MSG& msg;
};

bool Tab(const KeyEvent& e) {
  if (HWND next = GetNextDlgTabItem(e.dialog, e.control, GetKeyState(VK_SHIFT) < 0)) SetDialogFocus(next);
  return true;
}

// An automatic radio button reached by the keyboard checks itself and
// tells the dialog, as a click would.
void FocusAndClick(HWND radio) {
  SetDialogFocus(radio);
  SendMessage(radio, BM_CLICK, 0, 0);
}

// The next control of the group that takes the focus (static texts and
// group boxes do not); null when there is none but the control itself.
HWND NextInGroup(HWND dialog, HWND control, bool previous) {
  HWND next = control;
  for (std::size_t tries = DialogControls(dialog).size(); tries > 0; --tries) {
    next = GetNextDlgGroupItem(dialog, next, previous);
    if (!next || next == control) return HWND();
    if (!(DialogCode(next) & DLGC_STATIC)) return next;
  }
  return HWND();
}

bool Arrow(const KeyEvent& e) {
  if (e.code & DLGC_WANTARROWS) return false;
  bool previous = e.msg.wParam == VK_LEFT || e.msg.wParam == VK_UP;
  HWND next = e.control ? NextInGroup(e.dialog, e.control, previous) : HWND();
  if (!next) return true;
  if (DialogCode(next) & DLGC_RADIOBUTTON) {
    FocusAndClick(next);
  } else {
    SetDialogFocus(next);
  }
  return true;
}

// The push button with the focus, else the template's default.
bool Enter(const KeyEvent& e) {
  std::shared_ptr<DialogState> state = FindDialog(e.dialog);
  int id = IsPushButton(DialogCode(e.control)) ? GetDlgCtrlID(e.control) : state ? state->defaultId : IDOK;
  PressDialogButton(e.dialog, id);
  return true;
}

bool Escape(const KeyEvent& e) {
  PressDialogButton(e.dialog, IDCANCEL);
  return true;
}

struct KeyRule {
  WPARAM key;
  bool (*handle)(const KeyEvent&);
};

constexpr std::array<KeyRule, 7> kKeys{{
    {VK_TAB, Tab},
    {VK_LEFT, Arrow},
    {VK_UP, Arrow},
    {VK_RIGHT, Arrow},
    {VK_DOWN, Arrow},
    {VK_RETURN, Enter},
    {VK_ESCAPE, Escape},
}};

bool KeyDown(const KeyEvent& e) {
  for (const KeyRule& rule : kKeys) {
    if (rule.key == e.msg.wParam) return rule.handle(e);
  }
  return false;
}

void MoveToNextTabStop(HWND dialog, HWND label) {
  if (HWND next = GetNextDlgTabItem(dialog, label, FALSE)) SetDialogFocus(next);
}

void FocusAndClickRadio(HWND, HWND radio) { FocusAndClick(radio); }
// A push button is clicked where it is; the focus stays.
void Click(HWND, HWND button) { SendMessage(button, BM_CLICK, 0, 0); }

// What a control's mnemonic does, by its dialog code: the first rule whose
// code it has; any other control takes the focus.
struct MnemonicRule {
  LRESULT code;
  void (*act)(HWND dialog, HWND control);
};

constexpr std::array<MnemonicRule, 3> kMnemonicRules{{
    {DLGC_STATIC, MoveToNextTabStop},
    {DLGC_RADIOBUTTON, FocusAndClickRadio},
    {DLGC_BUTTON, Click},
}};

bool Mnemonic(const KeyEvent& e) {
  HWND target = FindMnemonic(e.dialog, e.control, static_cast<char>(e.msg.wParam));
  if (!target) return false;
  LRESULT code = DialogCode(target);
  for (const MnemonicRule& rule : kMnemonicRules) {
    if (code & rule.code) {
      rule.act(e.dialog, target);
      return true;
    }
  }
  SetDialogFocus(target);
  return true;
}

// A bare letter is a mnemonic unless the control types it.
bool Character(const KeyEvent& e) { return !(e.code & DLGC_WANTCHARS) && Mnemonic(e); }

struct MessageRule {
  UINT message;
  bool (*handle)(const KeyEvent&);
};

constexpr std::array<MessageRule, 3> kMessages{{
    {WM_KEYDOWN, KeyDown},
    {WM_CHAR, Character},
    {WM_SYSCHAR, Mnemonic},
}};

// True when the dialog manager has handled the message.
bool HandleDialogKey(HWND dialog, const MSG& msg) {
  if (msg.hwnd != dialog && !IsChild(dialog, msg.hwnd)) return false;
  for (const MessageRule& rule : kMessages) {
    if (rule.message != msg.message) continue;
    LRESULT code = msg.hwnd == dialog ? 0 : DialogCode(msg.hwnd);
    if (code & DLGC_WANTALLKEYS) return false;
    return rule.handle(KeyEvent{dialog, DirectChild(dialog, msg.hwnd), code, msg});
  }
  return false;
}

}  // namespace

bool FilterDialogMessage(HWND dialog, MSG& msg) {
  if (!HandleDialogKey(dialog, msg)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  if (IsWindow(dialog)) FollowFocusWithDefault(dialog);
  return true;
}

}  // namespace win::dialog
