// The help viewer's search: below the field, the keywords that hold what
// was typed, one of them chosen. The field keeps the keyboard, but its
// arrows move the choice, so the chosen keyword is where a screen reader
// is told the keyboard is; typing chooses the first match afresh.
#include "platform/access/host_nodes.h"
#include "platform/help/help_viewer.h"
#include "platform/help/help_viewer_state.h"
#include "platform/wm/window.h"

namespace win::access::host {

namespace {

using help::detail::ViewerState;

ViewerState* SearchingViewer(HWND hwnd) {
  ViewerState* v = help::detail::Viewer();
  return v && hwnd && v->hwnd == hwnd && v->searching && detail::LookupWindow(hwnd) ? v : nullptr;
}

int MatchCount(const ViewerState& v) { return static_cast<int>(v.matches.size()); }

// The list's room: below the field, as the viewer draws it.
RECT ListArea(const ViewerState& v) {
  RECT area = help::detail::TextArea(v);
  area.top = help::detail::kListTop;
  return area;
}

bool DescribeList(NodeId node, NodeInfo& info) {
  ViewerState* v = SearchingViewer(WindowOf(node));
  if (!v || IndexOf(node) != 0) return false;
  info.role = Role::List;
  info.states = WindowStates(v->hwnd);
  info.screen = ClientToScreenRect(v->hwnd, ListArea(*v));
  return true;
}

std::vector<NodeId> ListChildren(NodeId node) {
  ViewerState* v = SearchingViewer(WindowOf(node));
  if (!v || IndexOf(node) != 0) return {};
  std::vector<NodeId> matches;
  for (int i = 0; i < MatchCount(*v); ++i)
    matches.push_back(MakeNode(NodeKind::SearchMatch, v->hwnd, static_cast<std::uint32_t>(i)));
  return matches;
}

NodeId ListParent(NodeId node) {
  return SearchingViewer(WindowOf(node)) && IndexOf(node) == 0 ? WindowNode(WindowOf(node)) : 0;
}

bool NoAction(NodeId, int) { return false; }
bool NoFocus(NodeId) { return false; }

// The match's place in the list, or -1 when the node names none.
int MatchOf(NodeId node) {
  ViewerState* v = SearchingViewer(WindowOf(node));
  auto match = static_cast<int>(IndexOf(node));
  return v && match < MatchCount(*v) ? match : -1;
}

bool DescribeMatch(NodeId node, NodeInfo& info) {
  int match = MatchOf(node);
  if (match < 0) return false;
  const ViewerState& v = *SearchingViewer(WindowOf(node));
  info.role = Role::ListItem;
  info.name = Utf8(v.index[static_cast<std::size_t>(v.matches[static_cast<std::size_t>(match)])].keyword);
  info.states = (WindowStates(v.hwnd) & (kEnabled | kSensitive)) | kSelectable | kFocusable;
  int rows = help::detail::ListRows(v);
  if (match >= v.listTop && match < v.listTop + rows) {
    info.states |= WindowStates(v.hwnd) & (kShowing | kVisible);
    RECT area = ListArea(v);
    int top = area.top + 2 + (match - v.listTop) * v.metrics.lineHeight;
    info.screen = ClientToScreenRect(v.hwnd, RECT{area.left, top, area.right, top + v.metrics.lineHeight});
  }
  if (match == v.selected) {
    info.states |= kSelected;
    if (GetFocus() == v.edit) info.states |= kFocused;
  }
  info.actions = {"click"};
  return true;
}

NodeId MatchParent(NodeId node) { return MatchOf(node) >= 0 ? MakeNode(NodeKind::SearchList, WindowOf(node)) : 0; }

// Opens the keyword's topic as Enter does, once the current message has
// returned: the search field goes on the way.
bool OpenMatch(NodeId node, int index) {
  int match = MatchOf(node);
  if (match < 0 || index != 0) return false;
  return PostMessage(WindowOf(node), help::detail::kSearchDone, static_cast<WPARAM>(match), 0) != FALSE;
}

bool ChooseMatch(NodeId node) {
  int match = MatchOf(node);
  if (match < 0) return false;
  ViewerState& v = *SearchingViewer(WindowOf(node));
  SetFocus(v.edit);
  if (GetFocus() != v.edit) return false;
  help::detail::MoveSelection(v, match - v.selected);
  return true;
}

constexpr KindRules kListRules{NodeKind::SearchList, DescribeList, ListChildren, ListParent, NoAction, NoFocus};
constexpr KindRules kMatchRules{NodeKind::SearchMatch, DescribeMatch, [](NodeId) { return std::vector<NodeId>(); },
                                MatchParent, OpenMatch, ChooseMatch};

}  // namespace

NodeId ChosenMatch(HWND viewer) {
  ViewerState* v = SearchingViewer(viewer);
  if (!v || v->selected < 0 || v->selected >= MatchCount(*v)) return 0;
  return MakeNode(NodeKind::SearchMatch, viewer, static_cast<std::uint32_t>(v->selected));
}

const KindRules& SearchListRules() { return kListRules; }
const KindRules& SearchMatchRules() { return kMatchRules; }

}  // namespace win::access::host
