// The viewer's window: its creation and end, its fonts and buttons, and
// going to a topic or a scroll position.
#include "platform/help/help_viewer.h"

#include <algorithm>
#include <memory>

#include "platform/access/access_events.h"
#include "platform/core/layer_state.h"
#include "platform/help/help_viewer_state.h"
#include "platform/api/win_controls.h"

namespace win::help {

namespace detail {

namespace {

constexpr const char* kClassName = "VorrelHelpViewer";

// The open viewer, in the layer's record; null when none is open.
struct OpenViewer {
  // Owns everything the viewer knows. The state lives from Open until the window's WM_DESTROY
  // leads to ReleaseViewer.
  std::unique_ptr<ViewerState> state;
};

std::unique_ptr<ViewerState>& TheViewer() { return win::detail::RoomRecord<OpenViewer>().state; }

// Lays the current topic out for the present text width, so v.topic, the fonts and the window must
// be set first. Stop numbers belong to one layout, hence the focused link is dropped and the page
// serial moves on.
void Relayout(ViewerState& v) {
  RECT area = TextArea(v);
  HDC dc = v.measureDc;
  const HFONT* fonts = v.fonts;
  Measure measure = [dc, fonts](std::string_view text, TextStyle style) {
    SelectGuard guard(dc, fonts[static_cast<int>(style)]);
    // GetTextExtent packs the width in the low word and the height in the high one.
    return static_cast<int>(LOWORD(GetTextExtent(dc, text)));
  };
  v.layout = LayOutTopic(v.doc.topics[v.topic], area.right - area.left, measure, v.metrics);
  v.focusStop = -1;
  ++v.pageSerial;
}

void Redraw(const ViewerState& v) { InvalidateRect(v.hwnd, nullptr, FALSE); }

// The array order must match TextStyle, whose value Relayout uses as the index. A negative height
// asks for character height rather than cell height.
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
  // At least 1, because LeftDown divides by the line height to find a list row.
  v.metrics.lineHeight = std::max(1, tm.tmHeight + tm.tmExternalLeading + 1);
  {
    SelectGuard guard(v.measureDc, v.fonts[2]);
    GetTextMetrics(v.measureDc, &tm);
  }
  v.metrics.headingHeight = std::max(1, tm.tmHeight + 4);
}

// Buttons are 80 wide with a 6 pixel gap, so they start at x = 6, 92 and 178. Each one's id comes
// back as the wParam of WM_COMMAND.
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

// Opens the window for the document, or gives the open one the document.
ViewerState* Open(HelpDocument doc) {
  std::unique_ptr<ViewerState>& viewer = TheViewer();
  if (viewer) {
    // Equal ids and titles in the same order count as the same document: the reader's topic,
    // scroll and history then stay. The sizes are compared first because std::equal reads as many
    // topics from the second list as the first holds.
    bool same = viewer->doc.topics.size() == doc.topics.size() &&
                std::equal(doc.topics.begin(), doc.topics.end(), viewer->doc.topics.begin(),
                           [](const Topic& a, const Topic& b) { return a.id == b.id && a.title == b.title; });
    if (!same) {
      // Must come before the index is replaced, since the panel's matches are positions in the old
      // one.
      if (viewer->searching) CloseSearch(*viewer);
      viewer->doc = std::move(doc);
      viewer->index = KeywordIndex(viewer->doc);
      // Visits hold topic numbers of the old document.
      viewer->history.clear();
      viewer->topic = 0;
      viewer->scroll = 0;
      SetWindowText(viewer->hwnd, viewer->doc.topics[0].title.c_str());
      Relayout(*viewer);
      access::NotifyHelpPage(viewer->hwnd);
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
  // Stored before the window exists, with hwnd still null, so ViewerProc gives messages sent
  // during creation the default handling.
  viewer = std::move(state);
  HWND hwnd = CreateWindow(kClassName, viewer->doc.topics[0].title.c_str(), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                           CW_USEDEFAULT, 0, kOuterWidth, kOuterHeight, HWND(), HMENU(), HINSTANCE(), nullptr);
  if (!hwnd) {
    viewer.reset();
    return nullptr;
  }
  // From here on messages reach the viewer's handlers. The buttons need this handle as their
  // parent, and Relayout needs both it and the fonts.
  viewer->hwnd = hwnd;
  MakeFonts(*viewer);
  MakeButtons(*viewer);
  Relayout(*viewer);
  ShowWindow(hwnd, SW_SHOWNORMAL);
  return viewer.get();
}

}  // namespace

ViewerState* Viewer() { return TheViewer().get(); }

void ReleaseViewer() {
  std::unique_ptr<ViewerState>& viewer = TheViewer();
  if (!viewer) return;
  // The DC goes first, as a font must not be deleted while a DC has it selected.
  DeleteDC(viewer->measureDc);
  for (HFONT f : viewer->fonts) DeleteObject(f);
  viewer.reset();
}

RECT TextArea(const ViewerState& v) {
  RECT client;
  GetClientRect(v.hwnd, &client);
  return RECT{0, kBarHeight, std::max(0, static_cast<int>(client.right) - kScrollBarWidth), client.bottom};
}

int MaxScroll(const ViewerState& v) {
  RECT area = TextArea(v);
  return std::max(0, v.layout.height - static_cast<int>(area.bottom - area.top));
}

// Takes any value and clamps it: one 15 pixel line up from 5 asks for -10 and lands on 0. An
// unchanged position causes no repaint.
void ScrollTo(ViewerState& v, int scroll) {
  scroll = std::clamp(scroll, 0, MaxScroll(v));
  if (scroll == v.scroll) return;
  v.scroll = scroll;
  Redraw(v);
}

void GoToTopic(ViewerState& v, int topic, bool remember) {
  // A topic number out of range changes nothing, not even the history.
  if (topic < 0 || topic >= static_cast<int>(v.doc.topics.size())) return;
  // Saved before topic and scroll are overwritten below.
  if (remember) v.history.push_back(Visit{v.topic, v.scroll});
  v.topic = topic;
  v.scroll = 0;
  if (v.searching) CloseSearch(v);
  Relayout(v);
  Redraw(v);
  access::NotifyHelpPage(v.hwnd);
}

}  // namespace detail

bool ShowHelpTopic(HelpDocument doc, int topic) {
  detail::ViewerState* v = detail::Open(std::move(doc));
  if (!v) return false;
  if (v->searching) detail::CloseSearch(*v);
  // In a newly opened viewer this records topic 0, so Back leads from the requested topic to the
  // first one.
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
  // Destroying the window sends WM_DESTROY, whose handler frees the state, so no ViewerState
  // pointer may be used afterwards.
  if (detail::Viewer()) DestroyWindow(detail::Viewer()->hwnd);
}

HWND HelpViewerWindow() { return detail::Viewer() ? detail::Viewer()->hwnd : HWND(); }

ViewerView HelpViewerView() {
  const detail::ViewerState* v = detail::Viewer();
  if (!v) return {};
  int selected = v->searching && v->selected < static_cast<int>(v->matches.size()) ? v->matches[v->selected] : -1;
  ViewerView view{v->topic, v->scroll, v->searching, selected, {}};
  RECT area = detail::TextArea(*v);
  for (const Piece& p : v->layout.pieces) {
    if (p.link < 0) continue;
    RECT box = p.box;
    // From topic to client coordinates: a box top of 100 with scroll 40 and the text area at 32
    // gives 92. Links scrolled out of view are included too.
    OffsetRect(&box, area.left, area.top - v->scroll);
    view.links.push_back(box);
  }
  return view;
}

}  // namespace win::help
