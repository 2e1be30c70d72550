// Inside the layer: how a node of the accessibility tree is named. A node
// is a window, or something inside one that has no window of its own: a
// part a program window draws, the menu bar and its menus and items, the
// list and the items of a combo box, or the page and links of the help
// viewer. The window's handle carries its generation, so the node of a
// destroyed window never names another.
#pragma once

#include <cstdint>

#include "platform/access/access_module.h"
#include "platform/api/win_types.h"

namespace win::access {

enum class NodeKind : std::uint8_t {
  Window = 1,  // index 0
  Part,        // index: the part's id
  MenuBar,     // handle: the window with the bar; index 0
  MenuItem,    // handle: the window with the bar; index: MenuItemIndex
  ListItem,    // handle: the combo box; index: the item
  Link,        // handle: the help viewer; index: LinkIndex
  Menu,        // a title of the bar; handle: its window; index: the title
  List,        // the list of a combo box (dropped or not); handle: the combo box; index 0
  HelpPage,    // the help viewer's page; handle: the viewer; index 0
  SearchList,  // the help viewer's list of matching keywords; handle: the viewer; index 0
  SearchMatch, // a keyword of that list; handle: the viewer; index: its place in the list
};

constexpr NodeId MakeNode(NodeKind kind, HWND hwnd, std::uint32_t index = 0) {
  return (static_cast<NodeId>(kind) << 56) | (static_cast<NodeId>(index & 0xFFFFFFu) << 32) | hwnd.value;
}
constexpr NodeKind KindOf(NodeId node) { return static_cast<NodeKind>(node >> 56); }
constexpr HWND WindowOf(NodeId node) { return HWND(static_cast<std::uint32_t>(node)); }
constexpr std::uint32_t IndexOf(NodeId node) { return static_cast<std::uint32_t>(node >> 32) & 0xFFFFFFu; }

// An item of a popup of the bar: the title in the upper twelve bits of
// the index, the item in the lower twelve. The items of a menu are nodes
// whether its popup shows or not, so a node stays the same item.
constexpr std::uint32_t kIndexHalf = 12;
constexpr std::uint32_t kIndexHalfMask = (1u << kIndexHalf) - 1;
constexpr std::uint32_t MenuItemIndex(int title, int item) {
  return (static_cast<std::uint32_t>(title) << kIndexHalf) | (static_cast<std::uint32_t>(item) & kIndexHalfMask);
}
constexpr int TitleOfIndex(std::uint32_t index) { return static_cast<int>(index >> kIndexHalf); }
constexpr int ItemOfIndex(std::uint32_t index) { return static_cast<int>(index & kIndexHalfMask); }

// A link of the help page: the page's serial number in the upper bits, so
// the links of a page that has gone are gone with it, and the link's place
// in the page's Tab order in the lower ones.
constexpr std::uint32_t LinkIndex(int page, int stop) { return MenuItemIndex(page, stop); }

}  // namespace win::access
