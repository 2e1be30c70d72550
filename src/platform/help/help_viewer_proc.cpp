// The viewer window's procedure: a named handler for each message, and
// what the keys, the mouse and the buttons do in the topic view.
#include <algorithm>
#include <cctype>
#include <cstdint>

#include "platform/access/access_events.h"
#include "platform/api/keys.h"
#include "platform/api/win_controls.h"
#include "platform/api/win_message_table.h"
#include "platform/help/help_viewer_state.h"

namespace win::help::detail {

namespace {

using ViewerHandler = LRESULT (*)(HWND, ViewerState&, WPARAM, LPARAM);
using ViewerCommand = void (*)(ViewerState&, LPARAM);

int LinePixels(const ViewerState& v) { return v.metrics.lineHeight; }

// A page keeps one line of the view before it in sight.
int PagePixels(const ViewerState& v) {
  RECT area = TextArea(v);
  // An area 300 high with 15 pixel lines pages by 285. The lower bound keeps a page at one line or
  // more in a very small area.
  return std::max(LinePixels(v), static_cast<int>(area.bottom - area.top) - LinePixels(v));
}

// Returns to the last visit and its scroll position, closing the search panel even when there is
// no visit to return to.
void Back(ViewerState& v) {
  if (v.searching) CloseSearch(v);
  if (v.history.empty()) return;
  Visit last = v.history.back();
  v.history.pop_back();
  // Not remembered, or the next Back would return to the topic just left. The scroll is restored
  // afterwards because GoToTopic sets it to 0 and the limit depends on the new layout.
  GoToTopic(v, last.topic, false);
  ScrollTo(v, last.scroll);
}

void FollowStop(ViewerState& v, int stop) {
  for (const Piece& p : v.layout.pieces) {
    if (p.stop == stop) {
      GoToTopic(v, p.link, true);
      // GoToTopic has replaced the layout being walked, so the loop must not go on.
      return;
    }
  }
}

// Makes the focused link visible.
void RevealStop(ViewerState& v) {
  RECT area = TextArea(v);
  for (const Piece& p : v.layout.pieces) {
    if (p.stop != v.focusStop) continue;
    int height = area.bottom - area.top;
    // Boxes are in topic coordinates, like the scroll position. For an area 300 high at scroll 0,
    // a box from 500 to 515 with margin 8 scrolls to 515 - 300 + 8 = 223.
    if (p.box.top < v.scroll) ScrollTo(v, p.box.top - v.metrics.margin);
    if (p.box.bottom > v.scroll + height) ScrollTo(v, p.box.bottom - height + v.metrics.margin);
    return;
  }
}

void MoveFocusStop(ViewerState& v, int delta) {
  int stops = v.layout.stops;
  if (stops == 0) return;
  // With no link focused, Tab starts at the first and Shift+Tab at the last. Adding stops keeps
  // the remainder from going negative: with 4 stops, back from 0 is (0 - 1 + 4) % 4 = 3.
  v.focusStop = v.focusStop < 0 ? (delta > 0 ? 0 : stops - 1) : (v.focusStop + delta + stops) % stops;
  RevealStop(v);
  InvalidateRect(v.hwnd, nullptr, FALSE);
  access::NotifyHelpFocus(v.hwnd);
}

void TopicKey(ViewerState& v, int key) {
  int page = PagePixels(v);
  switch (key) {
    case VK_UP: ScrollTo(v, v.scroll - LinePixels(v)); break;
    case VK_DOWN: ScrollTo(v, v.scroll + LinePixels(v)); break;
    case VK_PRIOR: ScrollTo(v, v.scroll - page); break;
    case VK_NEXT: ScrollTo(v, v.scroll + page); break;
    case VK_HOME: ScrollTo(v, 0); break;
    case VK_END: ScrollTo(v, MaxScroll(v)); break;
    case VK_TAB: MoveFocusStop(v, GetKeyState(VK_SHIFT) < 0 ? -1 : 1); break;
    case VK_RETURN:
      if (v.focusStop >= 0) FollowStop(v, v.focusStop);
      break;
    case VK_BACK: Back(v); break;
    default: break;
  }
}

// A press on the thumb starts a drag, and one above or below it moves a page. The capture keeps
// mouse moves coming when the pointer leaves the window, until OnLeftUp releases it.
void ScrollBarDown(ViewerState& v, POINT p) {
  RECT thumb = ScrollThumb(v);
  int page = PagePixels(v);
  if (PtInRect(&thumb, p)) {
    v.draggingThumb = true;
    // Keeps the gripped point of the thumb under the pointer during the drag.
    v.dragOffset = p.y - thumb.top;
    SetCapture(v.hwnd);
  } else if (p.y < thumb.top) {
    ScrollTo(v, v.scroll - page);
  } else {
    ScrollTo(v, v.scroll + page);
  }
}

void DragThumb(ViewerState& v, POINT p) {
  RECT track = ScrollTrack(v);
  RECT thumb = ScrollThumb(v);
  int room = (track.bottom - track.top) - (thumb.bottom - thumb.top);
  // A thumb that fills the track has nowhere to go, and room is the divisor below.
  if (room <= 0) return;
  int top = std::clamp(p.y - v.dragOffset - static_cast<int>(track.top), 0, room);
  // Adding half of room rounds to nearest: with room 240, a limit of 500 and top 20, (10000 + 120)
  // / 240 gives 42 where plain division gives 41.
  ScrollTo(v, (top * MaxScroll(v) + room / 2) / room);
}

// The scroll bar is tried first, so it works with the search panel open too. While searching,
// other clicks can only choose a list row, not follow a link in the topic.
void LeftDown(ViewerState& v, POINT p) {
  RECT track = ScrollTrack(v);
  if (PtInRect(&track, p)) {
    ScrollBarDown(v, p);
    return;
  }
  if (v.searching) {
    if (p.y < kListTop) return;
    // With kListTop at 68 and 15 pixel lines, a click at y = 100 gives (100 - 68 - 2) / 15 = row
    // 2, the third match shown.
    int row = (p.y - kListTop - 2) / LinePixels(v);
    int match = v.listTop + row;
    if (row >= 0 && row < ListRows(v) && match < static_cast<int>(v.matches.size())) ChooseMatch(v, match);
    return;
  }
  RECT area = TextArea(v);
  if (!PtInRect(&area, p)) return;
  POINT inTopic{p.x - area.left, p.y - area.top + v.scroll};
  int piece = LinkAt(v.layout, inTopic);
  if (piece >= 0) GoToTopic(v, v.layout.pieces[piece].link, true);
}

// Alt and a button's underlined letter press it; posted, since the key may
// reach the search field, which Contents and Search destroy.
bool PressMnemonic(const ViewerState& v, WPARAM letter) {
  struct Mnemonic {
    char letter;
    int id;
  };
  static const Mnemonic kMnemonics[] = {{'c', kContentsButton}, {'s', kSearchButton}, {'b', kBackButton}};
  for (const Mnemonic& m : kMnemonics) {
    if (std::tolower(letter) != m.letter) continue;
    PostMessage(v.hwnd, WM_COMMAND, static_cast<WPARAM>(m.id), 0);
    return true;
  }
  return false;
}

void ShowContents(ViewerState& v, LPARAM) {
  if (v.searching) CloseSearch(v);
  // Remembered only when coming from another topic, so repeated presses do not fill the history
  // with topic 0.
  GoToTopic(v, 0, v.topic != 0);
  SetFocus(v.hwnd);
}

// The search field keeps the focus.
void ToggleSearch(ViewerState& v, LPARAM) {
  if (v.searching) {
    CloseSearch(v);
  } else {
    OpenSearch(v, "");
  }
}

void GoBack(ViewerState& v, LPARAM) {
  Back(v);
  SetFocus(v.hwnd);
}

void SearchFieldNotice(ViewerState& v, LPARAM lParam) {
  // The notification code is in the high word of lParam; the field's other notices are ignored.
  if (HIWORD(static_cast<std::uint32_t>(lParam)) == EN_CHANGE) Refilter(v);
}

// Keyed by the control id that arrives in wParam, so a new button needs a row here as well as in
// MakeButtons.
constexpr HandlerEntry<ViewerCommand> kCommands[] = {
    {kContentsButton, ShowContents},
    {kSearchButton, ToggleSearch},
    {kBackButton, GoBack},
    {kSearchEdit, SearchFieldNotice},
};

LRESULT OnPaint(HWND hwnd, ViewerState& v, WPARAM, LPARAM) {
  PAINTSTRUCT ps;
  // BeginPaint also marks the window as painted; without it WM_PAINT would keep coming.
  HDC dc = BeginPaint(hwnd, &ps);
  PaintViewer(v, dc);
  EndPaint(hwnd, &ps);
  return 0;
}

LRESULT OnKeyDown(HWND, ViewerState& v, WPARAM wParam, LPARAM) {
  // Escape is taken here only while the panel is open; TopicKey ignores it.
  if (wParam == VK_ESCAPE && v.searching) {
    CloseSearch(v);
  } else {
    TopicKey(v, wParam);
  }
  return 0;
}

LRESULT OnMouseWheel(HWND, ViewerState& v, WPARAM wParam, LPARAM) {
  // The low word is signed, and positive turns scroll up. One notch of 120 with 15 pixel lines
  // moves 120 * 3 * 15 / 120 = 45 pixels; multiplying first keeps partial notches.
  ScrollTo(v, v.scroll - static_cast<std::int16_t>(wParam) * 3 * LinePixels(v) / WHEEL_DELTA);
  return 0;
}

LRESULT OnLeftDown(HWND, ViewerState& v, WPARAM, LPARAM lParam) {
  LeftDown(v, MAKEPOINT(lParam));
  return 0;
}

LRESULT OnMouseMove(HWND, ViewerState& v, WPARAM, LPARAM lParam) {
  if (v.draggingThumb) DragThumb(v, MAKEPOINT(lParam));
  return 0;
}

LRESULT OnLeftUp(HWND, ViewerState& v, WPARAM, LPARAM) {
  if (v.draggingThumb) {
    v.draggingThumb = false;
    ReleaseCapture();
  }
  return 0;
}

LRESULT OnCommand(HWND, ViewerState& v, WPARAM wParam, LPARAM lParam) {
  if (const ViewerCommand command = FindHandler(kCommands, wParam)) command(v, lParam);
  return 0;
}

LRESULT OnSysChar(HWND hwnd, ViewerState& v, WPARAM wParam, LPARAM lParam) {
  if (PressMnemonic(v, wParam)) return 0;
  // Other Alt keys keep their default meaning, such as opening the system menu.
  return DefWindowProc(hwnd, WM_SYSCHAR, wParam, lParam);
}

LRESULT OnSearchDone(HWND, ViewerState& v, WPARAM wParam, LPARAM) {
  if (wParam == kNoMatch) {
    CloseSearch(v);
  } else {
    ChooseMatch(v, wParam);
  }
  return 0;
}

// The state goes with the window: nothing may use it after this.
LRESULT OnDestroy(HWND, ViewerState&, WPARAM, LPARAM) {
  ReleaseViewer();
  return 0;
}

// The class asks for double clicks, so the second of two quick presses arrives as
// WM_LBUTTONDBLCLK. It is handled as a plain press, or fast clicks on the scroll bar would be
// lost.
constexpr HandlerEntry<ViewerHandler> kHandlers[] = {
    {WM_PAINT, OnPaint},
    {WM_KEYDOWN, OnKeyDown},
    {WM_MOUSEWHEEL, OnMouseWheel},
    {WM_LBUTTONDOWN, OnLeftDown},
    {WM_LBUTTONDBLCLK, OnLeftDown},
    {WM_MOUSEMOVE, OnMouseMove},
    {WM_LBUTTONUP, OnLeftUp},
    {WM_COMMAND, OnCommand},
    {WM_SYSCHAR, OnSysChar},
    {kSearchDone, OnSearchDone},
    {WM_DESTROY, OnDestroy},
};

}  // namespace

// Messages that reach the window before it is the viewer's, while it is
// being created, get the default handling.
LRESULT ViewerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Looked up for each message: once OnDestroy has run this is null, and the window's last
  // messages get the default handling.
  ViewerState* v = Viewer();
  const ViewerHandler handle = v && v->hwnd == hwnd ? FindHandler(kHandlers, message) : nullptr;
  if (!handle) return DefWindowProc(hwnd, message, wParam, lParam);
  return handle(hwnd, *v, wParam, lParam);
}

}  // namespace win::help::detail
