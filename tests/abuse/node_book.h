// What the random player's accessibility client keeps of one start of the
// program: the nodes it met, as a screen reader keeps the objects it was
// handed and may ask about them long after, and the windows it heard
// destroyed, whose nodes must answer as gone from then on. Both lists are
// bounded (the oldest entry is replaced first), so a run of millions of
// events keeps a steady size.
//
// Handles carry a generation that goes on counting from one start of the
// program to the next, so a trace names a window by the order in which
// the book met it, which a seed replays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/access/access_module.h"

namespace abuse {

using win::access::NodeId;

// "kind:handle:index", for faults.
std::string NodeName(NodeId node);

class NodeBook {
 public:
  void Clear();
  // 0 is no node and is not kept.
  void Meet(NodeId node);
  void Meet(const std::vector<NodeId>& nodes);
  void HearDestroyed(NodeId window);
  // The windows heard destroyed since the last call; they stay among the
  // closed ones.
  std::vector<NodeId> TakeDestroyed();

  const std::vector<NodeId>& Met() const { return met_; }
  const std::vector<NodeId>& Closed() const { return closed_; }
  // "kind:wN:index" with the window the Nth met, for traces; a window
  // never met by its handle.
  std::string TraceName(NodeId node) const;

 private:
  std::vector<NodeId> met_;
  std::unordered_set<NodeId> known_;
  std::size_t nextMet_ = 0;
  std::vector<NodeId> destroyed_;
  std::vector<NodeId> closed_;
  std::size_t nextClosed_ = 0;
  std::unordered_map<std::uint32_t, int> windowOrder_;
};

}  // namespace abuse
