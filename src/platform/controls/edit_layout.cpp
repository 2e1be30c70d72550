// Where an edit field's characters lie, what it can take, and how it
// looks: white ground, the text in the field's font, the selection in the
// highlight colours while the field has the focus, and the caret.
#include "platform/controls/edit.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace win::controls {

namespace {

constexpr int kMargin = 2;  // between the client edge and the text

bool Scrolls(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & ES_AUTOHSCROLL) != 0; }

int TextWidth(const EditLayout& layout) { return layout.text.right - layout.text.left; }

// A measuring DC with the field's font.
class MeasuringDc {
 public:
  explicit MeasuringDc(HFONT font)
      : dc_(CreateIC("DISPLAY", nullptr, nullptr, nullptr)), font_(std::make_unique<FontGuard>(dc_, font)) {}
  ~MeasuringDc() {
    // The font must be selected out before its DC is deleted. Left to member destruction, the
    // guard would end after this body, when the DC is already gone.
    font_.reset();
    DeleteDC(dc_);
  }
  // A copy would delete the same DC a second time.
  MeasuringDc(const MeasuringDc&) = delete;
  MeasuringDc& operator=(const MeasuringDc&) = delete;
  HDC dc() const { return dc_; }

 private:
  HDC dc_;
  std::unique_ptr<FontGuard> font_;
};

void DrawSegment(HDC dc, const EditLayout& layout, std::string_view text, std::size_t first, std::size_t from,
                 std::size_t to) {
  if (from >= to) return;
  // The rectangle runs to the right margin whatever `to` is, so DrawText clips a text that is
  // wider than the field.
  RECT r{layout.BoundaryX(first, from), layout.client.top, layout.text.right, layout.client.bottom};
  DrawText(dc, text.substr(from, to - from), &r, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

}  // namespace

EditLayout MeasureEdit(HWND hwnd, HDC dc, std::string_view text) {
  EditLayout layout;
  layout.client = ClientRectOf(hwnd);
  layout.text = layout.client;
  InflateRect(&layout.text, -kMargin, 0);
  // There is one boundary more than there are characters: widths 7 and 5 give 0, 7 and 12. Even an
  // empty text has x[0], so x.back() is valid.
  layout.x.reserve(text.size() + 1);
  layout.x.push_back(0);
  // Characters are measured singly and summed, so x[i] depends on nothing after character i.
  for (char c : text) layout.x.push_back(layout.x.back() + LOWORD(GetTextExtent(dc, &c, 1)));
  return layout;
}

EditLayout MeasureEdit(HWND hwnd, const EditState& state, std::string_view text) {
  MeasuringDc measuring(state.font);
  return MeasureEdit(hwnd, measuring.dc(), text);
}

std::size_t IndexAt(HWND hwnd, const EditState& state, int x) {
  std::string_view text = ControlText(hwnd);
  EditLayout layout = MeasureEdit(hwnd, state, text);
  std::size_t first = std::min(state.first, text.size());
  // Left of the text, a scrolled field reaches for the hidden character.
  if (x < layout.text.left && first > 0) return first - 1;
  std::size_t best = first;
  // Boundaries lie in rising order, so the search can stop at the first one at or past x. With
  // boundaries at 2, 10 and 18, an x of 7 is 5 from the first and 3 from the second, giving index
  // 1. On a tie the left one stays.
  for (std::size_t i = first; i <= text.size(); ++i) {
    if (std::abs(layout.BoundaryX(first, i) - x) < std::abs(layout.BoundaryX(first, best) - x)) best = i;
    if (layout.BoundaryX(first, i) >= x) break;
  }
  return best;
}

void ScrollToCaret(HWND hwnd, EditState& state) {
  std::string_view text = ControlText(hwnd);
  // A text stored past the field's own handlers may have shrunk.
  state.caret = std::min(state.caret, text.size());
  state.anchor = std::min(state.anchor, text.size());
  state.first = std::min(state.first, text.size());
  if (!Scrolls(hwnd)) {
    state.first = 0;
    return;
  }
  EditLayout layout = MeasureEdit(hwnd, state, text);
  int width = TextWidth(layout);
  // A caret left of the view becomes the first character shown; one beyond the right edge moves
  // the view on until it fits. With 8-pixel characters, a width of 40 and the caret at 10, first
  // stops at 5. If the text then shrinks to 7 characters, the last loop brings first back to 2.
  // The caret stays in view there, as everything up to the text's end fits.
  if (state.caret < state.first) state.first = state.caret;
  while (state.first < state.caret && layout.x[state.caret] - layout.x[state.first] > width) ++state.first;
  // Text that shrank comes back into the room it left.
  while (state.first > 0 && layout.x[text.size()] - layout.x[state.first - 1] <= width) --state.first;
}

bool FieldTakes(HWND hwnd, const EditState& state, std::string_view text) {
  // The limit holds for a scrolling field as well; the width matters only to one that does not
  // scroll.
  if (text.size() > state.limit) return false;
  if (Scrolls(hwnd)) return true;
  EditLayout layout = MeasureEdit(hwnd, state, text);
  return layout.x.back() <= TextWidth(layout);
}

void DrawEdit(HWND hwnd, const EditState& state, HDC dc) {
  // Must precede MeasureEdit, which measures with whatever font the DC has selected.
  FontGuard font(dc, state.font);
  std::string_view text = ControlText(hwnd);
  EditLayout layout = MeasureEdit(hwnd, dc, text);
  FillSysColor(dc, layout.client, COLOR_WINDOW);
  std::size_t first = std::min(state.first, text.size());
  // Clamping to `first` drops the part of a selection that is scrolled out on the left.
  std::size_t start = std::clamp(state.SelectionStart(), first, text.size());
  std::size_t end = std::clamp(state.SelectionEnd(), first, text.size());
  // An empty range at the text's end makes the first segment draw everything and the other two
  // nothing, so no highlight shows.
  if (!state.focused) start = end = text.size();

  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, TextColor(hwnd, COLOR_WINDOWTEXT));
  DrawSegment(dc, layout, text, first, first, start);
  DrawSegment(dc, layout, text, first, end, text.size());
  // The highlight's ground comes from the text background, so this segment alone is drawn opaque.
  SetBkMode(dc, OPAQUE);
  SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
  SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
  DrawSegment(dc, layout, text, first, start, end);

  if (!state.focused || !state.caretShown || state.caret < first || state.caret > text.size()) return;
  int x = layout.BoundaryX(first, state.caret);
  int height = LineHeight(dc);
  int top = layout.client.top + (layout.client.bottom - layout.client.top - height) / 2;
  // The caret is made by inverting pixels. Since the ground is filled afresh on each drawing, a
  // hidden phase just skips this step and needs no second inversion.
  RECT caret{x, top, x + 1, top + height};
  IntersectRect(&caret, &caret, &layout.client);
  // A caret exactly on the right text edge is still shown, as its one pixel falls in the margin.
  if (x <= layout.text.right) InvertRect(dc, &caret);
}

}  // namespace win::controls
