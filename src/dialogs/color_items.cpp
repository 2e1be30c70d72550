#include "dialogs/color_items.h"

#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"

using namespace win;

namespace {

constexpr int SwatchInset = 2;  // inside both rings

// A ring `inset` pixels inside the item: the stock brush when it marks the
// item, otherwise the window's colour, which wipes out an earlier mark.
void DrawRing(const DRAWITEMSTRUCT& item, int inset, bool marks, int stockBrush) {
  RECT ring;
  CopyRect(&ring, &item.rcItem);
  InflateRect(&ring, -inset, -inset);
  if (marks) {
    FrameRect(item.hDC, &ring, HBRUSH(GetStockObject(stockBrush)));
    return;
  }
  const HBRUSH window = CreateSolidBrush(GetSysColor(COLOR_WINDOW));
  FrameRect(item.hDC, &ring, window);
  DeleteObject(window);
}

}  // namespace

void DrawColorItem(const DRAWITEMSTRUCT& item) {
  RECT swatch;
  CopyRect(&swatch, &item.rcItem);
  InflateRect(&swatch, -SwatchInset, -SwatchInset);
  const HBRUSH color = CreateSolidBrush(item.itemData);
  FillRect(item.hDC, &swatch, color);
  DeleteObject(color);
  DrawSelectionFrame(item);
  DrawFocusFrame(item);
}

void DrawSelectionFrame(const DRAWITEMSTRUCT& item) {
  DrawRing(item, 1, (item.itemState & ODS_SELECTED) != 0, BLACK_BRUSH);
}

void DrawFocusFrame(const DRAWITEMSTRUCT& item) { DrawRing(item, 0, (item.itemState & ODS_FOCUS) != 0, GRAY_BRUSH); }
