// The menu bar: titles side by side from the left edge, each padded on
// both sides, the selected one in the highlight colours, and a black line
// that parts the bar from the client area.
#include "platform/menu/menu_bar.h"

#include <algorithm>

#include "platform/gdi/device_context.h"
#include "platform/core/layer_state.h"
#include "platform/menu/menu_text.h"
#include "platform/wm/painting.h"
#include "platform/geometry/rect.h"

namespace win {

namespace detail {

namespace {

constexpr int kTitlePadding = 7;  // an average character of the system font

HBRUSH SysColorBrush(int index) { return HBRUSH(static_cast<std::uint32_t>(index + 1)); }

// The bar's strip in surface coordinates.
RECT Strip(HWND hwnd) {
  const Window* w = LookupWindow(hwnd);
  RECT client = ClientRectInSurface(hwnd);
  return RECT{client.left, client.top - w->menuBarHeight, client.right, client.top};
}

// A DC drawing into the strip, whose drawing is presented with the rest.
class StripDc {
 public:
  StripDc(HWND hwnd, const RECT& strip) : top_(*LookupWindow(TopLevelOf(hwnd))) {
    RECT visible = geometry::Intersect(strip, VisibleWindowArea(hwnd));
    std::vector<RECT> clip;
    if (!geometry::IsEmpty(visible)) clip.push_back(visible);
    dc_ = MakeWindowDc(hwnd, POINT{strip.left, strip.top}, std::move(clip));
  }
  ~StripDc() {
    CollectDcDamage(dc_);
    std::erase(top_.surfaceDcs, dc_);
    DestroyDeviceContext(dc_);
  }
  StripDc(const StripDc&) = delete;
  StripDc& operator=(const StripDc&) = delete;
  HDC get() const { return dc_; }

 private:
  Window& top_;
  HDC dc_;
};

void DrawTitle(HDC dc, const MenuItem& item, RECT r) {
  bool selected = (item.flags & MF_HILITE) != 0;
  if (selected) FillRect(dc, &r, SysColorBrush(COLOR_HIGHLIGHT));
  int ink = selected ? COLOR_HIGHLIGHTTEXT : (item.flags & MF_GRAYED) ? COLOR_GRAYTEXT : COLOR_MENUTEXT;
  SetTextColor(dc, GetSysColor(ink));
  DrawText(dc, SplitItemText(item.text).label, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

}  // namespace

std::vector<RECT> TitleRects(HDC measure, const Menu& bar) {
  std::vector<RECT> rects;
  int height = GetSystemMetrics(SM_CYMENU) - 1;  // the parting line is no title's
  int x = 0;
  for (const MenuItem& item : bar.items) {
    int width = LabelWidth(measure, SplitItemText(item.text).label) + 2 * kTitlePadding;
    rects.push_back(RECT{x, 0, x + width, height});
    x += width;
  }
  return rects;
}

RECT TitleOnScreen(HWND hwnd, int title) {
  Window* w = LookupWindow(hwnd);
  const Menu* bar = w ? LookupMenu(WindowMenu(*w)) : nullptr;
  if (!bar || w->menuBarHeight == 0 || title < 0 || static_cast<std::size_t>(title) >= bar->items.size())
    return RECT{};
  MeasuringDc measure;
  RECT r = TitleRects(measure.get(), *bar)[static_cast<std::size_t>(title)];
  POINT origin = ClientOriginOnScreen(hwnd);
  OffsetRect(&r, origin.x, origin.y - w->menuBarHeight);
  return r;
}

int TitleAtScreenPoint(HWND hwnd, POINT screen) {
  Window* w = LookupWindow(hwnd);
  const Menu* bar = w ? LookupMenu(WindowMenu(*w)) : nullptr;
  if (!bar || w->menuBarHeight == 0) return -1;
  POINT origin = ClientOriginOnScreen(hwnd);
  POINT p{screen.x - origin.x, screen.y - origin.y + w->menuBarHeight};
  if (p.x >= w->clientWidth()) return -1;
  MeasuringDc measure;
  std::vector<RECT> rects = TitleRects(measure.get(), *bar);
  auto hit = std::find_if(rects.begin(), rects.end(), [&](const RECT& r) { return PtInRect(&r, p); });
  return hit == rects.end() ? -1 : static_cast<int>(hit - rects.begin());
}

void PaintMenuBar(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  if (!w || w->menuBarHeight == 0 || !IsShowing(hwnd)) return;
  RECT strip = Strip(hwnd);
  StripDc dc(hwnd, strip);
  int width = strip.right - strip.left;
  RECT bar{0, 0, width, w->menuBarHeight - 1};
  RECT line{0, bar.bottom, width, w->menuBarHeight};
  FillRect(dc.get(), &bar, SysColorBrush(COLOR_MENU));
  FillRect(dc.get(), &line, SysColorBrush(COLOR_WINDOWFRAME));
  const Menu* menu = LookupMenu(WindowMenu(*w));
  if (!menu) return;
  SetBkMode(dc.get(), TRANSPARENT);
  std::vector<RECT> titles = TitleRects(dc.get(), *menu);
  for (std::size_t i = 0; i < titles.size(); ++i) DrawTitle(dc.get(), menu->items[i], titles[i]);
}

}  // namespace detail

BOOL DrawMenuBar(HWND hwnd) {
  detail::Window* w = detail::WindowRecord(hwnd, "DrawMenuBar");
  if (!w || w->menuBarHeight == 0) return FALSE;
  detail::PaintMenuBar(hwnd);
  // Inside a paint the bar reaches the screen with the rest at EndPaint.
  if (w->openPaintDcs.empty()) detail::PresentWindow(*w);
  return TRUE;
}

}  // namespace win
