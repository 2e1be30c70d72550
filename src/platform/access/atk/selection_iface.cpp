// AtkSelection: which children of a list, combo box or menu are selected.
#include "platform/access/atk/interfaces.h"
#include "platform/access/atk/node_object.h"
#include "platform/access/atk/tree.h"

namespace win::access::atk {

namespace {

// Lists the direct children the host marks as selected, in the host's order; a node that is gone
// gives an empty list.
std::vector<NodeId> SelectedChildren(AtkSelection* selection) {
  AtkObject* object = ATK_OBJECT(selection);
  NodeRecord& record = RecordOf(object);
  std::vector<NodeId> selected;
  NodeInfo info;
  // This check must come before the tree is used: the record's tree is null once the node is gone.
  if (!DescribeNode(object, info)) return selected;
  for (NodeId child : record.tree->ChildrenOf(record.node)) {
    if (record.tree->host().Describe(child, info) && (info.states & kSelected)) selected.push_back(child);
  }
  return selected;
}

gint GetSelectionCount(AtkSelection* selection) { return static_cast<gint>(SelectedChildren(selection).size()); }

// The index counts selected children only: with children A, B and C, of which B and C are
// selected, index 0 is B. The caller gets a reference of its own.
AtkObject* RefSelection(AtkSelection* selection, gint index) {
  std::vector<NodeId> selected = SelectedChildren(selection);
  if (index < 0 || static_cast<std::size_t>(index) >= selected.size()) return nullptr;
  return ATK_OBJECT(g_object_ref(RecordOf(ATK_OBJECT(selection)).tree->ObjectFor(selected[index])));
}

// Here the index counts all children, so in that same case index 0 is A and the answer is FALSE.
gboolean IsChildSelected(AtkSelection* selection, gint index) {
  AtkObject* object = ATK_OBJECT(selection);
  NodeRecord& record = RecordOf(object);
  NodeInfo info;
  if (!DescribeNode(object, info) || index < 0) return FALSE;
  std::vector<NodeId> children = record.tree->ChildrenOf(record.node);
  return static_cast<std::size_t>(index) < children.size() &&
         record.tree->host().Describe(children[index], info) && (info.states & kSelected);
}

}  // namespace

void InitSelection(gpointer iface, gpointer) {
  auto* selection = static_cast<AtkSelectionIface*>(iface);
  selection->get_selection_count = GetSelectionCount;
  selection->ref_selection = RefSelection;
  selection->is_child_selected = IsChildSelected;
}

}  // namespace win::access::atk
