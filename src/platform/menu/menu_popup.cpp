/*
 * Shows a menu's items in a bordered popup window of its own class, and answers which item lies
 * where. Opening measures the menu once and stores the layout beside the window and menu handles;
 * painting, hit testing and redrawing all look that record up by window. Item rectangles run
 * parallel to the menu's items, so an index means the same in both. The record lives until the
 * window's WM_DESTROY, after which lookups find nothing and the queries return -1 or empty values.
 */
#include "platform/menu/menu_popup.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/api/win_message_table.h"
#include "platform/core/layer_state.h"
#include "platform/menu/menu_text.h"

namespace win::detail {

namespace {

constexpr const char* kPopupClass = "#MenuPopup";
constexpr int kSeparatorHeight = 8;
constexpr int kSeparatorLine = 3;  // the line's row inside a separator
constexpr int kCheckMargin = 16;   // left of the labels, where check marks stand
constexpr int kKeyNameGap = 14;    // between the longest label and the key names
constexpr int kRightMargin = 16;

// The check mark, drawn in the item's text colour.
constexpr std::array<std::string_view, 7> kCheckMark{{
    "......#",
    ".....##",
    "#...###",
    "##.###.",
    "#####..",
    ".###...",
    "..#....",
}};

struct PopupLayout {
  std::vector<RECT> items;  // client coordinates
  SIZE size;
};

// A popup window on screen and the menu it shows.
struct OpenPopup {
  HWND window;
  HMENU menu;
  PopupLayout layout;
};

struct PopupsOnScreen {
  std::vector<OpenPopup> popups;
};

std::vector<OpenPopup>& OpenPopups() { return RoomRecord<PopupsOnScreen>().popups; }

// The pointer leads into the vector, so it holds only until a popup is opened or destroyed.
OpenPopup* FindPopup(HWND window) {
  auto& popups = OpenPopups();
  auto it = std::find_if(popups.begin(), popups.end(), [&](const OpenPopup& p) { return p.window == window; });
  return it == popups.end() ? nullptr : &*it;
}

// A system colour stands as its index plus one in a brush handle, which keeps index 0 apart from
// the null handle.
HBRUSH SysColorBrush(int index) { return HBRUSH(static_cast<std::uint32_t>(index + 1)); }

// Two passes are needed: each rectangle spans the full width, which is known only after the widest
// label and key name have been found.
PopupLayout LayOut(HDC measure, const Menu& menu) {
  int labels = 0;
  int keyNames = 0;
  for (const MenuItem& item : menu.items) {
    ItemText text = SplitItemText(item.text);
    labels = std::max(labels, LabelWidth(measure, text.label));
    // GetTextExtent packs the width into the low word and the height into the high word.
    if (!text.keyName.empty()) keyNames = std::max<int>(keyNames, LOWORD(GetTextExtent(measure, text.keyName)));
  }
  PopupLayout layout;
  // Labels of 60 and key names of 40 give 16 + 60 + 14 + 40 + 16 = 146; without key names the gap
  // goes too, leaving 92.
  layout.size.cx = kCheckMargin + labels + (keyNames > 0 ? kKeyNameGap + keyNames : 0) + kRightMargin;
  int itemHeight = GetSystemMetrics(SM_CYMENU);
  for (const MenuItem& item : menu.items) {
    int height = (item.flags & MF_SEPARATOR) ? kSeparatorHeight : itemHeight;
    // Separators get a rectangle as well, or the later indexes would no longer match the menu's.
    layout.items.push_back(RECT{0, layout.size.cy, layout.size.cx, layout.size.cy + height});
    layout.size.cy += height;
  }
  return layout;
}

void DrawCheckMark(HDC dc, const RECT& item, COLORREF ink) {
  HBRUSH brush = CreateSolidBrush(ink);
  int left = (kCheckMargin - static_cast<int>(kCheckMark[0].size())) / 2;
  int top = item.top + (item.bottom - item.top - static_cast<int>(kCheckMark.size())) / 2;
  for (std::size_t y = 0; y < kCheckMark.size(); ++y) {
    std::string_view row = kCheckMark[y];
    for (std::size_t x = row.find('#'); x != std::string_view::npos; x = row.find('#', x)) {
      // Each run of '#' is filled as one rectangle: "##.###." gives columns 0 to 2 and 3 to 6,
      // right edges excluded. A run that reaches the row's end finds no '.', and the minimum
      // brings npos back to the row's length.
      std::size_t end = std::min(row.find('.', x), row.size());
      RECT run{left + static_cast<int>(x), top + static_cast<int>(y), left + static_cast<int>(end),
               top + static_cast<int>(y) + 1};
      FillRect(dc, &run, brush);
      x = end;
    }
  }
  DeleteObject(brush);
}

void DrawItem(HDC dc, const MenuItem& item, const RECT& r) {
  if (item.flags & MF_SEPARATOR) {
    FillRect(dc, &r, SysColorBrush(COLOR_MENU));
    RECT line{r.left, r.top + kSeparatorLine, r.right, r.top + kSeparatorLine + 1};
    FillRect(dc, &line, SysColorBrush(COLOR_MENUTEXT));
    return;
  }
  bool selected = (item.flags & MF_HILITE) != 0;
  // The whole row is filled first, which wipes an old highlight or check mark without a background
  // erase.
  FillRect(dc, &r, SysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_MENU));
  COLORREF ink =
      GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : (item.flags & MF_GRAYED) ? COLOR_GRAYTEXT : COLOR_MENUTEXT);
  if (item.flags & MF_CHECKED) DrawCheckMark(dc, r, ink);
  SetTextColor(dc, ink);
  ItemText text = SplitItemText(item.text);
  RECT label{r.left + kCheckMargin, r.top, r.right, r.bottom};
  DrawText(dc, text.label, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  RECT keyName{r.left, r.top, r.right - kRightMargin, r.bottom};
  // The key name ends at the right margin, and DT_NOPREFIX draws an ampersand in it as it stands.
  DrawText(dc, text.keyName, &keyName, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

void Paint(HWND hwnd) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  const OpenPopup* popup = FindPopup(hwnd);
  const Menu* menu = popup ? LookupMenu(popup->menu) : nullptr;
  // The layout dates from the opening; if the menu has since gained or lost items, nothing is
  // drawn rather than indexing past the rectangles. BeginPaint and EndPaint still run, so the
  // paint request is settled.
  if (menu && menu->items.size() == popup->layout.items.size()) {
    SetBkMode(dc, TRANSPARENT);
    for (std::size_t i = 0; i < menu->items.size(); ++i) DrawItem(dc, menu->items[i], popup->layout.items[i]);
  }
  EndPaint(hwnd, &ps);
}

LRESULT OnPaint(HWND hwnd, WPARAM, LPARAM) {
  Paint(hwnd);
  return 0;
}

LRESULT OnDestroy(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  // Dropping the record here covers every way the window can be destroyed, including along with
  // its owner.
  std::erase_if(OpenPopups(), [&](const OpenPopup& p) { return p.window == hwnd; });
  return DefWindowProc(hwnd, WM_DESTROY, wParam, lParam);
}

constexpr HandlerEntry<WindowHandler> kPopupHandlers[] = {
    {WM_PAINT, OnPaint},
    {WM_DESTROY, OnDestroy},
};

LRESULT PopupProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (const WindowHandler handle = FindHandler(kPopupHandlers, message)) return handle(hwnd, wParam, lParam);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

void RegisterPopupClass() {
  if (FindClass(kPopupClass)) return;
  WNDCLASS wc;
  wc.style = CS_SAVEBITS;
  wc.lpfnWndProc = PopupProc;
  wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  wc.hbrBackground = SysColorBrush(COLOR_MENU);
  wc.lpszClassName = kPopupClass;
  RegisterClass(&wc);
}

// Below the title, or above it when the screen ends below; never past the
// screen's right edge.
POINT Placement(const RECT& title, SIZE outer) {
  SIZE screen{GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  // One row stays free under the title, the height of the bar's parting line.
  POINT at{title.left, title.bottom + 1};
  if (at.x + outer.cx > screen.cx) at.x = screen.cx - outer.cx;
  // On a screen 480 high, a title from 440 to 460 and a popup 100 high would end at 561, so it
  // opens at 340 instead. If there is no room above either, it stays below and runs off the
  // screen.
  if (at.y + outer.cy > screen.cy && title.top - outer.cy >= 0) at.y = title.top - outer.cy;
  // This comes after the right edge check, so a popup wider than the screen starts at its left
  // edge.
  at.x = std::max(at.x, 0);
  return at;
}

}  // namespace

HWND OpenPopupWindow(HWND owner, HMENU menu, const RECT& title) {
  const Menu* record = LookupMenu(menu);
  if (!record) return HWND();
  RegisterPopupClass();
  PopupLayout layout;
  {
    MeasuringDc measure;
    layout = LayOut(measure.get(), *record);
  }
  // One pixel of border on each side leaves a client area of exactly the layout's size.
  SIZE outer{layout.size.cx + 2, layout.size.cy + 2};  // the border
  POINT at = Placement(title, outer);
  HWND window = CreateWindow(kPopupClass, "", WS_POPUP | WS_BORDER, at.x, at.y, outer.cx, outer.cy, owner, HMENU(),
                             HINSTANCE(), nullptr);
  if (!window) return HWND();
  // The record must be in place before the window is shown and updated, since painting finds its
  // menu and layout through it.
  OpenPopups().push_back(OpenPopup{window, menu, std::move(layout)});
  // The owner stays active; losing activation would close its menu.
  ShowWindow(window, SW_SHOWNOACTIVATE);
  UpdateWindow(window);
  return window;
}

int ItemAtScreenPoint(HWND popup, POINT screen) {
  const OpenPopup* open = FindPopup(popup);
  if (!open) return -1;
  ScreenToClient(popup, &screen);
  const std::vector<RECT>& items = open->layout.items;
  // PtInRect leaves out the bottom edge, so a shared edge belongs to the lower item. Separators
  // and grayed items are reported too.
  auto hit = std::find_if(items.begin(), items.end(), [&](const RECT& r) { return PtInRect(&r, screen); });
  return hit == items.end() ? -1 : static_cast<int>(hit - items.begin());
}

HMENU MenuOfPopup(HWND popup) {
  const OpenPopup* open = FindPopup(popup);
  return open ? open->menu : HMENU();
}

RECT ItemOnScreen(HWND popup, int item) {
  const OpenPopup* open = FindPopup(popup);
  if (!open || item < 0 || static_cast<std::size_t>(item) >= open->layout.items.size()) return RECT{};
  RECT r = open->layout.items[static_cast<std::size_t>(item)];
  POINT origin = ClientOriginOnScreen(popup);
  OffsetRect(&r, origin.x, origin.y);
  return r;
}

void RedrawItem(HWND popup, int item) {
  const OpenPopup* open = FindPopup(popup);
  if (!open || item < 0 || static_cast<std::size_t>(item) >= open->layout.items.size()) return;
  // No erase is asked for, because the item's own drawing covers its rectangle.
  InvalidateRect(popup, &open->layout.items[static_cast<std::size_t>(item)], FALSE);
}

}  // namespace win::detail
