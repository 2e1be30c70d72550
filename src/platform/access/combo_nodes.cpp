// Combo boxes: the box names its selected item; its list (a child that
// shows while dropped) holds the items. The items are drawn by the owner
// and have no text of their own: the owner names them, if it will, by
// answering WM_ACCESSPARTS sent with the combo box's id in wParam, one
// part per item whose id is the item's index plus one.
#include <algorithm>

#include "platform/access/host_nodes.h"
#include "platform/controls/combo_list.h"
#include "platform/wm/window.h"

namespace win::access::host {

namespace {

std::shared_ptr<controls::ComboState> ComboOf(HWND combo) {
  if (KindOfWindow(combo) != WindowKind::ComboBox) return nullptr;
  return controls::FindCombo(combo);
}

std::shared_ptr<controls::ListState> DroppedList(const controls::ComboState& combo) {
  return IsWindow(combo.list) ? controls::FindList(combo.list) : nullptr;
}

std::string ItemName(HWND combo, int item) {
  AccessParts parts;
  const detail::Window* w = detail::LookupWindow(combo);
  if (!w || !IsWindow(w->parent)) return {};
  {
    LParamPointer pointer(&parts);
    SendMessage(w->parent, WM_ACCESSPARTS, w->id, pointer.lParam());
  }
  for (const AccessPart& part : parts.parts) {
    if (part.id == item + 1) return Utf8(part.name);
  }
  return {};
}

// The item that looks selected: the hot one while the list is down.
int ShownSelection(const controls::ComboState& combo) {
  std::shared_ptr<controls::ListState> list = DroppedList(combo);
  return list ? list->hot : combo.selection;
}

bool DescribeList(NodeId node, NodeInfo& info) {
  std::shared_ptr<controls::ComboState> combo = ComboOf(WindowOf(node));
  if (!combo || IndexOf(node) != 0) return false;
  info.role = Role::List;
  std::uint32_t states = WindowStates(WindowOf(node));
  info.states = states & (kEnabled | kSensitive);
  if (DroppedList(*combo)) {
    info.states |= states & (kShowing | kVisible);
    info.screen = WindowScreenRect(combo->list);
  }
  return true;
}

std::vector<NodeId> ListChildren(NodeId node) {
  std::shared_ptr<controls::ComboState> combo = ComboOf(WindowOf(node));
  if (!combo || IndexOf(node) != 0) return {};
  std::vector<NodeId> items;
  for (std::size_t i = 0; i < combo->items.size(); ++i)
    items.push_back(MakeNode(NodeKind::ListItem, WindowOf(node), static_cast<std::uint32_t>(i)));
  return items;
}

NodeId ListParent(NodeId node) {
  return ComboOf(WindowOf(node)) && IndexOf(node) == 0 ? WindowNode(WindowOf(node)) : 0;
}

bool NoAction(NodeId, int) { return false; }
bool NoFocus(NodeId) { return false; }

// Where the item stands: in the dropped list's rows, or in the closed
// field when it is the selection; nowhere else.
RECT ItemOnScreen(HWND hwnd, const controls::ComboState& combo, int item) {
  if (std::shared_ptr<controls::ListState> list = DroppedList(combo)) {
    if (item < list->top || item >= list->top + list->rows) return {};
    RECT client;
    GetClientRect(combo.list, &client);
    int top = (item - list->top) * combo.itemHeight;
    return ClientToScreenRect(combo.list, RECT{0, top, client.right, top + combo.itemHeight});
  }
  return item == combo.selection ? ClientToScreenRect(hwnd, controls::FieldItemRect(hwnd)) : RECT{};
}

bool DescribeListItem(NodeId node, NodeInfo& info) {
  HWND hwnd = WindowOf(node);
  std::shared_ptr<controls::ComboState> combo = ComboOf(hwnd);
  auto item = static_cast<int>(IndexOf(node));
  if (!combo || !controls::IsItem(*combo, item)) return false;
  info.role = Role::ListItem;
  info.name = ItemName(hwnd, item);
  info.states = (WindowStates(hwnd) & (kEnabled | kSensitive)) | kSelectable | kFocusable;
  info.screen = ItemOnScreen(hwnd, *combo, item);
  if (info.screen.right > info.screen.left) info.states |= WindowStates(hwnd) & (kShowing | kVisible);
  if (item == ShownSelection(*combo)) info.states |= kSelected;
  if (DroppedList(*combo) && item == ShownSelection(*combo)) info.states |= kFocused;
  info.actions = {"click"};
  return true;
}

NodeId ListItemParent(NodeId node) {
  std::shared_ptr<controls::ComboState> combo = ComboOf(WindowOf(node));
  if (!combo || !controls::IsItem(*combo, static_cast<int>(IndexOf(node)))) return 0;
  return MakeNode(NodeKind::List, WindowOf(node));
}

// Chooses the item as a click in the dropped list does; on the closed
// field, as the arrow keys do: selected, and the owner told.
bool ClickListItem(NodeId node, int index) {
  HWND hwnd = WindowOf(node);
  std::shared_ptr<controls::ComboState> combo = ComboOf(hwnd);
  auto item = static_cast<int>(IndexOf(node));
  if (!combo || index != 0 || !controls::IsItem(*combo, item)) return false;
  if ((WindowStates(hwnd) & (kEnabled | kShowing)) != (kEnabled | kShowing)) return false;
  if (std::shared_ptr<controls::ListState> list = DroppedList(*combo)) {
    list->hot = item;
    list->outcome = controls::ListOutcome::Chosen;
    PostMessage(combo->list, WM_NULL, 0, 0);  // the list's loop may be waiting
    return true;
  }
  if (controls::ChangeSelection(hwnd, *combo, item)) controls::Notify(hwnd, CBN_SELCHANGE);
  return true;
}

constexpr KindRules kListRules{NodeKind::List, DescribeList, ListChildren, ListParent, NoAction, NoFocus};
constexpr KindRules kItemRules{NodeKind::ListItem, DescribeListItem, [](NodeId) { return std::vector<NodeId>(); },
                               ListItemParent, ClickListItem, NoFocus};

}  // namespace

// The box reads as its selected item, labelled by the text before it.
void DescribeCombo(HWND hwnd, NodeInfo& info) {
  std::shared_ptr<controls::ComboState> combo = ComboOf(hwnd);
  if (!combo) return;
  info.states |= kExpandable;
  if (DroppedList(*combo)) info.states |= kExpanded;
  int shown = ShownSelection(*combo);
  if (controls::IsItem(*combo, shown)) info.name = ItemName(hwnd, shown);
}

NodeId HotListItem(HWND combo) {
  std::shared_ptr<controls::ComboState> state = ComboOf(combo);
  if (!state || !DroppedList(*state)) return 0;
  int hot = ShownSelection(*state);
  return controls::IsItem(*state, hot) ? MakeNode(NodeKind::ListItem, combo, static_cast<std::uint32_t>(hot)) : 0;
}

const KindRules& ListRules() { return kListRules; }
const KindRules& ListItemRules() { return kItemRules; }

}  // namespace win::access::host
