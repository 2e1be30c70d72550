// How the closed field looks: a one-pixel frame, the owner's item inside a
// one-pixel margin of window colour, and the drop-down button at the
// right, pushed in while the list is down.
#include "platform/controls/combo_box.h"

namespace win::controls {

namespace {

constexpr int kFrame = 1;
constexpr int kItemInset = 2;  // the frame and the margin
constexpr int kArrowWidth = 7;
constexpr int kPushedShift = 1;

RECT ButtonRect(const RECT& client) {
  return RECT{client.right - GetSystemMetrics(SM_CXVSCROLL), client.top, client.right, client.bottom};
}

// A triangle narrowing by two pixels a row.
void DrawArrow(HDC dc, const RECT& r, bool down, bool enabled) {
  // A width of 7 gives 4 rows, 7, 5, 3 and 1 pixels wide, so the triangle ends in a single pixel.
  int rows = (kArrowWidth + 1) / 2;
  int left = r.left + (r.right - r.left - kArrowWidth) / 2;
  int top = r.top + (r.bottom - r.top - rows) / 2;
  int color = enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT;
  for (int row = 0; row < rows; ++row) {
    // Pointing down, the inset grows from 0 to 3 as the rows go down. Pointing up, it runs from 3
    // to 0.
    int inset = down ? row : rows - 1 - row;
    FillSysColor(dc, RECT{left + inset, top + row, left + kArrowWidth - inset, top + row + 1}, color);
  }
}

void DrawButton(HWND combo, const ComboState& state, HDC dc) {
  DrawArrowButton(dc, ButtonRect(ClientRectOf(combo)), true, static_cast<bool>(state.list),
                  IsWindowEnabled(combo) != 0);
}

}  // namespace

// The reverse of FieldItemRect's vertical insets: a 16-pixel item needs a client height of 20, and
// a field of that height hands the owner back exactly 16.
int FieldHeight(int itemHeight) { return itemHeight + 2 * kItemInset; }

RECT FieldItemRect(HWND combo) {
  RECT client = ClientRectOf(combo);
  // The button draws a frame of its own, so stopping kFrame short of it leaves one pixel of window
  // colour between item and button.
  return RECT{kItemInset, kItemInset, ButtonRect(client).left - kFrame, client.bottom - kItemInset};
}

UINT FieldItemState(const ComboState& state) { return state.focused ? ODS_SELECTED | ODS_FOCUS : 0; }

void DrawRaisedBox(HDC dc, const RECT& r, bool pushed) {
  FrameRect(dc, &r, SysColorBrush(COLOR_WINDOWFRAME));
  RECT face = r;
  InflateRect(&face, -kFrame, -kFrame);
  // A box two pixels wide or high is all frame and has no face to shade.
  if (IsRectEmpty(&face)) return;
  FillSysColor(dc, face, COLOR_BTNFACE);
  int lit = pushed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT;
  FillSysColor(dc, RECT{face.left, face.top, face.right, face.top + 1}, lit);
  FillSysColor(dc, RECT{face.left, face.top, face.left + 1, face.bottom}, lit);
  // A pushed box is shaded along its top and left alone. A raised one also gets a shadow at the
  // bottom and right, in strips that start one pixel in so the lit lines keep the bottom-left and
  // top-right corners.
  if (pushed) return;
  FillSysColor(dc, RECT{face.left + 1, face.bottom - 1, face.right, face.bottom}, COLOR_BTNSHADOW);
  FillSysColor(dc, RECT{face.right - 1, face.top + 1, face.right, face.bottom}, COLOR_BTNSHADOW);
}

void DrawArrowButton(HDC dc, const RECT& r, bool down, bool pushed, bool enabled) {
  DrawRaisedBox(dc, r, pushed);
  RECT arrow = r;
  if (pushed) OffsetRect(&arrow, kPushedShift, kPushedShift);
  DrawArrow(dc, arrow, down, enabled);
}

void DrawFieldItem(HWND combo, const ComboState& state, HDC dc) {
  RECT item = FieldItemRect(combo);
  // The ground is filled before the owner is asked, so the old item is gone even if the owner
  // draws nothing. With no valid selection DrawItem still asks, passing -1 as the item.
  FillSysColor(dc, item, COLOR_WINDOW);
  DrawItem(combo, state, dc, state.selection, item, ODA_DRAWENTIRE, FieldItemState(state));
}

void DrawField(HWND combo, const ComboState& state, HDC dc) {
  RECT client = ClientRectOf(combo);
  if (IsRectEmpty(&client)) return;
  FrameRect(dc, &client, SysColorBrush(COLOR_WINDOWFRAME));
  // The fill ends at the button's left edge, and the item comes last because it is drawn on this
  // ground by a message to the parent.
  FillSysColor(dc, RECT{kFrame, kFrame, ButtonRect(client).left, client.bottom - kFrame}, COLOR_WINDOW);
  DrawButton(combo, state, dc);
  DrawFieldItem(combo, state, dc);
}

void DrawFieldButton(HWND combo, const ComboState& state) {
  // This draws straight to the window outside WM_PAINT, so a hidden combo box is left alone.
  if (!IsWindowVisible(combo)) return;
  HDC dc = GetDC(combo);
  DrawButton(combo, state, dc);
  ReleaseDC(combo, dc);
}

}  // namespace win::controls
