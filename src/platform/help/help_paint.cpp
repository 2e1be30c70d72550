// Drawing the viewer: the topic's pieces (or the search list), the
// scroll bar, and the button bar on top of whatever scrolled under it.
#include <algorithm>

#include "platform/help/help_viewer_state.h"

namespace win::help::detail {

namespace {

constexpr COLORREF kLinkColor = RGB(0, 128, 0);

// A system colour as a brush, as FillRect takes it.
HBRUSH SysBrush(int index) { return HBRUSH(static_cast<std::uint32_t>(index + 1)); }

void PaintTopic(const ViewerState& v, HDC dc, const RECT& area) {
  SetBkMode(dc, TRANSPARENT);
  int dx = area.left;
  // Layout positions count from the top of the topic: with area.top at 30 and scroll at 50, a
  // piece at 100 is drawn at 80.
  int dy = area.top - v.scroll;
  HPEN linkPen = CreatePen(PS_SOLID, 0, kLinkColor);
  for (const Piece& p : v.layout.pieces) {
    // Pieces partly in view are drawn whole, so one may reach above the area; PaintViewer covers
    // that part with the bar.
    if (p.box.bottom + dy <= area.top || p.box.top + dy >= area.bottom) continue;
    // The style's number picks the font, so v.fonts must follow the order of TextStyle.
    SelectGuard font(dc, v.fonts[static_cast<int>(p.style)]);
    SetTextColor(dc, p.link >= 0 ? kLinkColor : GetSysColor(COLOR_WINDOWTEXT));
    TextOut(dc, p.box.left + dx, p.box.top + dy, p.text);
    if (p.link < 0) continue;
    RECT box{p.box.left + dx, p.box.top + dy, p.box.right + dx, p.box.bottom + dy};
    SelectGuard pen(dc, linkPen);
    MoveTo(dc, box.left, box.bottom - 2);
    LineTo(dc, box.right, box.bottom - 2);
    // A link wrapped over two lines has two pieces with the same stop, and each gets its frame.
    if (p.stop == v.focusStop) FrameRect(dc, &box, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  }
  // The guards that selected this pen went out of scope inside the loop, so it is deleted only
  // after their last use.
  DeleteObject(linkPen);
  SelectGuard brush(dc, GetStockObject(BLACK_BRUSH));
  // Without a pen the dots are filled but get no outline.
  SelectGuard pen(dc, GetStockObject(NULL_PEN));
  for (POINT b : v.layout.bullets) {
    b.x += dx;
    b.y += dy;
    if (b.y < area.top || b.y >= area.bottom) continue;
    Ellipse(dc, b.x - 3, b.y - 3, b.x + 3, b.y + 3);
  }
}

void PaintList(const ViewerState& v, HDC dc, const RECT& area) {
  SelectGuard font(dc, v.fonts[0]);
  SetBkMode(dc, TRANSPARENT);
  int rows = ListRows(v);
  int line = v.metrics.lineHeight;
  for (int row = 0; row < rows; ++row) {
    // A row leads to its keyword in two steps: the row plus listTop picks a place in matches, and
    // that holds a place in index.
    int match = v.listTop + row;
    if (match >= static_cast<int>(v.matches.size())) break;
    RECT r{area.left + 8, kListTop + 2 + row * line, area.right - 8, kListTop + 2 + (row + 1) * line};
    bool chosen = match == v.selected;
    if (chosen) FillRect(dc, &r, SysBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, GetSysColor(chosen ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    RECT text{r.left + 4, r.top, r.right, r.bottom};
    // DT_NOPREFIX shows an ampersand in a keyword as it is instead of underlining the next letter.
    DrawText(dc, v.index[v.matches[match]].keyword, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  }
  RECT frame{area.left + 6, kListTop, area.right - 6, area.bottom - 6};
  FrameRect(dc, &frame, SysBrush(COLOR_WINDOWFRAME));
}

void PaintScrollBar(const ViewerState& v, HDC dc) {
  RECT track = ScrollTrack(v);
  FillRect(dc, &track, SysBrush(COLOR_SCROLLBAR));
  RECT thumb = ScrollThumb(v);
  if (IsRectEmpty(&thumb)) return;
  FillRect(dc, &thumb, SysBrush(COLOR_BTNFACE));
  FrameRect(dc, &thumb, SysBrush(COLOR_WINDOWFRAME));
}

}  // namespace

RECT ScrollTrack(const ViewerState& v) {
  RECT area = TextArea(v);
  return RECT{area.right, area.top, area.right + kScrollBarWidth, area.bottom};
}

RECT ScrollThumb(const ViewerState& v) {
  RECT track = ScrollTrack(v);
  int trackHeight = track.bottom - track.top;
  int total = std::max(v.layout.height, trackHeight);
  // An empty rectangle means there is no thumb; PaintScrollBar then draws the bare track.
  if (v.searching || total <= trackHeight) return RECT{};
  // The thumb is to the track as the track is to the topic: a track of 200 and a topic of 1000
  // give 40. For a topic of 10000 that would be 4, so the minimum of 12 applies.
  int thumbHeight = std::max(12, trackHeight * trackHeight / total);
  int room = trackHeight - thumbHeight;
  // Multiplying first keeps the integer division from losing the position: with room 160, scroll
  // 400 and a maximum of 800, the thumb sits 80 below the track's top.
  int top = track.top + (MaxScroll(v) ? room * v.scroll / MaxScroll(v) : 0);
  return RECT{track.left, top, track.right, top + thumbHeight};
}

// The order matters: the background goes first, and the bar comes last to hide pieces that spill
// over the area's top edge.
void PaintViewer(ViewerState& v, HDC dc) {
  RECT area = TextArea(v);
  FillRect(dc, &area, SysBrush(COLOR_WINDOW));
  if (v.searching) {
    PaintList(v, dc, area);
  } else {
    PaintTopic(v, dc, area);
  }
  PaintScrollBar(v, dc);
  RECT client;
  GetClientRect(v.hwnd, &client);
  RECT bar{0, 0, client.right, kBarHeight - 1};
  FillRect(dc, &bar, SysBrush(COLOR_BTNFACE));
  RECT line{0, kBarHeight - 1, client.right, kBarHeight};
  FillRect(dc, &line, SysBrush(COLOR_BTNSHADOW));
}

}  // namespace win::help::detail
