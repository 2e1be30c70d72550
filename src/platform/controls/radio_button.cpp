// Radio buttons: a circle at the left with a dot while checked, the
// caption beside it, and the automatic kind's check within its group.
#include "platform/controls/button.h"

namespace win::controls {

namespace {

constexpr int kCircle = 12;     // diameter
constexpr int kDotInset = 3;    // from the circle's box to the dot's
constexpr int kCaptionGap = 4;  // between the circle and the caption
constexpr int kFocusMargin = 1;

bool StartsGroup(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & WS_GROUP) != 0; }

void DrawCircle(HDC dc, const RECT& box, const ButtonState& state) {
  {
    TemporaryObject pen(dc, CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWFRAME)));
    // Held down, the circle fills grey as a push button's face.
    TemporaryObject brush(dc, CreateSolidBrush(GetSysColor(state.pushed ? COLOR_BTNFACE : COLOR_WINDOW)));
    Ellipse(dc, box.left, box.top, box.right, box.bottom);
  }
  if (!state.checked) return;
  TemporaryObject pen(dc, GetStockObject(NULL_PEN));
  TemporaryObject brush(dc, CreateSolidBrush(GetSysColor(COLOR_WINDOWTEXT)));
  Ellipse(dc, box.left + kDotInset, box.top + kDotInset, box.right - kDotInset, box.bottom - kDotInset);
}

}  // namespace

void DrawRadioButton(HWND hwnd, const ButtonState& state, HDC dc) {
  RECT r = ClientRectOf(hwnd);
  if (IsRectEmpty(&r)) return;
  FontGuard font(dc, state.font);
  FillParentBackground(hwnd, dc, r);
  int top = r.top + (r.bottom - r.top - kCircle) / 2;
  DrawCircle(dc, RECT{r.left, top, r.left + kCircle, top + kCircle}, state);

  RECT caption{r.left + kCircle + kCaptionGap, r.top, r.right, r.bottom};
  std::string_view text = ControlText(hwnd);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, TextColor(hwnd, COLOR_WINDOWTEXT));
  DrawText(dc, text, &caption, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  if (!state.focused) return;
  int height = LineHeight(dc);
  int textTop = caption.top + (caption.bottom - caption.top - height) / 2;
  RECT focus{caption.left - kFocusMargin, textTop, caption.left + ShownTextWidth(dc, text, false) + kFocusMargin,
             textTop + height};
  IntersectRect(&focus, &focus, &r);
  DrawFocusRect(dc, focus);
}

void CheckInGroup(HWND hwnd) {
  HWND first = hwnd;
  while (!StartsGroup(first)) {
    HWND previous = GetWindow(first, GW_HWNDPREV);
    if (!previous) break;
    first = previous;
  }
  for (HWND sibling = first; sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling != first && StartsGroup(sibling)) break;
    if (sibling != hwnd && (SendMessage(sibling, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON))
      SendMessage(sibling, BM_SETCHECK, BST_UNCHECKED, 0);
  }
  SendMessage(hwnd, BM_SETCHECK, BST_CHECKED, 0);
}

}  // namespace win::controls
