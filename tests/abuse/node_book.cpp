#include "node_book.h"

#include <cstdio>
#include <utility>

#include "platform/access/nodes.h"

namespace abuse {

namespace {

// Enough for every node of the program's windows, its help and its menus
// at once; and for the last windows closed.
constexpr std::size_t MetCapacity = 2048;
constexpr std::size_t ClosedCapacity = 256;

// Appends, or replaces the oldest entry once the list is full.
void Keep(std::vector<NodeId>& list, std::size_t& next, std::size_t capacity, NodeId node, NodeId* dropped) {
  if (list.size() < capacity) {
    list.push_back(node);
    return;
  }
  if (dropped) *dropped = list[next];
  list[next] = node;
  next = (next + 1) % capacity;
}

}  // namespace

std::string NodeName(NodeId node) {
  char name[40];
  std::snprintf(name, sizeof name, "%u:%08x:%u", static_cast<unsigned>(node >> 56), win::access::WindowOf(node).value,
                win::access::IndexOf(node));
  return name;
}

void NodeBook::Clear() { *this = NodeBook(); }

void NodeBook::Meet(NodeId node) {
  if (node == 0 || !known_.insert(node).second) return;
  windowOrder_.emplace(win::access::WindowOf(node).value, static_cast<int>(windowOrder_.size()) + 1);
  NodeId dropped = 0;
  Keep(met_, nextMet_, MetCapacity, node, &dropped);
  if (dropped) known_.erase(dropped);
}

void NodeBook::Meet(const std::vector<NodeId>& nodes) {
  for (NodeId node : nodes) Meet(node);
}

void NodeBook::HearDestroyed(NodeId window) {
  destroyed_.push_back(window);
  Keep(closed_, nextClosed_, ClosedCapacity, window, nullptr);
}

std::string NodeBook::TraceName(NodeId node) const {
  const auto order = windowOrder_.find(win::access::WindowOf(node).value);
  if (order == windowOrder_.end()) return NodeName(node);
  return std::to_string(node >> 56) + ":w" + std::to_string(order->second) + ":" +
         std::to_string(win::access::IndexOf(node));
}

std::vector<NodeId> NodeBook::TakeDestroyed() { return std::exchange(destroyed_, {}); }

}  // namespace abuse
