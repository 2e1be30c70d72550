// The "edit" class: typing, the editing and clipboard keys, selecting with
// the mouse, the caret's blink, and the EM_ messages.
#include <algorithm>

#include "platform/controls/control_classes.h"
#include "platform/controls/edit.h"
#include "platform/api/keys.h"

namespace win::controls {

namespace {

// GetKeyState sets the high bit of its short result while the key is down, which makes it
// negative.
bool KeyHeld(int key) { return GetKeyState(key) < 0; }

void Redraw(HWND hwnd, const EditState& state) { DrawNow<EditState, DrawEdit>(hwnd, state); }

bool HasSelection(const EditState& state) { return state.anchor != state.caret; }

// Without Shift, Left and Right first close a selection at its near end.
void Left(HWND hwnd, EditState& state, bool shift) {
  // Subtracting the comparison takes off 1, or 0 at the start of the text, where the unsigned
  // caret would otherwise wrap around.
  std::size_t to = !shift && HasSelection(state) ? state.SelectionStart() : state.caret - (state.caret > 0);
  MoveCaret(hwnd, state, to, shift);
}

void Right(HWND hwnd, EditState& state, bool shift) {
  // One past the end is harmless here, as MoveCaret limits the target to the text's length.
  std::size_t to = !shift && HasSelection(state) ? state.SelectionEnd() : state.caret + 1;
  MoveCaret(hwnd, state, to, shift);
}

void Home(HWND hwnd, EditState& state, bool shift) { MoveCaret(hwnd, state, 0, shift); }

void End(HWND hwnd, EditState& state, bool shift) { MoveCaret(hwnd, state, ControlText(hwnd).size(), shift); }

// Deletes the selection, or the character on the given side of the caret.
void DeleteTowards(HWND hwnd, EditState& state, bool forward) {
  // With nothing selected, the anchor moves over one character to make a selection for
  // ReplaceSelection to remove. Backspace with the caret at 3 sets the anchor to 2 and deletes the
  // character between. At the edge of the text it returns without a notification.
  if (!HasSelection(state)) {
    std::size_t size = ControlText(hwnd).size();
    if (forward ? state.caret >= size : state.caret == 0) return;
    state.anchor = forward ? state.caret + 1 : state.caret - 1;
  }
  ReplaceSelection(hwnd, state, {}, false);
}

// Shift+Delete cuts, Ctrl+Insert copies and Shift+Insert pastes, as the
// clipboard keys always did beside Ctrl+X, C and V.
void Delete(HWND hwnd, EditState& state, bool shift) {
  // CutSelection does nothing without a selection, so Shift+Delete then deletes no character.
  if (shift) {
    CutSelection(hwnd, state);
  } else {
    DeleteTowards(hwnd, state, true);
  }
}

void Insert(HWND hwnd, EditState& state, bool shift) {
  // Ctrl is tested first, so it copies even when Shift is held too. Insert alone does nothing.
  if (KeyHeld(VK_CONTROL)) CopySelection(hwnd, state);
  else if (shift) PasteClipboard(hwnd, state);
}

struct KeyRule {
  int key;
  void (*action)(HWND, EditState&, bool shift);
};

constexpr std::array<KeyRule, 6> kKeys{{
    {VK_LEFT, Left},
    {VK_RIGHT, Right},
    {VK_HOME, Home},
    {VK_END, End},
    {VK_DELETE, Delete},
    {VK_INSERT, Insert},
}};

struct CharacterRule {
  char character;
  void (*action)(HWND, EditState&);
};

constexpr char kCtrlC = 0x03;
constexpr char kCtrlV = 0x16;
constexpr char kCtrlX = 0x18;

// These arrive in WM_CHAR as control characters, so OnChar must look them up before its test that
// drops control characters.
constexpr std::array<CharacterRule, 4> kCharacters{{
    {'\b', [](HWND hwnd, EditState& state) { DeleteTowards(hwnd, state, false); }},
    {kCtrlC, [](HWND hwnd, EditState& state) { CopySelection(hwnd, state); }},
    {kCtrlV, PasteClipboard},
    {kCtrlX, CutSelection},
}};

bool Usable(HWND hwnd) { return IsWindowEnabled(hwnd); }

LRESULT OnKeyDown(HWND hwnd, EditState& state, WPARAM wParam, LPARAM lParam) {
  // A disabled field swallows the key and does not pass it on to DefWindowProc.
  if (!Usable(hwnd)) return 0;
  for (const KeyRule& rule : kKeys) {
    if (rule.key == wParam) {
      rule.action(hwnd, state, KeyHeld(VK_SHIFT));
      return 0;
    }
  }
  return DefWindowProc(hwnd, WM_KEYDOWN, wParam, lParam);
}

LRESULT OnChar(HWND hwnd, EditState& state, WPARAM wParam, LPARAM) {
  if (!Usable(hwnd)) return 0;
  char c = static_cast<char>(wParam);
  for (const CharacterRule& rule : kCharacters) {
    if (rule.character == c) {
      rule.action(hwnd, state);
      return 0;
    }
  }
  if (!IsControlCharacter(c)) ReplaceSelection(hwnd, state, std::string_view(&c, 1), false);
  return 0;
}

LRESULT OnLButtonDown(HWND hwnd, EditState& state, WPARAM wParam, LPARAM lParam) {
  if (GetFocus() != hwnd) SetFocus(hwnd);
  // SetFocus runs other windows' handlers before it returns, and the focus may end up elsewhere.
  // Capturing the mouse then would start a drag in a field without the focus.
  if (GetFocus() != hwnd) return 0;
  SetCapture(hwnd);
  state.selecting = true;
  MoveCaret(hwnd, state, IndexAt(hwnd, state, MAKEPOINT(lParam).x), (wParam & MK_SHIFT) != 0);
  return 0;
}

LRESULT OnMouseMove(HWND hwnd, EditState& state, WPARAM, LPARAM lParam) {
  if (!state.selecting) return 0;
  std::size_t to = IndexAt(hwnd, state, MAKEPOINT(lParam).x);
  // Skipping an unchanged index avoids a redraw and a restarted blink on every small move. Left of
  // a scrolled text IndexAt gives the character before the first shown one, so further moves there
  // scroll back one character at a time.
  if (to != state.caret) MoveCaret(hwnd, state, to, true);
  return 0;
}

LRESULT OnEndSelecting(HWND hwnd, EditState& state, WPARAM, LPARAM) {
  // Shared by button up, cancel mode and loss of focus, so it must do no harm when no drag is on.
  // The capture is released only if this field still holds it.
  if (state.selecting && GetCapture() == hwnd) ReleaseCapture();
  state.selecting = false;
  return 0;
}

LRESULT OnSetFocus(HWND hwnd, EditState& state, WPARAM, LPARAM) {
  // Must be set before ShowChange, which starts the caret timer only for a focused field.
  state.focused = true;
  ShowChange(hwnd, state);
  Notify(hwnd, EN_SETFOCUS);
  return 0;
}

LRESULT OnKillFocus(HWND hwnd, EditState& state, WPARAM wParam, LPARAM lParam) {
  OnEndSelecting(hwnd, state, wParam, lParam);
  // Cleared before the redraw, so that DrawEdit leaves out the caret and the highlight.
  state.focused = false;
  KillTimer(hwnd, kCaretTimer);
  Redraw(hwnd, state);
  Notify(hwnd, EN_KILLFOCUS);
  return 0;
}

LRESULT OnTimer(HWND hwnd, EditState& state, WPARAM wParam, LPARAM) {
  if (wParam != kCaretTimer || !state.focused) return 0;
  state.caretShown = !state.caretShown;
  Redraw(hwnd, state);
  return 0;
}

LRESULT OnEnable(HWND hwnd, EditState& state, WPARAM, LPARAM) {
  Redraw(hwnd, state);
  return 0;
}

// A new text starts with the caret at its beginning and nothing selected.
LRESULT OnSetText(HWND hwnd, EditState& state, WPARAM wParam, LPARAM lParam) {
  // The text is stored first because ShowChange measures and draws what the window holds. The
  // field's limit is not applied to a text set this way.
  LRESULT result = DefWindowProc(hwnd, WM_SETTEXT, wParam, lParam);
  state.anchor = state.caret = state.first = 0;
  ShowChange(hwnd, state);
  Notify(hwnd, EN_CHANGE);
  return result;
}

// A start of 0xFFFF (-1) only removes the selection.
LRESULT OnSetSel(HWND hwnd, EditState& state, WPARAM, LPARAM lParam) {
  auto packed = static_cast<std::uint32_t>(lParam);
  std::size_t size = ControlText(hwnd).size();
  if (LOWORD(packed) == 0xFFFF) {
    state.anchor = state.caret;
  } else {
    // The low word is the anchor and the high word the caret, both cut to the text's length. A
    // start of 0 with an end of 0xFFFF selects a whole text of up to 65535 characters.
    state.anchor = std::min<std::size_t>(LOWORD(packed), size);
    state.caret = std::min<std::size_t>(HIWORD(packed), size);
  }
  ShowChange(hwnd, state);
  return 0;
}

LRESULT OnGetSel(HWND, EditState& state, WPARAM, LPARAM) {
  // Positions beyond a word are held at 0xFFFF rather than wrapped: 70000 is reported as 65535,
  // not 4464.
  auto word = [](std::size_t v) { return static_cast<WORD>(std::min<std::size_t>(v, 0xFFFF)); };
  return MAKELONG(word(state.SelectionStart()), word(state.SelectionEnd()));
}

LRESULT OnLimitText(HWND, EditState& state, WPARAM wParam, LPARAM) {
  // Zero sets the limit to 65535, not back to kDefaultLimit. A text already longer stays as it is.
  state.limit = wParam ? wParam : 0xFFFF;
  return 0;
}

LRESULT OnGetDlgCode(HWND, EditState&, WPARAM, LPARAM) {
  // Tells a dialog to leave characters and arrow keys to the field instead of using them to move
  // between controls.
  return DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
}

// DrawEdit fills the whole client area itself, so erasing first would only add flicker.
LRESULT OnEraseBackground(HWND, EditState&, WPARAM, LPARAM) { return 1; }

constexpr auto kRules = std::to_array<MessageRule<EditState>>({
    {WM_PAINT, OnPaint<EditState, DrawEdit>},
    {WM_ERASEBKGND, OnEraseBackground},
    {WM_KEYDOWN, OnKeyDown},
    {WM_CHAR, OnChar},
    {WM_LBUTTONDOWN, OnLButtonDown},
    {WM_MOUSEMOVE, OnMouseMove},
    {WM_LBUTTONUP, OnEndSelecting},
    {WM_CANCELMODE, OnEndSelecting},
    {WM_SETFOCUS, OnSetFocus},
    {WM_KILLFOCUS, OnKillFocus},
    {WM_TIMER, OnTimer},
    {WM_ENABLE, OnEnable},
    {WM_SETTEXT, OnSetText},
    {WM_SETFONT, OnSetFont<EditState>},
    {WM_GETFONT, OnGetFont<EditState>},
    {WM_GETDLGCODE, OnGetDlgCode},
    {EM_SETSEL, OnSetSel},
    {EM_GETSEL, OnGetSel},
    {EM_LIMITTEXT, OnLimitText},
});

}  // namespace

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Dispatch(kRules, hwnd, message, wParam, lParam);
}

}  // namespace win::controls
