// Inside the layer: the "edit" class, a single-line field. Its text is the
// window text; the state holds the selection, the scroll position and
// the caret's blink.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/controls/control_base.h"

namespace win::controls {

// The caret blinks on a timer of the field's own while it has the focus.
constexpr UINT kCaretTimer = 1;
constexpr UINT kCaretBlinkMs = 530;

struct EditState : ControlState {
  static constexpr std::size_t kDefaultLimit = 30000;

  // The selection runs between the anchor and the caret; Shift moves only
  // the caret.
  std::size_t anchor = 0;
  std::size_t caret = 0;
  std::size_t first = 0;  // the first character shown (ES_AUTOHSCROLL)
  std::size_t limit = kDefaultLimit;
  bool focused = false;
  bool caretShown = false;  // the blink's phase
  bool selecting = false;   // the mouse drags the selection

  std::size_t SelectionStart() const { return anchor < caret ? anchor : caret; }
  std::size_t SelectionEnd() const { return anchor < caret ? caret : anchor; }
};

// Where the field's characters lie (edit_layout.cpp).
struct EditLayout {
  RECT client;
  RECT text;               // the characters' room: the client less margins
  std::vector<int> x;      // x[i]: the width of the first i characters
  int BoundaryX(std::size_t first, std::size_t i) const { return text.left + x[i] - x[first]; }
};

// Measures with the field's font selected into `dc`.
EditLayout MeasureEdit(HWND hwnd, HDC dc, std::string_view text);
// Measures through an information context.
EditLayout MeasureEdit(HWND hwnd, const EditState& state, std::string_view text);
// The character boundary nearest to client x.
std::size_t IndexAt(HWND hwnd, const EditState& state, int x);
// With ES_AUTOHSCROLL, scrolls the least that brings the caret into view.
void ScrollToCaret(HWND hwnd, EditState& state);
// Whether the field would take `text`: never past the limit, and not past
// its visible width unless it scrolls.
bool FieldTakes(HWND hwnd, const EditState& state, std::string_view text);
void DrawEdit(HWND hwnd, const EditState& state, HDC dc);

// Line breaks, tabs and the other control characters, which a
// single-line field never holds.
bool IsControlCharacter(char c);

// Changes (edit_changes.cpp): each redraws at once; a changed text is
// told to the parent with EN_CHANGE, a refused one with EN_MAXTEXT.
// Scrolls to the caret, shows it and starts its blink afresh, and redraws.
void ShowChange(HWND hwnd, EditState& state);
void MoveCaret(HWND hwnd, EditState& state, std::size_t to, bool extend);
// Replaces the selection with as much of `insert` as the field takes;
// `partly` lets a part be taken when the whole does not fit.
void ReplaceSelection(HWND hwnd, EditState& state, std::string_view insert, bool partly);
void CopySelection(HWND hwnd, const EditState& state);
void CutSelection(HWND hwnd, EditState& state);
void PasteClipboard(HWND hwnd, EditState& state);

}  // namespace win::controls
