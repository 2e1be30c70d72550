/*
 * Checks what the accessibility host answers and returns the first broken rule as text, with an
 * empty string meaning none was found. InfoFault judges a single description, and the checks of
 * roots, children, focus and single answers all pass the descriptions they get through it.
 * TreeFault starts from the host's roots and focused node, and puts each into the book before
 * judging it, so a faulty node is still remembered.
 */
#include "access_invariants.h"

#include <algorithm>
#include <cstdint>

#include "platform/access/nodes.h"
#include "platform/api/layer.h"
#include "platform/api/win_styles.h"
#include "platform/api/win_user.h"

namespace abuse {

namespace {

using win::access::Host;
using win::access::NodeInfo;
using win::access::Role;

// Bytes of a sequence after its first, and the smallest code point each
// length may carry (a longer form of a smaller one is invalid).
int FollowingBytes(unsigned char lead) {
  // A continuation byte (0x80 to 0xBF) cannot lead, 0xC0 and 0xC1 could only start overlong forms,
  // and leads above 0xF4 would pass 0x10FFFF; all of these give -1.
  if (lead < 0x80) return 0;
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

// Indexed by the count of following bytes: 0xE0 0x80 0x80 has two and decodes to 0, below 0x800,
// so it is refused.
constexpr std::uint32_t SmallestOf[] = {0, 0x80, 0x800, 0x10000};

// Characters, as offsets count them.
int Characters(std::string_view utf8) {
  // Counts the bytes that are not continuations, so the two bytes of "é" count as one. The count
  // is right only for valid UTF-8, which InfoFault establishes first.
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

bool IsTopRole(Role role) { return role == Role::Frame || role == Role::Dialog || role == Role::Window; }

std::string Named(NodeId node, const std::string& fault) { return "node " + NodeName(node) + " " + fault; }

std::string TextsFault(const NodeInfo& info) {
  std::vector<const std::string*> texts = {&info.name, &info.description, &info.text, &info.keyBinding};
  // Only pointers are gathered, so info must outlive the list.
  for (const auto* list : {&info.actions, &info.rowHeaders, &info.columnHeaders}) {
    for (const std::string& text : *list) texts.push_back(&text);
  }
  for (const std::string* text : texts) {
    if (!IsUtf8(*text)) return "hands out \"" + *text + "\", which is no UTF-8";
  }
  return {};
}

std::string RootFault(Host& host, NodeId root, const win::HeadlessBackend& headless) {
  const win::HWND hwnd = win::access::WindowOf(root);
  if (win::access::KindOf(root) != win::access::NodeKind::Window || win::access::IndexOf(root) != 0 ||
      !win::IsWindow(hwnd)) {
    return "is a root but names no window";
  }
  if (!win::IsWindowVisible(hwnd) || (win::GetWindowLong(hwnd, win::GWL_STYLE) & win::WS_CHILD)) {
    return "is a root but no visible top-level window";
  }
  // The layer's own visible flag is not enough: the headless backend must also know the window and
  // show it.
  const win::HeadlessWindow* shown = headless.Window(win::GetBackendWindow(hwnd));
  if (!shown || shown->show == win::BackendShow::Hidden) return "is a root but not on the screen";
  NodeInfo info;
  if (!host.Describe(root, info)) return "is a root but is not described";
  if (!IsTopRole(info.role)) return "is a root of role " + std::to_string(static_cast<int>(info.role));
  if (host.Parent(root) != 0) return "is a root with a parent";
  return InfoFault(root, info);
}

}  // namespace

bool IsUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int more = FollowingBytes(lead);
    // The whole sequence must fit in what is left: 0xE2 0x82 at the end leaves 2 bytes where 3 are
    // needed. This also keeps the reads below in bounds.
    if (more < 0 || text.size() - at <= static_cast<std::size_t>(more)) return false;
    // The shifted mask keeps the lead's payload: 0x1F, 0x0F or 0x07 for one, two or three
    // following bytes. For 0xC3 0xA9 that is 3, then 3 * 64 + 0x29 = 0xE9.
    std::uint32_t code = more == 0 ? lead : lead & (0x3Fu >> more);
    for (int i = 1; i <= more; ++i) {
      const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
      if ((next & 0xC0) != 0x80) return false;
      code = (code << 6) | (next & 0x3Fu);
    }
    if (code < SmallestOf[more] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    at += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

std::string InfoFault(NodeId node, const NodeInfo& info) {
  if (info.role > Role::StatusBar) return Named(node, "has role " + std::to_string(static_cast<int>(info.role)));
  if (std::string fault = TextsFault(info); !fault.empty()) return Named(node, fault);
  // An empty rectangle passes; only reversed edges are a fault.
  if (info.screen.right < info.screen.left || info.screen.bottom < info.screen.top) {
    return Named(node, "stands in a rectangle of negative size");
  }
  if (info.role == Role::TableCell && (info.row < 0 || info.column < 0)) return Named(node, "is a cell of no place");
  if (!info.hasText) return {};
  const int size = Characters(info.text);
  // Offsets lie between characters, so in "Vera" a caret of 4, after the last letter, is valid and
  // 5 is not. The start of the selection needs no upper check of its own, as it may not pass the
  // end.
  if (info.caret < 0 || info.caret > size || info.selectionStart < 0 || info.selectionStart > info.selectionEnd ||
      info.selectionEnd > size) {
    return Named(node, "has its caret at " + std::to_string(info.caret) + " and its selection from " +
                           std::to_string(info.selectionStart) + " to " + std::to_string(info.selectionEnd) +
                           " in a text of " + std::to_string(size) + " characters");
  }
  return {};
}

Answer Ask(Host& host, NodeId node, bool mustBeGone) {
  Answer answer;
  answer.described = host.Describe(node, answer.info);
  // A node that is not described must be gone in every respect, so leftover children or a leftover
  // parent are faults even when its window still exists.
  if (answer.described) {
    answer.fault = mustBeGone ? Named(node, "of a destroyed window is described") : InfoFault(node, answer.info);
  } else if (!host.Children(node).empty()) {
    answer.fault = Named(node, "is gone but has children");
  } else if (const NodeId parent = host.Parent(node)) {
    answer.fault = Named(node, "is gone but has the parent " + NodeName(parent));
  }
  return answer;
}

std::string ChildrenFault(Host& host, NodeId node, const std::vector<NodeId>& children) {
  // Sorting a copy brings equal ids together for adjacent_find, while the loop below still reports
  // in the host's order.
  std::vector<NodeId> sorted = children;
  std::sort(sorted.begin(), sorted.end());
  if (std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end()) return Named(node, "lists a child twice");
  for (NodeId child : children) {
    NodeInfo info;
    if (!host.Describe(child, info)) return Named(node, "lists the child " + NodeName(child) + ", which is gone");
    if (std::string fault = InfoFault(child, info); !fault.empty()) return fault;
  }
  return {};
}

std::string ParentsFault(Host& host, NodeId node, const std::vector<NodeId>& children) {
  for (NodeId child : children) {
    if (const NodeId parent = host.Parent(child); parent != node) {
      return Named(node, "lists the child " + NodeName(child) + ", whose parent is " + NodeName(parent));
    }
  }
  return {};
}

std::string TreeFault(Host& host, NodeBook& book, const win::HeadlessBackend& headless) {
  for (NodeId root : host.Roots()) {
    book.Meet(root);
    if (std::string fault = RootFault(host, root, headless); !fault.empty()) return Named(root, fault);
  }
  const NodeId focused = host.Focused();
  // Having no focused node is allowed.
  if (!focused) return {};
  book.Meet(focused);
  NodeInfo info;
  if (!host.Describe(focused, info)) return Named(focused, "has the keyboard but is not described");
  if (!(info.states & win::access::kFocused)) return Named(focused, "has the keyboard but does not say so");
  return InfoFault(focused, info);
}

}  // namespace abuse
