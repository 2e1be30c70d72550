// Edit fields as text: the whole text, the caret and the selection, and
// changes made through the field's own messages, so the dialog hears
// EN_CHANGE as from typing and the field keeps its limits.
#include <algorithm>

#include "platform/access/host_nodes.h"
#include "platform/controls/edit.h"
#include "platform/text/cp1252.h"
#include "platform/wm/window.h"

namespace win::access::host {

namespace {

constexpr char kBackspace = '\b';

bool IsUsableEdit(HWND hwnd) {
  return KindOfWindow(hwnd) == WindowKind::Edit && detail::IsEnabledChain(hwnd) && detail::IsShowing(hwnd);
}

}  // namespace

// One byte of Windows-1252 is one character, so offsets carry over.
void DescribeEdit(HWND hwnd, NodeInfo& info) {
  const detail::Window* w = detail::LookupWindow(hwnd);
  if (!w) return;
  info.hasText = true;
  info.text = Utf8(w->text);
  info.states |= kEditable | kSingleLine;
  auto size = static_cast<int>(w->text.size());
  if (std::shared_ptr<controls::EditState> state = controls::FindState<controls::EditState>(hwnd)) {
    info.caret = std::min(static_cast<int>(state->caret), size);
    info.selectionStart = std::min(static_cast<int>(state->SelectionStart()), size);
    info.selectionEnd = std::min(static_cast<int>(state->SelectionEnd()), size);
  }
}

// The whole text selected, then typed over character by character: what
// the field refuses (its limit, its width) is refused as from the keyboard.
bool SetEditText(HWND hwnd, const std::string& utf8) {
  if (!IsUsableEdit(hwnd)) return false;
  std::string typed = text::ToCp1252(utf8);
  std::erase_if(typed, controls::IsControlCharacter);
  SendMessage(hwnd, EM_SETSEL, 0, MAKELONG(0, 0xFFFE));
  if (typed.empty()) SendMessage(hwnd, WM_CHAR, static_cast<unsigned char>(kBackspace), 0);
  for (char c : typed) {
    if (!IsWindow(hwnd)) return false;
    SendMessage(hwnd, WM_CHAR, static_cast<unsigned char>(c), 0);
  }
  const detail::Window* w = detail::LookupWindow(hwnd);
  return w && w->text == typed;
}

bool SetEditSelection(HWND hwnd, int start, int end) {
  if (!IsUsableEdit(hwnd) || start < 0 || end < 0) return false;
  auto word = [](int v) { return static_cast<WORD>(std::min(v, 0xFFFE)); };
  SendMessage(hwnd, EM_SETSEL, 0, MAKELONG(word(start), word(end)));
  return true;
}

}  // namespace win::access::host
