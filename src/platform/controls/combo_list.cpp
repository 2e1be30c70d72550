// The dropped list's window: it paints the items through the owner, moves
// the hot item with the pointer and the keys, scrolls, and records how
// the user ends it. The nested loop in combo_drop.cpp hands it every key
// and mouse message while it is open.
#include <algorithm>
#include <array>

#include "platform/controls/combo_list.h"
#include "platform/access/access_events.h"
#include "platform/api/keys.h"

namespace win::controls {

namespace {

constexpr UINT kRepeatTimer = 1;
constexpr UINT kRepeatDelayMs = 400;  // before a held arrow starts repeating
constexpr UINT kRepeatRateMs = 100;
constexpr int kWheelRows = 3;  // per notch of the wheel
constexpr UINT kHotLook = ODS_SELECTED | ODS_FOCUS;

RECT ItemRect(const ListLayout& layout, const ListState& state, int item) {
  int top = (item - state.top) * state.owner->itemHeight;
  return RECT{layout.items.left, top, layout.items.right, top + state.owner->itemHeight};
}

// The item at a point of the items' column, or -1.
int ItemAt(const ListLayout& layout, const ListState& state, POINT p) {
  if (!PtInRect(&layout.items, p)) return -1;
  int item = state.top + p.y / state.owner->itemHeight;
  return IsItem(*state.owner, item) ? item : -1;
}

void DrawList(HWND hwnd, const ListState& state, HDC dc) {
  ListLayout layout = LayoutOf(hwnd, state);
  FillSysColor(dc, layout.items, COLOR_WINDOW);
  for (int item = state.top; item < state.top + state.rows && IsItem(*state.owner, item); ++item) {
    DrawItem(state.combo, *state.owner, dc, item, ItemRect(layout, state, item), ODA_DRAWENTIRE,
             item == state.hot ? kHotLook : 0);
  }
  DrawScrollBar(dc, layout, state);
}

void Repaint(HWND hwnd) {
  InvalidateRect(hwnd, nullptr, FALSE);
  UpdateWindow(hwnd);
}

void ScrollTo(HWND hwnd, ListState& state, int top) {
  top = std::clamp(top, 0, MaxTop(state));
  if (top == state.top) return;
  state.top = top;
  Repaint(hwnd);
}

bool InView(const ListState& state, int item) { return item >= state.top && item < state.top + state.rows; }

// The old hot item loses its look and the new one gains it; a new one out
// of sight is scrolled into view, which repaints every row.
void SetHot(HWND hwnd, ListState& state, int item) {
  if (item == state.hot && (item < 0 || InView(state, item))) return;
  int old = state.hot;
  state.hot = item;
  access::NotifyListHot(state.combo, old);
  if (item >= 0 && !InView(state, item)) {
    state.top = std::clamp(item < state.top ? item : item - state.rows + 1, 0, MaxTop(state));
    Repaint(hwnd);
    return;
  }
  ListLayout layout = LayoutOf(hwnd, state);
  HDC dc = GetDC(hwnd);
  const ComboState& owner = *state.owner;
  if (IsItem(owner, old) && InView(state, old))
    ChangeItemLook(state.combo, owner, dc, old, ItemRect(layout, state, old), kHotLook, 0);
  if (IsItem(owner, item)) ChangeItemLook(state.combo, owner, dc, item, ItemRect(layout, state, item), 0, kHotLook);
  ReleaseDC(hwnd, dc);
}

// One step of a held arrow or page part of the scroll bar; a page keeps
// one row of the last in sight.
void ScrollStep(HWND hwnd, ListState& state) {
  struct Step {
    ScrollPart part;
    int direction;
    bool page;
  };
  constexpr std::array<Step, 4> kSteps{{
      {ScrollPart::LineUp, -1, false},
      {ScrollPart::LineDown, 1, false},
      {ScrollPart::PageUp, -1, true},
      {ScrollPart::PageDown, 1, true},
  }};
  for (const Step& step : kSteps) {
    if (step.part == state.scrolling)
      ScrollTo(hwnd, state, state.top + step.direction * (step.page ? std::max(state.rows - 1, 1) : 1));
  }
}

// The scroll bar alone, for its arrows' pushed look.
void RedrawBar(HWND hwnd, const ListState& state) {
  HDC dc = GetDC(hwnd);
  DrawScrollBar(dc, LayoutOf(hwnd, state), state);
  ReleaseDC(hwnd, dc);
}

void StopScrolling(HWND hwnd, ListState& state) {
  KillTimer(hwnd, kRepeatTimer);
  state.scrolling = ScrollPart::None;
  RedrawBar(hwnd, state);
}

POINT PointerInList(HWND hwnd) {
  POINT p;
  GetCursorPos(&p);
  ScreenToClient(hwnd, &p);
  return p;
}

// DropDown passes the state the list starts in.
LRESULT OnCreate(HWND, ListState& state, WPARAM, LPARAM lParam) {
  const CREATESTRUCT* create = LParamTo<const CREATESTRUCT>(lParam);
  const ListState* start = create ? static_cast<const ListState*>(create->lpCreateParams) : nullptr;
  if (!start || !start->owner) return -1;
  state = *start;
  return 0;
}

LRESULT OnPaintList(HWND hwnd, ListState& state, WPARAM, LPARAM) {
  PAINTSTRUCT ps;
  if (HDC dc = BeginPaint(hwnd, &ps)) DrawList(hwnd, state, dc);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT OnEraseBackground(HWND, ListState&, WPARAM, LPARAM) { return 1; }

LRESULT OnKeyDown(HWND hwnd, ListState& state, WPARAM wParam, LPARAM) {
  struct EndKey {
    int key;
    ListOutcome outcome;
  };
  constexpr std::array<EndKey, 3> kEndKeys{{
      {VK_RETURN, ListOutcome::Chosen},
      {VK_F4, ListOutcome::Chosen},
      {VK_ESCAPE, ListOutcome::Cancelled},
  }};
  for (const EndKey& end : kEndKeys) {
    if (end.key == wParam) state.outcome = end.outcome;
  }
  if (std::optional<int> moved = MovedIndex(wParam, state.hot, ItemCount(state), state.rows - 1))
    SetHot(hwnd, state, *moved);
  return 0;
}

// Alt+Up and Alt+Down close the list as F4 does; Alt+F4 closes it only.
LRESULT OnSysKeyDown(HWND, ListState& state, WPARAM wParam, LPARAM) {
  if (wParam == VK_UP || wParam == VK_DOWN) state.outcome = ListOutcome::Chosen;
  if (wParam == VK_F4) state.outcome = ListOutcome::Cancelled;
  return 0;
}

// A press outside the list closes it; in the scroll bar it starts
// scrolling, on an item it makes that item hot until the release chooses.
LRESULT OnLButtonDown(HWND hwnd, ListState& state, WPARAM, LPARAM lParam) {
  POINT p = MAKEPOINT(lParam);
  RECT client = ClientRectOf(hwnd);
  if (!PtInRect(&client, p)) {
    state.outcome = ListOutcome::Cancelled;
    return 0;
  }
  ListLayout layout = LayoutOf(hwnd, state);
  ScrollPart part = ScrollPartAt(layout, p);
  if (part == ScrollPart::None) {
    state.choosing = true;
    if (int item = ItemAt(layout, state, p); item >= 0) SetHot(hwnd, state, item);
    return 0;
  }
  state.scrolling = part;
  state.thumbGrab = p.y - layout.thumb.top;
  if (part == ScrollPart::Thumb) return 0;
  int top = state.top;
  ScrollStep(hwnd, state);
  if (state.top == top) RedrawBar(hwnd, state);  // the part shows pushed in
  SetTimer(hwnd, kRepeatTimer, kRepeatDelayMs, nullptr);
  return 0;
}

LRESULT OnOtherButtonDown(HWND hwnd, ListState& state, WPARAM, LPARAM lParam) {
  RECT client = ClientRectOf(hwnd);
  if (!PtInRect(&client, MAKEPOINT(lParam))) state.outcome = ListOutcome::Cancelled;
  return 0;
}

LRESULT OnMouseMove(HWND hwnd, ListState& state, WPARAM, LPARAM lParam) {
  POINT p = MAKEPOINT(lParam);
  ListLayout layout = LayoutOf(hwnd, state);
  if (state.scrolling == ScrollPart::Thumb) {
    ScrollTo(hwnd, state, TopForThumb(layout, state, p.y - state.thumbGrab));
  } else if (state.scrolling == ScrollPart::None) {
    if (int item = ItemAt(layout, state, p); item >= 0) SetHot(hwnd, state, item);
  }
  return 0;
}

LRESULT OnLButtonUp(HWND hwnd, ListState& state, WPARAM, LPARAM lParam) {
  if (state.scrolling != ScrollPart::None) {
    StopScrolling(hwnd, state);
    return 0;
  }
  int item = ItemAt(LayoutOf(hwnd, state), state, MAKEPOINT(lParam));
  if (state.choosing && item >= 0) {
    SetHot(hwnd, state, item);
    state.outcome = ListOutcome::Chosen;
  }
  state.choosing = false;
  return 0;
}

// wParam: the wheel's turn, WHEEL_DELTA a notch away from the user.
LRESULT OnMouseWheel(HWND hwnd, ListState& state, WPARAM wParam, LPARAM) {
  int notches = static_cast<std::int16_t>(wParam) / WHEEL_DELTA;
  ScrollTo(hwnd, state, state.top - notches * kWheelRows);
  return 0;
}

// A held arrow or page part repeats while the pointer stays on it; paging
// stops where the thumb reaches the pointer.
LRESULT OnTimer(HWND hwnd, ListState& state, WPARAM wParam, LPARAM) {
  if (wParam != kRepeatTimer) return 0;
  if (ScrollPartAt(LayoutOf(hwnd, state), PointerInList(hwnd)) == state.scrolling) ScrollStep(hwnd, state);
  SetTimer(hwnd, kRepeatTimer, kRepeatRateMs, nullptr);
  return 0;
}

constexpr auto kRules = std::to_array<MessageRule<ListState>>({
    {WM_CREATE, OnCreate},
    {WM_PAINT, OnPaintList},
    {WM_ERASEBKGND, OnEraseBackground},
    {WM_KEYDOWN, OnKeyDown},
    {WM_SYSKEYDOWN, OnSysKeyDown},
    {WM_LBUTTONDOWN, OnLButtonDown},
    {WM_RBUTTONDOWN, OnOtherButtonDown},
    {WM_MBUTTONDOWN, OnOtherButtonDown},
    {WM_MOUSEMOVE, OnMouseMove},
    {WM_LBUTTONUP, OnLButtonUp},
    {WM_MOUSEWHEEL, OnMouseWheel},
    {WM_TIMER, OnTimer},
});

}  // namespace

std::shared_ptr<ListState> FindList(HWND list) { return FindState<ListState>(list); }

LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Dispatch(kRules, hwnd, message, wParam, lParam);
}

}  // namespace win::controls
