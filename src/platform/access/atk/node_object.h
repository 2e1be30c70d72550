// The ATK object of one node of the host's tree. It keeps the node's id
// and what clients were last told of it; everything else is asked of the
// host on each call, so an answer is never stale.
#pragma once

#include "platform/access/atk/atk_headers.h"

#include <cstdint>
#include <string>
#include <vector>


namespace win::access::atk {

class Tree;

struct NodeRecord {
  Tree* tree = nullptr;  // null once the node is gone for good
  NodeId node = 0;
  AtkRole role = ATK_ROLE_UNKNOWN;  // kept to answer for a defunct node
  // What clients were last told, so that events report only changes.
  std::uint32_t states = 0;
  std::string name;
  std::string description;
  std::string text;
  int caret = 0;
  int selectionStart = 0;
  int selectionEnd = 0;
  bool childrenSeen = false;
  std::vector<NodeId> children;
  NodeId parent = 0;
  int indexInParent = -1;
  // A table's header objects, made when first asked for (owned).
  std::vector<AtkObject*> columnHeaders;
  std::vector<AtkObject*> rowHeaders;
  // ATK takes some strings by pointer: they live here until the next call.
  std::string nameOut;
  std::string descriptionOut;
  std::string actionNameOut;
  std::string keyBindingOut;

  ~NodeRecord();
};

AtkObject* NewNodeObject(Tree& tree, NodeId node);
bool IsNodeObject(AtkObject* object);
NodeRecord& RecordOf(AtkObject* object);
// What the host says of the node now; false when it is gone.
bool DescribeNode(AtkObject* object, NodeInfo& info);
// The host, or null for a node that is gone.
Host* HostOf(AtkObject* object);

}  // namespace win::access::atk
