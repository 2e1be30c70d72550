// The help viewer's page: a document whose text is the topic's, with its
// links as children. A link is a node of the page it was shown on: when
// the viewer shows another page, the old page's links are gone. While the
// viewer searches, its list of matches stands where the page was.
#include "platform/access/host_nodes.h"
#include "platform/help/help_viewer.h"
#include "platform/help/help_viewer_state.h"
#include "platform/wm/window.h"

namespace win::access::host {

namespace {

using help::detail::ViewerState;

ViewerState* ViewerOf(HWND hwnd) {
  ViewerState* v = help::detail::Viewer();
  return v && hwnd && v->hwnd == hwnd && detail::LookupWindow(hwnd) ? v : nullptr;
}

std::string BlockText(const help::Block& block) {
  std::string text;
  for (const help::TextRun& run : block.runs) text += run.text;
  return text;
}

// The topic's title, then its blocks, one line each.
std::string PageText(const help::Topic& topic) {
  std::string text = topic.title;
  for (const help::Block& block : topic.blocks) text += "\n" + BlockText(block);
  return Utf8(text);
}

// A link's node names the page it was shown on, never a later one.
int PageSerial(const ViewerState& v) { return static_cast<int>(v.pageSerial & kIndexHalfMask); }

bool IsPageNode(NodeId node) { return ViewerOf(WindowOf(node)) && IndexOf(node) == 0; }

// The link's stop on the shown page, or -1 when the node is of another.
int StopOf(NodeId node) {
  ViewerState* v = ViewerOf(WindowOf(node));
  std::uint32_t index = IndexOf(node);
  if (!v || TitleOfIndex(index) != PageSerial(*v) || ItemOfIndex(index) >= v->layout.stops) return -1;
  return ItemOfIndex(index);
}

RECT PageOnScreen(const ViewerState& v) { return ClientToScreenRect(v.hwnd, help::detail::TextArea(v)); }

bool DescribePage(NodeId node, NodeInfo& info) {
  if (!IsPageNode(node)) return false;
  const ViewerState& v = *ViewerOf(WindowOf(node));
  const help::Topic& topic = v.doc.topics[static_cast<std::size_t>(v.topic)];
  info.role = Role::Document;
  info.name = Utf8(topic.title);
  // The list of matches covers the page while the viewer searches.
  info.states = (WindowStates(v.hwnd) & ~(v.searching ? kShowing | kVisible : 0)) | kFocusable | kReadOnly | kMultiLine;
  if (GetFocus() == v.hwnd && v.focusStop < 0 && !v.searching) info.states |= kFocused;
  info.screen = PageOnScreen(v);
  info.hasText = true;
  info.text = PageText(topic);
  return true;
}

std::vector<NodeId> PageChildren(NodeId node) {
  if (!IsPageNode(node)) return {};
  const ViewerState& v = *ViewerOf(WindowOf(node));
  std::vector<NodeId> links;
  for (int stop = 0; stop < v.layout.stops && stop <= static_cast<int>(kIndexHalfMask); ++stop)
    links.push_back(MakeNode(NodeKind::Link, v.hwnd, LinkIndex(PageSerial(v), stop)));
  return links;
}

NodeId PageParent(NodeId node) { return IsPageNode(node) ? WindowNode(WindowOf(node)) : 0; }

bool PageFocus(NodeId node) {
  if (!IsPageNode(node)) return false;
  ViewerState& v = *ViewerOf(WindowOf(node));
  if (v.searching) help::detail::CloseSearch(v);
  SetFocus(v.hwnd);
  return GetFocus() == v.hwnd;
}

bool NoAction(NodeId, int) { return false; }

bool DescribeLink(NodeId node, NodeInfo& info) {
  int stop = StopOf(node);
  if (stop < 0) return false;
  const ViewerState& v = *ViewerOf(WindowOf(node));
  RECT area = help::detail::TextArea(v);
  std::string name;
  for (const help::Piece& piece : v.layout.pieces) {
    if (piece.stop != stop) continue;
    name += (name.empty() ? "" : " ") + piece.text;
    RECT box = piece.box;
    OffsetRect(&box, area.left, area.top - v.scroll);
    UnionRect(&info.screen, &info.screen, &box);
  }
  info.screen = ClientToScreenRect(v.hwnd, info.screen);
  info.role = Role::Link;
  info.name = Utf8(name);
  info.states = WindowStates(v.hwnd) | kFocusable;
  if (GetFocus() == v.hwnd && v.focusStop == stop && !v.searching) info.states |= kFocused;
  info.actions = {"jump"};
  return true;
}

NodeId LinkParent(NodeId node) { return StopOf(node) >= 0 ? MakeNode(NodeKind::HelpPage, WindowOf(node)) : 0; }

bool FollowLink(NodeId node, int index) {
  int stop = StopOf(node);
  if (stop < 0 || index != 0) return false;
  ViewerState& v = *ViewerOf(WindowOf(node));
  for (const help::Piece& piece : v.layout.pieces) {
    if (piece.stop != stop) continue;
    help::detail::GoToTopic(v, piece.link, true);
    return true;
  }
  return false;
}

// The link takes the viewer's keyboard place, as Tab gives it.
bool FocusLink(NodeId node) {
  int stop = StopOf(node);
  if (stop < 0) return false;
  ViewerState& v = *ViewerOf(WindowOf(node));
  SetFocus(v.hwnd);
  if (GetFocus() != v.hwnd) return false;
  v.focusStop = stop;
  InvalidateRect(v.hwnd, nullptr, FALSE);
  return true;
}

constexpr KindRules kPageRules{NodeKind::HelpPage, DescribePage, PageChildren, PageParent, NoAction, PageFocus};
constexpr KindRules kLinkRules{NodeKind::Link, DescribeLink, [](NodeId) { return std::vector<NodeId>(); },
                               LinkParent, FollowLink, FocusLink};

}  // namespace

std::vector<NodeId> HelpViewerExtras(HWND viewer) {
  ViewerState* v = ViewerOf(viewer);
  if (!v) return {};
  return {MakeNode(v->searching ? NodeKind::SearchList : NodeKind::HelpPage, viewer)};
}

NodeId HelpFocus(HWND focus) {
  ViewerState* v = help::detail::Viewer();
  if (!v || !focus) return 0;
  if (v->searching && focus == v->edit) return ChosenMatch(v->hwnd);
  if (v->searching || !ViewerOf(focus)) return 0;
  if (v->focusStop >= 0 && v->focusStop <= static_cast<int>(kIndexHalfMask))
    return MakeNode(NodeKind::Link, focus, LinkIndex(PageSerial(*v), v->focusStop));
  return MakeNode(NodeKind::HelpPage, focus);
}

const KindRules& HelpPageRules() { return kPageRules; }
const KindRules& LinkRules() { return kLinkRules; }

}  // namespace win::access::host
