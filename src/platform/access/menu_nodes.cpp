// The menu bar: its titles are menus and their popups' items are the
// menus' children, whether the popup shows or not, as a desktop
// toolkit's menus are; showing, selected and focused follow the running
// menu. Choosing an item does what the keyboard does.
#include <string>

#include "platform/access/host_nodes.h"
#include "platform/api/win_menus.h"
#include "platform/core/layer_state.h"
#include "platform/menu/menu_bar.h"
#include "platform/menu/menu_keys.h"
#include "platform/menu/menu_popup.h"
#include "platform/menu/menu_text.h"
#include "platform/menu/menu_tracker.h"
#include "platform/text/mnemonic.h"

namespace win::access::host {

namespace {

// A window being destroyed has no bar: its menu may be freed already, and
// asking for it would load the class's menu again, never to be freed.
detail::Menu* BarOf(HWND hwnd) {
  detail::Window* w = detail::LookupWindow(hwnd);
  if (!w || w->destroying || w->isChild() || w->menuBarHeight == 0) return nullptr;
  return detail::LookupMenu(detail::WindowMenu(*w));
}

const detail::MenuItem* TitleOf(HWND hwnd, int title) {
  const detail::Menu* bar = BarOf(hwnd);
  if (!bar || title < 0 || static_cast<std::size_t>(title) >= bar->items.size()) return nullptr;
  return &bar->items[static_cast<std::size_t>(title)];
}

const detail::Menu* PopupOf(HWND hwnd, int title) {
  const detail::MenuItem* t = TitleOf(hwnd, title);
  return t ? detail::LookupMenu(t->popup) : nullptr;
}

const detail::MenuItem* ItemOf(HWND hwnd, std::uint32_t index) {
  const detail::Menu* popup = PopupOf(hwnd, TitleOfIndex(index));
  int item = ItemOfIndex(index);
  if (!popup || static_cast<std::size_t>(item) >= popup->items.size()) return nullptr;
  return &popup->items[static_cast<std::size_t>(item)];
}

// The popup window that shows the title's items, or null.
HWND ShownPopup(HWND hwnd, int title) {
  HWND popup = detail::TrackedPopup();
  const detail::Window* w = detail::LookupWindow(popup);
  const detail::MenuItem* t = TitleOf(hwnd, title);
  if (!w || !t || !t->popup || w->owner != hwnd) return HWND();
  return detail::MenuOfPopup(popup) == t->popup ? popup : HWND();
}

// The window whose menu runs, and its highlighted title: only a running
// menu highlights.
std::pair<HWND, int> RunningTitle() {
  for (HWND top : detail::Layer().topLevels) {
    const detail::Menu* bar = BarOf(top);
    for (std::size_t i = 0; bar && i < bar->items.size(); ++i) {
      if (bar->items[i].flags & MF_HILITE) return {top, static_cast<int>(i)};
    }
  }
  return {HWND(), -1};
}

int HighlightedItem(HWND hwnd, int title) {
  const detail::Menu* popup = ShownPopup(hwnd, title) ? PopupOf(hwnd, title) : nullptr;
  for (std::size_t i = 0; popup && i < popup->items.size(); ++i) {
    if (popup->items[i].flags & MF_HILITE) return static_cast<int>(i);
  }
  return -1;
}

bool Grayed(const detail::MenuItem& item) { return (item.flags & (MF_GRAYED | MF_DISABLED)) != 0; }

std::string Label(const detail::MenuItem& item) { return ShownName(detail::SplitItemText(item.text).label); }

std::string Mnemonic(const detail::MenuItem& item) {
  char c = text::MnemonicOf(detail::SplitItemText(item.text).label);
  return c ? Utf8(std::string(1, c)) : std::string();
}

// A bar's title: "<Alt>g". An item, as GTK gives it: its mnemonic, the
// whole way from the bar, and the key shown after the tab ("n;<Alt>g:n;F2").
std::string TitleBinding(const detail::MenuItem& title) {
  std::string mnemonic = Mnemonic(title);
  return mnemonic.empty() ? std::string() : "<Alt>" + mnemonic;
}

std::string ItemBinding(const detail::MenuItem& title, const detail::MenuItem& item) {
  std::string mnemonic = Mnemonic(item);
  std::string path = TitleBinding(title);
  if (!path.empty() && !mnemonic.empty()) path += ":" + mnemonic;
  return mnemonic + ";" + (mnemonic.empty() ? std::string() : path) + ";" +
         Utf8(detail::SplitItemText(item.text).keyName);
}

bool MenusUsable(HWND hwnd) { return (WindowStates(hwnd) & (kEnabled | kShowing)) == (kEnabled | kShowing); }

// --- The bar.

bool DescribeBar(NodeId node, NodeInfo& info) {
  HWND hwnd = WindowOf(node);
  const detail::Menu* bar = BarOf(hwnd);
  if (!bar || IndexOf(node) != 0) return false;
  info.role = Role::MenuBar;
  info.states = WindowStates(hwnd);
  for (std::size_t i = 0; i < bar->items.size(); ++i) {
    RECT title = detail::TitleOnScreen(hwnd, static_cast<int>(i));
    UnionRect(&info.screen, &info.screen, &title);
  }
  return true;
}

std::vector<NodeId> BarChildren(NodeId node) {
  HWND hwnd = WindowOf(node);
  const detail::Menu* bar = BarOf(hwnd);
  if (!bar || IndexOf(node) != 0) return {};
  std::vector<NodeId> titles;
  for (std::size_t i = 0; i < bar->items.size(); ++i)
    titles.push_back(MakeNode(NodeKind::Menu, hwnd, static_cast<std::uint32_t>(i)));
  return titles;
}

NodeId BarParent(NodeId node) { return BarOf(WindowOf(node)) && IndexOf(node) == 0 ? WindowNode(WindowOf(node)) : 0; }

bool NoAction(NodeId, int) { return false; }
bool NoFocus(NodeId) { return false; }

// --- A title of the bar.

bool DescribeTitle(NodeId node, NodeInfo& info) {
  HWND hwnd = WindowOf(node);
  auto title = static_cast<int>(IndexOf(node));
  const detail::MenuItem* t = TitleOf(hwnd, title);
  if (!t) return false;
  info.role = Role::Menu;
  info.name = Label(*t);
  info.keyBinding = TitleBinding(*t);
  info.states = WindowStates(hwnd) & (kShowing | kVisible);
  if (!Grayed(*t)) info.states |= WindowStates(hwnd) & (kEnabled | kSensitive);
  info.states |= kFocusable | kSelectable | kExpandable;
  if (t->flags & MF_HILITE) {
    info.states |= kSelected;
    if (HighlightedItem(hwnd, title) < 0) info.states |= kFocused;
  }
  if (ShownPopup(hwnd, title)) info.states |= kExpanded;
  info.screen = detail::TitleOnScreen(hwnd, title);
  info.actions = {"click"};
  return true;
}

std::vector<NodeId> TitleChildren(NodeId node) {
  HWND hwnd = WindowOf(node);
  auto title = static_cast<int>(IndexOf(node));
  const detail::Menu* popup = PopupOf(hwnd, title);
  if (!popup || popup->items.size() > kIndexHalfMask) return {};
  std::vector<NodeId> items;
  for (std::size_t i = 0; i < popup->items.size(); ++i)
    items.push_back(MakeNode(NodeKind::MenuItem, hwnd, MenuItemIndex(title, static_cast<int>(i))));
  return items;
}

NodeId TitleParent(NodeId node) {
  return TitleOf(WindowOf(node), static_cast<int>(IndexOf(node))) ? MakeNode(NodeKind::MenuBar, WindowOf(node)) : 0;
}

// Opens the title's popup as Alt and its letter do, once the current
// message has returned: the menu runs a loop of its own.
bool OpenTitle(NodeId node, int index) {
  HWND hwnd = WindowOf(node);
  const detail::MenuItem* t = TitleOf(hwnd, static_cast<int>(IndexOf(node)));
  char mnemonic = t ? text::MnemonicOf(detail::SplitItemText(t->text).label) : 0;
  if (!t || index != 0 || !mnemonic || Grayed(*t) || !MenusUsable(hwnd) || RunningTitle().first) return false;
  return PostMessage(hwnd, WM_SYSCOMMAND, SC_KEYMENU, static_cast<unsigned char>(mnemonic)) != FALSE;
}

// --- An item of a popup.

bool DescribeItem(NodeId node, NodeInfo& info) {
  HWND hwnd = WindowOf(node);
  std::uint32_t index = IndexOf(node);
  const detail::MenuItem* item = ItemOf(hwnd, index);
  if (!item) return false;
  int title = TitleOfIndex(index);
  HWND popup = ShownPopup(hwnd, title);
  if (popup) info.states |= WindowStates(popup) & (kShowing | kVisible);
  info.screen = popup ? detail::ItemOnScreen(popup, ItemOfIndex(index)) : RECT{};
  if (item->flags & MF_SEPARATOR) {
    info.role = Role::Separator;
    return true;
  }
  info.role = Role::MenuItem;
  info.name = Label(*item);
  info.keyBinding = ItemBinding(*TitleOf(hwnd, title), *item);
  if (!Grayed(*item)) info.states |= WindowStates(hwnd) & (kEnabled | kSensitive);
  info.states |= kFocusable | kSelectable;
  if (item->flags & MF_CHECKED) info.states |= kChecked | kCheckable;
  if (popup && (item->flags & MF_HILITE)) info.states |= kSelected | kFocused;
  info.actions = {"click"};
  return true;
}

NodeId ItemParent(NodeId node) {
  std::uint32_t index = IndexOf(node);
  return ItemOf(WindowOf(node), index) ? MakeNode(NodeKind::Menu, WindowOf(node), TitleOfIndex(index)) : 0;
}

// The item's command reaches the window after the menu has closed, as
// from the keyboard; a running menu is closed first.
bool ChooseItem(NodeId node, int index) {
  HWND hwnd = WindowOf(node);
  const detail::MenuItem* item = ItemOf(hwnd, IndexOf(node));
  if (!item || index != 0 || !detail::IsChoosable(*item) || (item->flags & MF_POPUP) || !MenusUsable(hwnd))
    return false;
  HWND running = RunningTitle().first;
  if (running && running != hwnd) return false;
  WORD id = item->id;
  if (running) detail::CancelMenu(hwnd);
  return PostMessage(hwnd, WM_COMMAND, id, 0) != FALSE;
}

constexpr KindRules kBarRules{NodeKind::MenuBar, DescribeBar, BarChildren, BarParent, NoAction, NoFocus};
constexpr KindRules kTitleRules{NodeKind::Menu, DescribeTitle, TitleChildren, TitleParent, OpenTitle, NoFocus};
constexpr KindRules kItemRules{NodeKind::MenuItem, DescribeItem, [](NodeId) { return std::vector<NodeId>(); },
                               ItemParent, ChooseItem, NoFocus};

}  // namespace

NodeId MenuBarOf(HWND hwnd) {
  const detail::Menu* bar = BarOf(hwnd);
  return bar && !bar->items.empty() ? MakeNode(NodeKind::MenuBar, hwnd) : 0;
}

NodeId HighlightedMenuNode() {
  auto [hwnd, title] = RunningTitle();
  if (!hwnd) return 0;
  int item = HighlightedItem(hwnd, title);
  if (item >= 0) return MakeNode(NodeKind::MenuItem, hwnd, MenuItemIndex(title, item));
  return MakeNode(NodeKind::Menu, hwnd, static_cast<std::uint32_t>(title));
}

const KindRules& MenuBarRules() { return kBarRules; }
const KindRules& MenuRules() { return kTitleRules; }
const KindRules& MenuItemRules() { return kItemRules; }

}  // namespace win::access::host
