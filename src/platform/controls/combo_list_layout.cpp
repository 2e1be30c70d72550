// Where the dropped list's items and scroll bar lie, and how the scroll
// bar looks: an arrow button at each end, a square thumb between them
// whose place tells which page shows.
#include <algorithm>

#include "platform/controls/combo_list.h"

namespace win::controls {

int ItemCount(const ListState& list) { return static_cast<int>(list.owner->items.size()); }

int MaxTop(const ListState& list) { return std::max(ItemCount(list) - list.rows, 0); }

ListLayout LayoutOf(HWND list, const ListState& state) {
  RECT client = ClientRectOf(list);
  ListLayout layout;
  layout.items = client;
  layout.hasBar = ItemCount(state) > state.rows;
  if (!layout.hasBar) return layout;
  int width = std::min(GetSystemMetrics(SM_CXVSCROLL), client.right);
  int left = client.right - width;
  layout.items.right = left;
  int arrow = std::min(width, client.bottom / 2);
  layout.up = RECT{left, 0, client.right, arrow};
  layout.down = RECT{left, client.bottom - arrow, client.right, client.bottom};
  layout.track = RECT{left, arrow, client.right, client.bottom - arrow};
  int thumb = std::min(width, layout.track.bottom - layout.track.top);
  int travel = layout.track.bottom - layout.track.top - thumb;
  int y = layout.track.top + travel * state.top / std::max(MaxTop(state), 1);
  layout.thumb = RECT{left, y, client.right, y + thumb};
  return layout;
}

ScrollPart ScrollPartAt(const ListLayout& layout, POINT p) {
  RECT bar{layout.up.left, layout.up.top, layout.down.right, layout.down.bottom};
  if (!layout.hasBar || !PtInRect(&bar, p)) return ScrollPart::None;
  if (PtInRect(&layout.up, p)) return ScrollPart::LineUp;
  if (PtInRect(&layout.down, p)) return ScrollPart::LineDown;
  if (PtInRect(&layout.thumb, p)) return ScrollPart::Thumb;
  return p.y < layout.thumb.top ? ScrollPart::PageUp : ScrollPart::PageDown;
}

int TopForThumb(const ListLayout& layout, const ListState& state, int thumbTop) {
  int travel = layout.track.bottom - layout.track.top - (layout.thumb.bottom - layout.thumb.top);
  if (travel <= 0) return state.top;
  int offset = std::clamp(thumbTop - layout.track.top, 0, travel);
  // To the nearest item, so that the thumb lands where it was let go.
  return (offset * MaxTop(state) + travel / 2) / travel;
}

void DrawScrollBar(HDC dc, const ListLayout& layout, const ListState& state) {
  if (!layout.hasBar) return;
  FillSysColor(dc, layout.track, COLOR_SCROLLBAR);
  DrawArrowButton(dc, layout.up, false, state.scrolling == ScrollPart::LineUp, state.top > 0);
  DrawArrowButton(dc, layout.down, true, state.scrolling == ScrollPart::LineDown, state.top < MaxTop(state));
  if (!IsRectEmpty(&layout.thumb)) DrawRaisedBox(dc, layout.thumb, false);
}

}  // namespace win::controls
