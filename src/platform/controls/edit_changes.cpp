// What typing, deleting and the clipboard do to an edit field's text and
// selection.
#include <algorithm>
#include <string>

#include "platform/access/access_events.h"
#include "platform/controls/edit.h"
#include "platform/api/layer.h"
#include "platform/text/cp1252.h"

namespace win::controls {

namespace {

// Goes straight to DefWindowProc, past the field's own WM_SETTEXT handler, which would move the
// caret to the start and send an EN_CHANGE of its own.
void StoreText(HWND hwnd, const std::string& text) {
  LParamPointer param(text.c_str());
  DefWindowProc(hwnd, WM_SETTEXT, 0, param.lParam());
}

}  // namespace

bool IsControlCharacter(char c) {
  // As a signed char, bytes from 0x80 up are negative and would pass for control characters.
  auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

void ShowChange(HWND hwnd, EditState& state) {
  // Comes first because it also pulls the caret and anchor back inside the text before anything is
  // drawn.
  ScrollToCaret(hwnd, state);
  if (state.focused) {
    state.caretShown = true;
    // Setting a timer that is already running restarts its interval, so the caret stays visible
    // for a full 530 ms after a change.
    SetTimer(hwnd, kCaretTimer, kCaretBlinkMs, nullptr);
  }
  DrawNow<EditState, DrawEdit>(hwnd, state);
  access::NotifyCaretMoved(hwnd);
}

void MoveCaret(HWND hwnd, EditState& state, std::size_t to, bool extend) {
  state.caret = std::min(to, ControlText(hwnd).size());
  if (!extend) state.anchor = state.caret;
  ShowChange(hwnd, state);
}

void ReplaceSelection(HWND hwnd, EditState& state, std::string_view insert, bool partly) {
  // A copy is needed: ControlText gives a view of the window's own text, which StoreText replaces.
  std::string text(ControlText(hwnd));
  std::size_t start = std::min(state.SelectionStart(), text.size());
  std::size_t end = std::min(state.SelectionEnd(), text.size());
  // More than the limit could never fit, so a huge paste is cut before any candidate is built.
  insert = insert.substr(0, state.limit);
  auto candidate = [&](std::size_t count) {
    return text.substr(0, start).append(insert.substr(0, count)).append(text, end);
  };
  std::size_t count = insert.size();
  // Deleting is always allowed, even from a text set longer than fits.
  if (count > 0 && !FieldTakes(hwnd, state, candidate(count))) {
    std::size_t taken = 0;
    std::size_t refused = count;
    // A binary search in which `taken` characters fit and `refused` do not. With 10 characters and
    // room for 6 it tries 5, 7 and 6, then stops at 6. When `partly` is false the loop is skipped
    // and nothing is taken.
    while (partly && refused - taken > 1) {
      std::size_t middle = taken + (refused - taken) / 2;
      (FieldTakes(hwnd, state, candidate(middle)) ? taken : refused) = middle;
    }
    count = taken;
    if (count == 0) {
      // A refusal leaves text and selection untouched. A paste taken in part goes on below and
      // sends EN_CHANGE alone.
      Notify(hwnd, EN_MAXTEXT);
      return;
    }
  }
  StoreText(hwnd, candidate(count));
  state.anchor = state.caret = start + count;
  ShowChange(hwnd, state);
  Notify(hwnd, EN_CHANGE);
}

void CopySelection(HWND hwnd, const EditState& state) {
  std::string_view text = ControlText(hwnd);
  std::size_t start = std::min(state.SelectionStart(), text.size());
  std::size_t end = std::min(state.SelectionEnd(), text.size());
  if (start == end) return;
  detail::TheBackend().SetClipboardText(win::text::ToUtf8(text.substr(start, end - start)));
}

void CutSelection(HWND hwnd, EditState& state) {
  if (state.SelectionStart() == state.SelectionEnd()) return;
  CopySelection(hwnd, state);
  ReplaceSelection(hwnd, state, {}, false);
}

void PasteClipboard(HWND hwnd, EditState& state) {
  std::string pasted = text::ToCp1252(detail::TheBackend().ClipboardText());
  // Line breaks vanish rather than turn into spaces: "a", CR, LF, "b" is pasted as "ab". If
  // nothing remains, the selection is kept.
  std::erase_if(pasted, IsControlCharacter);
  if (!pasted.empty()) ReplaceSelection(hwnd, state, pasted, true);
}

}  // namespace win::controls
