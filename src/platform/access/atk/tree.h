// The objects of the host's nodes: one per node, made when a client first
// reaches it and kept until the node is destroyed. The application's
// object is the root; its children are the host's top-level windows.
#pragma once

#include "platform/access/atk/atk_headers.h"

#include <deque>
#include <unordered_map>
#include <vector>

#include "platform/access/atk/node_object.h"

namespace win::access::atk {

class ActionQueue;

class Tree {
 public:
  Tree(Host& host, ActionQueue& actions);
  ~Tree();
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;

  Host& host() const { return host_; }
  ActionQueue& actions() const { return actions_; }
  AtkObject* Root() const { return root_; }
  // What clients were last told of the application's children.
  NodeRecord& RootRecord() { return rootRecord_; }
  NodeRecord& RecordFor(AtkObject* object);

  // Owned by the tree: callers that keep one take a reference.
  AtkObject* ObjectFor(NodeId node);
  AtkObject* Find(NodeId node) const;
  // The application for a top-level window; null for a node that is gone.
  AtkObject* ParentObject(NodeId node);
  // The application's children for 0.
  std::vector<NodeId> ChildrenOf(NodeId parent);
  std::vector<NodeId> CachedNodes() const;
  // The objects of those nodes the host no longer knows become defunct and
  // leave the cache. The last few are kept alive, so that a client still
  // holding one hears that it is defunct rather than of an unknown object.
  // The objects come with a reference for the caller to drop.
  std::vector<AtkObject*> Sweep(const std::vector<NodeId>& nodes);

 private:
  void Bury(AtkObject* object);

  Host& host_;
  ActionQueue& actions_;
  AtkObject* root_;
  NodeRecord rootRecord_;
  std::unordered_map<NodeId, AtkObject*> objects_;
  std::deque<AtkObject*> graveyard_;
};

}  // namespace win::access::atk
