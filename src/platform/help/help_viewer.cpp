// The viewer's window: its creation and end, navigation between topics,
// scrolling, and the mouse and keyboard of the topic view.
#include "platform/help/help_viewer.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/help/help_viewer_state.h"
#include "platform/api/keys.h"
#include "platform/api/win_controls.h"

namespace win::help {

namespace detail {

namespace {

constexpr const char* kClassName = "VorrelHelpViewer";
std::unique_ptr<ViewerState> viewer;

int LinePixels(const ViewerState& v) { return v.metrics.lineHeight; }

void Relayout(ViewerState& v) {
  RECT area = TextArea(v);
  HDC dc = v.measureDc;
  const HFONT* fonts = v.fonts;
  Measure measure = [dc, fonts](std::string_view text, TextStyle style) {
    SelectGuard guard(dc, fonts[static_cast<int>(style)]);
    return static_cast<int>(LOWORD(GetTextExtent(dc, text)));
  };
  v.layout = LayOutTopic(v.doc.topics[v.topic], area.right - area.left, measure, v.metrics);
  v.focusStop = -1;
}

void Redraw(const ViewerState& v) { InvalidateRect(v.hwnd, nullptr, FALSE); }

void Back(ViewerState& v) {
  if (v.searching) CloseSearch(v);
  if (v.history.empty()) return;
  Visit last = v.history.back();
  v.history.pop_back();
  GoToTopic(v, last.topic, false);
  ScrollTo(v, last.scroll);
}

void FollowStop(ViewerState& v, int stop) {
  for (const Piece& p : v.layout.pieces) {
    if (p.stop == stop) {
      GoToTopic(v, p.link, true);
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
    if (p.box.top < v.scroll) ScrollTo(v, p.box.top - v.metrics.margin);
    if (p.box.bottom > v.scroll + height) ScrollTo(v, p.box.bottom - height + v.metrics.margin);
    return;
  }
}

void MoveFocusStop(ViewerState& v, int delta) {
  int stops = v.layout.stops;
  if (stops == 0) return;
  v.focusStop = v.focusStop < 0 ? (delta > 0 ? 0 : stops - 1) : (v.focusStop + delta + stops) % stops;
  RevealStop(v);
  Redraw(v);
}

void TopicKey(ViewerState& v, int key) {
  RECT area = TextArea(v);
  int page = std::max(LinePixels(v), area.bottom - area.top - LinePixels(v));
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

void ScrollBarDown(ViewerState& v, POINT p) {
  RECT thumb = ScrollThumb(v);
  RECT area = TextArea(v);
  int page = std::max(LinePixels(v), area.bottom - area.top - LinePixels(v));
  if (PtInRect(&thumb, p)) {
    v.draggingThumb = true;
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
  if (room <= 0) return;
  int top = std::clamp(p.y - v.dragOffset - static_cast<int>(track.top), 0, room);
  ScrollTo(v, (top * MaxScroll(v) + room / 2) / room);
}

void LeftDown(ViewerState& v, POINT p) {
  RECT track = ScrollTrack(v);
  if (PtInRect(&track, p)) {
    ScrollBarDown(v, p);
    return;
  }
  if (v.searching) {
    if (p.y < kListTop) return;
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

void Command(ViewerState& v, int id) {
  switch (id) {
    case kContentsButton:
      if (v.searching) CloseSearch(v);
      GoToTopic(v, 0, v.topic != 0);
      break;
    case kSearchButton:
      if (v.searching) {
        CloseSearch(v);
      } else {
        OpenSearch(v, "");
      }
      return;
    case kBackButton: Back(v); break;
    default: return;
  }
  SetFocus(v.hwnd);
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

void MakeFonts(ViewerState& v) {
  auto font = [](int height, int weight) {
    return CreateFont(height, 0, 0, 0, weight, 0, 0, 0, 0, 0, 0, DEFAULT_QUALITY, 0, "Helv");
  };
  v.fonts[0] = font(-12, FW_NORMAL);
  v.fonts[1] = font(-12, FW_BOLD);
  v.fonts[2] = font(-15, FW_BOLD);
  v.measureDc = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  TEXTMETRIC tm;
  {
    SelectGuard guard(v.measureDc, v.fonts[0]);
    GetTextMetrics(v.measureDc, &tm);
  }
  v.metrics.lineHeight = std::max(1, tm.tmHeight + tm.tmExternalLeading + 1);
  {
    SelectGuard guard(v.measureDc, v.fonts[2]);
    GetTextMetrics(v.measureDc, &tm);
  }
  v.metrics.headingHeight = std::max(1, tm.tmHeight + 4);
}

void MakeButtons(ViewerState& v) {
  struct ButtonSpec {
    const char* text;
    int id;
  };
  static const ButtonSpec kButtons[] = {
      {"&Contents", kContentsButton}, {"&Search", kSearchButton}, {"&Back", kBackButton}};
  int x = 6;
  for (const ButtonSpec& b : kButtons) {
    CreateWindow("button", b.text, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, x, 4, 80, 24, v.hwnd,
                 HMENU(static_cast<std::uint32_t>(b.id)), HINSTANCE(), nullptr);
    x += 86;
  }
}

void ReleaseState() {
  if (!viewer) return;
  DeleteDC(viewer->measureDc);
  for (HFONT f : viewer->fonts) DeleteObject(f);
  viewer.reset();
}

LRESULT ViewerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  ViewerState* v = viewer && viewer->hwnd == hwnd ? viewer.get() : nullptr;
  if (!v) return DefWindowProc(hwnd, message, wParam, lParam);
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd, &ps);
      PaintViewer(*v, dc);
      EndPaint(hwnd, &ps);
      return 0;
    }
    case WM_KEYDOWN:
      if (wParam == VK_ESCAPE && v->searching) {
        CloseSearch(*v);
      } else {
        TopicKey(*v, wParam);
      }
      return 0;
    case WM_MOUSEWHEEL:
      ScrollTo(*v, v->scroll - static_cast<std::int16_t>(wParam) * 3 * LinePixels(*v) / WHEEL_DELTA);
      return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
      LeftDown(*v, MAKEPOINT(lParam));
      return 0;
    case WM_MOUSEMOVE:
      if (v->draggingThumb) DragThumb(*v, MAKEPOINT(lParam));
      return 0;
    case WM_LBUTTONUP:
      if (v->draggingThumb) {
        v->draggingThumb = false;
        ReleaseCapture();
      }
      return 0;
    case WM_COMMAND:
      if (wParam == kSearchEdit) {
        if (HIWORD(static_cast<std::uint32_t>(lParam)) == EN_CHANGE) Refilter(*v);
      } else {
        Command(*v, wParam);
      }
      return 0;
    case WM_SYSCHAR:
      if (PressMnemonic(*v, wParam)) return 0;
      return DefWindowProc(hwnd, message, wParam, lParam);
    case kSearchDone:
      if (wParam == kNoMatch) {
        CloseSearch(*v);
      } else {
        ChooseMatch(*v, wParam);
      }
      return 0;
    case WM_DESTROY:
      ReleaseState();
      return 0;
    default:
      return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// Opens the window for the document, or gives the open one the document.
ViewerState* Open(HelpDocument doc) {
  if (viewer) {
    bool same = viewer->doc.topics.size() == doc.topics.size() &&
                std::equal(doc.topics.begin(), doc.topics.end(), viewer->doc.topics.begin(),
                           [](const Topic& a, const Topic& b) { return a.id == b.id && a.title == b.title; });
    if (!same) {
      if (viewer->searching) CloseSearch(*viewer);
      viewer->doc = std::move(doc);
      viewer->index = KeywordIndex(viewer->doc);
      viewer->history.clear();
      viewer->topic = 0;
      viewer->scroll = 0;
      SetWindowText(viewer->hwnd, viewer->doc.topics[0].title.c_str());
      Relayout(*viewer);
    }
    ShowWindow(viewer->hwnd, SW_SHOWNORMAL);
    SetActiveWindow(viewer->hwnd);
    return viewer.get();
  }
  WNDCLASS wc;
  wc.style = CS_DBLCLKS;
  wc.lpfnWndProc = ViewerProc;
  wc.hCursor = LoadCursor(HINSTANCE(), IDC_ARROW);
  wc.lpszClassName = kClassName;
  RegisterClass(&wc);  // refused, harmlessly, when already registered

  auto state = std::make_unique<ViewerState>();
  state->doc = std::move(doc);
  state->index = KeywordIndex(state->doc);
  viewer = std::move(state);
  HWND hwnd = CreateWindow(kClassName, viewer->doc.topics[0].title.c_str(), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                           CW_USEDEFAULT, 0, kOuterWidth, kOuterHeight, HWND(), HMENU(), HINSTANCE(), nullptr);
  if (!hwnd) {
    viewer.reset();
    return nullptr;
  }
  viewer->hwnd = hwnd;
  MakeFonts(*viewer);
  MakeButtons(*viewer);
  Relayout(*viewer);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  return viewer.get();
}

}  // namespace

ViewerState* Viewer() { return viewer.get(); }

RECT TextArea(const ViewerState& v) {
  RECT client;
  GetClientRect(v.hwnd, &client);
  return RECT{0, kBarHeight, std::max(0, static_cast<int>(client.right) - kScrollBarWidth), client.bottom};
}

int MaxScroll(const ViewerState& v) {
  RECT area = TextArea(v);
  return std::max(0, v.layout.height - static_cast<int>(area.bottom - area.top));
}

void ScrollTo(ViewerState& v, int scroll) {
  scroll = std::clamp(scroll, 0, MaxScroll(v));
  if (scroll == v.scroll) return;
  v.scroll = scroll;
  Redraw(v);
}

void GoToTopic(ViewerState& v, int topic, bool remember) {
  if (topic < 0 || topic >= static_cast<int>(v.doc.topics.size())) return;
  if (remember) v.history.push_back(Visit{v.topic, v.scroll});
  v.topic = topic;
  v.scroll = 0;
  if (v.searching) CloseSearch(v);
  Relayout(v);
  Redraw(v);
}

}  // namespace detail

bool ShowHelpTopic(HelpDocument doc, int topic) {
  detail::ViewerState* v = detail::Open(std::move(doc));
  if (!v) return false;
  if (v->searching) detail::CloseSearch(*v);
  if (topic != v->topic) detail::GoToTopic(*v, topic, true);
  SetFocus(v->hwnd);
  return true;
}

bool ShowHelpSearch(HelpDocument doc, std::string_view typed) {
  detail::ViewerState* v = detail::Open(std::move(doc));
  if (!v) return false;
  detail::OpenSearch(*v, typed);
  return true;
}

void CloseHelpViewer() {
  if (detail::viewer) DestroyWindow(detail::viewer->hwnd);
}

HWND HelpViewerWindow() { return detail::viewer ? detail::viewer->hwnd : HWND(); }

ViewerView HelpViewerView() {
  const detail::ViewerState* v = detail::viewer.get();
  if (!v) return {};
  int selected = v->searching && v->selected < static_cast<int>(v->matches.size()) ? v->matches[v->selected] : -1;
  ViewerView view{v->topic, v->scroll, v->searching, selected, {}};
  RECT area = detail::TextArea(*v);
  for (const Piece& p : v->layout.pieces) {
    if (p.link < 0) continue;
    RECT box = p.box;
    OffsetRect(&box, area.left, area.top - v->scroll);
    view.links.push_back(box);
  }
  return view;
}

}  // namespace win::help
