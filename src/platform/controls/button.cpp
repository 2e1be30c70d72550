// The "button" class: push buttons, radio buttons and group boxes, pressed
// with the mouse or the space bar, and the BM_ messages.
#include "platform/controls/button.h"
#include "platform/controls/control_classes.h"

#include "platform/access/access_events.h"
#include "platform/api/keys.h"

namespace win::controls {

namespace {

// What sets one button type apart from another. Handlers ask KindOf for this row instead of
// testing styles themselves, so a new type needs a row here and a draw function.
struct ButtonKind {
  DWORD type;
  DrawFunction<ButtonState> draw;
  LRESULT dialogCode;
  bool radio;
  bool autoCheck;   // checks itself when clicked
  bool takesInput;  // a group box only frames others
};

// The push button must stay first, as KindOf falls back to entry 0.
constexpr std::array<ButtonKind, 5> kKinds{{
    {BS_PUSHBUTTON, DrawPushButton, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON, false, false, true},
    {BS_DEFPUSHBUTTON, DrawPushButton, DLGC_BUTTON | DLGC_DEFPUSHBUTTON, false, false, true},
    {BS_RADIOBUTTON, DrawRadioButton, DLGC_BUTTON | DLGC_RADIOBUTTON, true, false, true},
    {BS_AUTORADIOBUTTON, DrawRadioButton, DLGC_BUTTON | DLGC_RADIOBUTTON, true, true, true},
    {BS_GROUPBOX, DrawGroupBox, DLGC_STATIC, false, false, false},
}};

// A kind the class does not draw is drawn as a push button.
const ButtonKind& KindOf(HWND hwnd) {
  // The style is read afresh on each call, so a type changed by BM_SETSTYLE takes effect at once.
  DWORD type = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)) & BS_TYPEMASK;
  for (const ButtonKind& kind : kKinds) {
    if (kind.type == type) return kind;
  }
  return kKinds[0];
}

void Draw(HWND hwnd, const ButtonState& state, HDC dc) { KindOf(hwnd).draw(hwnd, state, dc); }

void Redraw(HWND hwnd, const ButtonState& state) { DrawNow<ButtonState, Draw>(hwnd, state); }

void SetPushed(HWND hwnd, ButtonState& state, bool pushed) {
  // Mouse moves during a press call this over and over; only a real change may redraw and notify
  // accessibility.
  if (state.pushed == pushed) return;
  state.pushed = pushed;
  Redraw(hwnd, state);
  access::NotifyStates(hwnd);
}

// Ends a press by mouse or space bar without clicking.
void CancelPress(HWND hwnd, ButtonState& state) {
  // Capture is given up only if this button still holds it; another window may have taken it since
  // the press began.
  if (state.tracking && GetCapture() == hwnd) ReleaseCapture();
  state.tracking = false;
  state.spaceHeld = false;
  SetPushed(hwnd, state, false);
}

bool AcceptsInput(HWND hwnd) { return KindOf(hwnd).takesInput && IsWindowEnabled(hwnd); }

bool Inside(HWND hwnd, LPARAM lParam) {
  RECT client = ClientRectOf(hwnd);
  return PtInRect(&client, MAKEPOINT(lParam));
}

void Click(HWND hwnd) {
  // The check is updated before BN_CLICKED goes out, so the receiver sees the new state. The
  // receiver may also destroy the button, which is why callers do not touch `state` after Click.
  if (KindOf(hwnd).autoCheck) CheckInGroup(hwnd);
  Notify(hwnd, BN_CLICKED);
}

LRESULT OnLButtonDown(HWND hwnd, ButtonState& state, WPARAM, LPARAM) {
  if (!AcceptsInput(hwnd)) return 0;
  if (GetFocus() != hwnd) SetFocus(hwnd);
  if (!IsWindow(hwnd)) return 0;  // the focus change ended it
  // Capture brings the later moves and the release here even when the pointer has left the button.
  SetCapture(hwnd);
  state.tracking = true;
  SetPushed(hwnd, state, true);
  return 0;
}

// While the mouse button is held, the button looks pushed exactly while
// the pointer is over it.
LRESULT OnMouseMove(HWND hwnd, ButtonState& state, WPARAM, LPARAM lParam) {
  if (state.tracking) SetPushed(hwnd, state, Inside(hwnd, lParam));
  return 0;
}

LRESULT OnLButtonUp(HWND hwnd, ButtonState& state, WPARAM, LPARAM lParam) {
  if (!state.tracking) return 0;
  // The press ends before the click is reported, so a BN_CLICKED receiver that opens a dialog
  // finds no capture or pushed look left over. A release outside the button ends the press without
  // a click.
  CancelPress(hwnd, state);
  if (Inside(hwnd, lParam)) Click(hwnd);
  return 0;
}

LRESULT OnKeyDown(HWND hwnd, ButtonState& state, WPARAM wParam, LPARAM lParam) {
  if (wParam != VK_SPACE) return DefWindowProc(hwnd, WM_KEYDOWN, wParam, lParam);
  // Space during a mouse press does not set spaceHeld, so letting it go will not click. Key
  // repeats set the same values again and redraw nothing.
  if (AcceptsInput(hwnd) && !state.tracking) {
    state.spaceHeld = true;
    SetPushed(hwnd, state, true);
  }
  return 0;
}

LRESULT OnKeyUp(HWND hwnd, ButtonState& state, WPARAM wParam, LPARAM lParam) {
  if (wParam != VK_SPACE) return DefWindowProc(hwnd, WM_KEYUP, wParam, lParam);
  // Only a space pressed on this button clicks it. One pressed elsewhere, or cancelled by a loss
  // of focus, leaves spaceHeld false.
  if (!state.spaceHeld) return 0;
  CancelPress(hwnd, state);
  Click(hwnd);
  return 0;
}

LRESULT OnSetFocus(HWND hwnd, ButtonState& state, WPARAM, LPARAM) {
  state.focused = true;
  Redraw(hwnd, state);
  return 0;
}

LRESULT OnKillFocus(HWND hwnd, ButtonState& state, WPARAM, LPARAM) {
  state.focused = false;
  CancelPress(hwnd, state);
  // CancelPress redraws only if the button was pushed, so the change of focus needs its own
  // redraw.
  Redraw(hwnd, state);
  return 0;
}

LRESULT OnEnable(HWND hwnd, ButtonState& state, WPARAM wParam, LPARAM) {
  // A button disabled in mid-press must drop its capture and must not click on release.
  if (!wParam) CancelPress(hwnd, state);
  Redraw(hwnd, state);
  return 0;
}

LRESULT OnCancelMode(HWND hwnd, ButtonState& state, WPARAM, LPARAM) {
  CancelPress(hwnd, state);
  return 0;
}

LRESULT OnSetText(HWND hwnd, ButtonState& state, WPARAM wParam, LPARAM lParam) {
  // The default procedure handles the new text first, so the redraw comes after it.
  LRESULT result = DefWindowProc(hwnd, WM_SETTEXT, wParam, lParam);
  Redraw(hwnd, state);
  return result;
}

LRESULT OnGetDlgCode(HWND hwnd, ButtonState&, WPARAM, LPARAM) { return KindOf(hwnd).dialogCode; }

LRESULT OnHitTest(HWND hwnd, ButtonState&, WPARAM wParam, LPARAM lParam) {
  // A group box lies around other controls; being transparent to hit tests lets the mouse reach
  // what is beneath it.
  if (!KindOf(hwnd).takesInput) return HTTRANSPARENT;
  return DefWindowProc(hwnd, WM_NCHITTEST, wParam, lParam);
}

LRESULT OnGetCheck(HWND, ButtonState& state, WPARAM, LPARAM) {
  return state.checked ? BST_CHECKED : BST_UNCHECKED;
}

LRESULT OnSetCheck(HWND hwnd, ButtonState& state, WPARAM wParam, LPARAM) {
  // Any nonzero value counts as checked, but only for radio kinds; others always stay unchecked.
  // Neither the rest of the group nor the parent is told, unlike with a click.
  bool checked = wParam != BST_UNCHECKED && KindOf(hwnd).radio;
  if (checked == state.checked) return 0;
  state.checked = checked;
  Redraw(hwnd, state);
  access::NotifyStates(hwnd);
  return 0;
}

LRESULT OnGetState(HWND, ButtonState& state, WPARAM, LPARAM) {
  // The flags combine: a focused, pushed, unchecked button gives BST_PUSHED | BST_FOCUS.
  return (state.checked ? BST_CHECKED : BST_UNCHECKED) | (state.pushed ? BST_PUSHED : 0) |
         (state.focused ? BST_FOCUS : 0);
}

LRESULT OnSetState(HWND hwnd, ButtonState& state, WPARAM wParam, LPARAM) {
  // Changes the look only: no capture is taken and no click follows.
  SetPushed(hwnd, state, wParam != 0);
  return 0;
}

// The dialog manager moves the default look between push buttons.
LRESULT OnSetStyle(HWND hwnd, ButtonState& state, WPARAM wParam, LPARAM lParam) {
  auto style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
  // Only the type bits are replaced, so visibility, tab stop and other style bits survive. Going
  // from BS_PUSHBUTTON (0) to BS_DEFPUSHBUTTON (1) changes just the lowest bit.
  style = (style & ~BS_TYPEMASK) | (wParam & BS_TYPEMASK);
  SetWindowLong(hwnd, GWL_STYLE, static_cast<LONG>(style));
  // The low word of lParam says whether to redraw now.
  if (LOWORD(static_cast<std::uint32_t>(lParam))) Redraw(hwnd, state);
  return 0;
}

LRESULT OnClick(HWND hwnd, ButtonState&, WPARAM, LPARAM) {
  // Clicks without any pushed look; a disabled button or a group box ignores it.
  if (AcceptsInput(hwnd)) Click(hwnd);
  return 0;
}

// Claims the background is erased without painting it, which leaves all painting to Draw and
// avoids a flash between the two.
LRESULT OnEraseBackground(HWND, ButtonState&, WPARAM, LPARAM) { return 1; }

// A handler listed here answers for its whole message, so one that deals with only part of it must
// pass the rest to DefWindowProc itself, as OnKeyDown does for keys other than space.
constexpr auto kRules = std::to_array<MessageRule<ButtonState>>({
    {WM_PAINT, OnPaint<ButtonState, Draw>},
    {WM_ERASEBKGND, OnEraseBackground},
    {WM_LBUTTONDOWN, OnLButtonDown},
    {WM_MOUSEMOVE, OnMouseMove},
    {WM_LBUTTONUP, OnLButtonUp},
    {WM_KEYDOWN, OnKeyDown},
    {WM_KEYUP, OnKeyUp},
    {WM_SETFOCUS, OnSetFocus},
    {WM_KILLFOCUS, OnKillFocus},
    {WM_ENABLE, OnEnable},
    {WM_CANCELMODE, OnCancelMode},
    {WM_SETTEXT, OnSetText},
    {WM_SETFONT, OnSetFont<ButtonState>},
    {WM_GETFONT, OnGetFont<ButtonState>},
    {WM_GETDLGCODE, OnGetDlgCode},
    {WM_NCHITTEST, OnHitTest},
    {BM_GETCHECK, OnGetCheck},
    {BM_SETCHECK, OnSetCheck},
    {BM_GETSTATE, OnGetState},
    {BM_SETSTATE, OnSetState},
    {BM_SETSTYLE, OnSetStyle},
    {BM_CLICK, OnClick},
});

}  // namespace

// Holds no logic of its own; a new message needs a handler and a row in kRules.
LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Dispatch(kRules, hwnd, message, wParam, lParam);
}

}  // namespace win::controls
