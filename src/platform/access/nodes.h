// Inside the layer: how a node of the accessibility tree is named. A node
// is a window, or something inside one that has no window of its own: a
// part a program window draws, the menu bar, an item of a menu, of a list,
// or a link of the help page. The window's handle carries its generation,
// so the node of a destroyed window never names another.
#pragma once

#include <cstdint>

#include "platform/access/access_module.h"
#include "platform/api/win_types.h"

namespace win::access {

enum class NodeKind : std::uint8_t {
  Window = 1,  // index 0
  Part,        // index: the part's id
  MenuBar,     // the menu bar of a window; index 0
  MenuItem,    // handle: the popup window or the bar's window; index: the item
  ListItem,    // handle: the list's window; index: the item
  Link,        // handle: the help viewer; index: the link
};

constexpr NodeId MakeNode(NodeKind kind, HWND hwnd, std::uint32_t index = 0) {
  return (static_cast<NodeId>(kind) << 56) | (static_cast<NodeId>(index & 0xFFFFFFu) << 32) | hwnd.value;
}
constexpr NodeKind KindOf(NodeId node) { return static_cast<NodeKind>(node >> 56); }
constexpr HWND WindowOf(NodeId node) { return HWND(static_cast<std::uint32_t>(node)); }
constexpr std::uint32_t IndexOf(NodeId node) { return static_cast<std::uint32_t>(node >> 32) & 0xFFFFFFu; }

}  // namespace win::access
