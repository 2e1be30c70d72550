// How a push button looks: a black outline with cut corners (two rings for
// the default button), a raised face that sinks while pushed, the caption
// centred, and a dotted focus rectangle around the caption.
#include <algorithm>

#include "platform/controls/button.h"

namespace win::controls {

namespace {

constexpr int kBevel = 2;          // width of the raised face's edges
constexpr int kPushedShift = 1;    // the caption moves down-right when pushed
constexpr int kFocusMargin = 2;    // between the caption and its focus rectangle

void Line(HDC dc, int left, int top, int right, int bottom, int color) {
  FillSysColor(dc, RECT{left, top, right, bottom}, color);
}

void DrawOutline(HWND hwnd, HDC dc, const RECT& r, bool isDefault) {
  for (POINT corner : {POINT{r.left, r.top}, POINT{r.right - 1, r.top}, POINT{r.left, r.bottom - 1},
                       POINT{r.right - 1, r.bottom - 1}}) {
    FillParentBackground(hwnd, dc, RECT{corner.x, corner.y, corner.x + 1, corner.y + 1});
  }
  Line(dc, r.left + 1, r.top, r.right - 1, r.top + 1, COLOR_WINDOWFRAME);
  Line(dc, r.left + 1, r.bottom - 1, r.right - 1, r.bottom, COLOR_WINDOWFRAME);
  Line(dc, r.left, r.top + 1, r.left + 1, r.bottom - 1, COLOR_WINDOWFRAME);
  Line(dc, r.right - 1, r.top + 1, r.right, r.bottom - 1, COLOR_WINDOWFRAME);
  if (isDefault) {
    RECT ring{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    FrameRect(dc, &ring, SysColorBrush(COLOR_WINDOWFRAME));
  }
}

// Highlight above and left, shadow below and right, meeting in diagonals;
// pushed in, only a thin shadow above and left.
void DrawFace(HDC dc, const RECT& face, bool pushed) {
  FillSysColor(dc, face, COLOR_BTNFACE);
  if (pushed) {
    Line(dc, face.left, face.top, face.right, face.top + 1, COLOR_BTNSHADOW);
    Line(dc, face.left, face.top, face.left + 1, face.bottom, COLOR_BTNSHADOW);
    return;
  }
  for (int i = 0; i < kBevel; ++i) {
    Line(dc, face.left, face.top + i, face.right - 1 - i, face.top + i + 1, COLOR_BTNHIGHLIGHT);
    Line(dc, face.left + i, face.top, face.left + i + 1, face.bottom - 1 - i, COLOR_BTNHIGHLIGHT);
    Line(dc, face.left + i, face.bottom - 1 - i, face.right, face.bottom - i, COLOR_BTNSHADOW);
    Line(dc, face.right - 1 - i, face.top + i, face.right - i, face.bottom, COLOR_BTNSHADOW);
  }
}

// The face inside its bevel; in a button lower than the caption's line it
// grows to the line's height, over the bevel and the rings, so that the
// caption is never cut at top and bottom.
RECT CaptionArea(HDC dc, const RECT& inner, const RECT& button) {
  RECT area = inner;
  const int lineHeight = LineHeight(dc);
  const int missing = lineHeight - (inner.bottom - inner.top);
  if (missing > 0) {
    area.top = std::max(button.top, inner.top - missing / 2);
    area.bottom = std::min(button.bottom, area.top + lineHeight);
  }
  return area;
}

void DrawCaption(HWND hwnd, const ButtonState& state, HDC dc, const RECT& inner, const RECT& button) {
  RECT area = CaptionArea(dc, inner, button);
  if (state.pushed) {
    OffsetRect(&area, kPushedShift, kPushedShift);
    IntersectRect(&area, &area, &button);
  }
  std::string_view text = ControlText(hwnd);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, TextColor(hwnd, COLOR_BTNTEXT));
  DrawText(dc, text, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  if (!state.focused) return;
  int width = ShownTextWidth(dc, text, false);
  int height = LineHeight(dc);
  int left = area.left + (area.right - area.left - width) / 2;
  int top = area.top + (area.bottom - area.top - height) / 2;
  RECT focus{left - kFocusMargin, top, left + width + kFocusMargin, top + height};
  IntersectRect(&focus, &focus, &inner);
  DrawFocusRect(dc, focus);
}

}  // namespace

void DrawPushButton(HWND hwnd, const ButtonState& state, HDC dc) {
  RECT r = ClientRectOf(hwnd);
  if (IsRectEmpty(&r)) return;
  FontGuard font(dc, state.font);
  bool isDefault = (GetWindowLong(hwnd, GWL_STYLE) & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
  DrawOutline(hwnd, dc, r, isDefault);
  int ring = isDefault ? 2 : 1;
  RECT face = r;
  InflateRect(&face, -ring, -ring);
  DrawFace(dc, face, state.pushed);
  RECT inner = face;
  InflateRect(&inner, -kBevel, -kBevel);
  DrawCaption(hwnd, state, dc, inner, r);
}

}  // namespace win::controls
