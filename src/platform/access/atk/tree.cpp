/*
 * Makes, caches and retires the ATK objects of the host's nodes. objects_ holds one reference to
 * each cached object; when Sweep finds the node gone, Bury clears the record's tree and passes
 * that reference to graveyard_, which drops its oldest beyond 256. The root stands apart: its
 * record lies in the tree itself.
 */
#include "platform/access/atk/tree.h"

#include "platform/access/atk/app_root.h"

namespace win::access::atk {

namespace {
// Enough for the windows of one menu or dialog that a client may still
// hold when it closes.
constexpr std::size_t kGraveyardSize = 256;
}  // namespace

// NewApplicationObject gets the tree before rootRecord_, objects_ and graveyard_ are constructed,
// so it must not use them.
Tree::Tree(Host& host, ActionQueue& actions)
    : host_(host), actions_(actions), root_(NewApplicationObject(*this)) {}

Tree::~Tree() {
  for (auto& [node, object] : objects_) graveyard_.push_back(object);
  for (AtkObject* object : graveyard_) {
    // Clients may hold an object longer than the tree lives, so its pointer to the tree is cleared
    // before the reference is dropped.
    RecordOf(object).tree = nullptr;
    g_object_unref(object);
  }
  ForgetApplicationTree(root_);
  g_object_unref(root_);
}

NodeRecord& Tree::RecordFor(AtkObject* object) {
  return object == root_ ? rootRecord_ : RecordOf(object);
}

AtkObject* Tree::ObjectFor(NodeId node) {
  if (AtkObject* object = Find(node)) return object;
  AtkObject* object = NewNodeObject(*this, node);
  if (RecordOf(object).tree) {
    objects_.emplace(node, object);
  } else {
    // The node was already gone: the caller still gets an object, a defunct one that the graveyard
    // owns and the cache never sees.
    Bury(object);
  }
  return object;
}

AtkObject* Tree::Find(NodeId node) const {
  auto found = objects_.find(node);
  return found == objects_.end() ? nullptr : found->second;
}

AtkObject* Tree::ParentObject(NodeId node) {
  NodeInfo info;
  // Asked first, since a parent of 0 must mean a top-level window and not a missing node.
  if (!host_.Describe(node, info)) return nullptr;
  NodeId parent = host_.Parent(node);
  return parent ? ObjectFor(parent) : root_;
}

std::vector<NodeId> Tree::ChildrenOf(NodeId parent) {
  return parent ? host_.Children(parent) : host_.Roots();
}

std::vector<NodeId> Tree::CachedNodes() const {
  std::vector<NodeId> nodes;
  for (const auto& [node, object] : objects_) nodes.push_back(node);
  return nodes;
}

std::vector<AtkObject*> Tree::Sweep(const std::vector<NodeId>& nodes) {
  std::vector<AtkObject*> gone;
  NodeInfo info;
  for (NodeId node : nodes) {
    // Asked first: the host may tell of other changes while it answers.
    if (host_.Describe(node, info)) continue;
    auto found = objects_.find(node);
    if (found == objects_.end()) continue;
    AtkObject* object = found->second;
    objects_.erase(found);
    // This reference outlasts the graveyard's: sweeping 300 objects into an empty graveyard pushes
    // out the first 44, which the caller still needs.
    gone.push_back(ATK_OBJECT(g_object_ref(object)));
    Bury(object);
  }
  return gone;
}

void Tree::Bury(AtkObject* object) {
  RecordOf(object).tree = nullptr;
  graveyard_.push_back(object);
  if (graveyard_.size() > kGraveyardSize) {
    g_object_unref(graveyard_.front());
    graveyard_.pop_front();
  }
}

}  // namespace win::access::atk
