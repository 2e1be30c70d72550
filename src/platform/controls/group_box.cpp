// Group boxes: a frame around other controls with the caption set into
// its top edge. The controls inside are its siblings, which paint
// themselves, so the box leaves their rectangles alone.
#include <vector>

#include "platform/controls/button.h"
#include "platform/geometry/rect.h"

namespace win::controls {

namespace {

constexpr int kCaptionIndent = 8;  // from the frame's left edge to the caption
constexpr int kCaptionGap = 2;     // frame line left out on either side of it

// The box's rectangle less the visible siblings that overlap it, in its
// client coordinates.
std::vector<RECT> OwnArea(HWND hwnd) {
  std::vector<RECT> area{ClientRectOf(hwnd)};
  for (HWND sibling = GetWindow(GetParent(hwnd), GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling == hwnd || !(GetWindowLong(sibling, GWL_STYLE) & WS_VISIBLE)) continue;
    RECT r;
    GetWindowRect(sibling, &r);
    POINT topLeft{r.left, r.top};
    POINT bottomRight{r.right, r.bottom};
    ScreenToClient(hwnd, &topLeft);
    ScreenToClient(hwnd, &bottomRight);
    area = geometry::Subtract(area, RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y});
  }
  return area;
}

}  // namespace

void DrawGroupBox(HWND hwnd, const ButtonState& state, HDC dc) {
  RECT r = ClientRectOf(hwnd);
  if (IsRectEmpty(&r)) return;
  FontGuard font(dc, state.font);
  for (const RECT& part : OwnArea(hwnd)) FillParentBackground(hwnd, dc, part);
  int height = LineHeight(dc);
  RECT frame{r.left, r.top + height / 2, r.right, r.bottom};
  FrameRect(dc, &frame, SysColorBrush(COLOR_WINDOWFRAME));

  std::string_view text = ControlText(hwnd);
  if (text.empty()) return;
  int left = r.left + kCaptionIndent;
  RECT gap{left - kCaptionGap, r.top, left + ShownTextWidth(dc, text, false) + kCaptionGap, r.top + height};
  IntersectRect(&gap, &gap, &r);
  FillParentBackground(hwnd, dc, gap);
  RECT caption{left, r.top, r.right, r.top + height};
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, TextColor(hwnd, COLOR_WINDOWTEXT));
  DrawText(dc, text, &caption, DT_LEFT | DT_TOP | DT_SINGLELINE);
}

}  // namespace win::controls
