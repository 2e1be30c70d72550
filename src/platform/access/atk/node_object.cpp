/*
 * Implements the ATK object that stands for one node of the host. It is a GObject type with a
 * subtype for each set of interfaces, and every instance owns a NodeRecord with its tree, its node
 * and what clients were last told. Queries mostly go through DescribeNode, which asks the host
 * anew, so answers do not wait for a change to be reported. Once the record has no tree or the
 * host no longer describes the node, they fall back to null, -1, the last role or the defunct
 * state.
 */
#include "platform/access/atk/node_object.h"

#include <algorithm>
#include <cstdio>

#include "platform/access/atk/atk_roles.h"
#include "platform/access/atk/interfaces.h"
#include "platform/access/atk/object_types.h"
#include "platform/access/atk/tree.h"

namespace win::access::atk {

namespace {

struct VorrelNode {
  // Must come first: GLib and ATK use a pointer to the instance as a pointer to its parent type.
  AtkObject object;
  // Made in NodeInit and deleted in NodeFinalize. It is a pointer because GLib allocates the
  // instance as raw memory and runs no C++ constructors in it.
  NodeRecord* record;
};
struct VorrelNodeClass {
  AtkObjectClass parentClass;
};

gpointer nodeParentClass = nullptr;

VorrelNode* AsNode(AtkObject* object) { return reinterpret_cast<VorrelNode*>(object); }

const gchar* GetName(AtkObject* object) {
  NodeInfo info;
  // ATK does not free the string, so it is kept in the record beyond the local info. It has a
  // place apart from record.name, which holds the name clients were last told and must not change
  // without a signal.
  return DescribeNode(object, info) ? Keep(RecordOf(object).nameOut, std::move(info.name)) : nullptr;
}

const gchar* GetDescription(AtkObject* object) {
  NodeInfo info;
  return DescribeNode(object, info) ? Keep(RecordOf(object).descriptionOut, std::move(info.description)) : nullptr;
}

AtkRole GetRole(AtkObject* object) {
  NodeInfo info;
  NodeRecord& record = RecordOf(object);
  // Worked out anew because a menu item can become checkable; a node that is gone keeps its last
  // role.
  if (DescribeNode(object, info)) record.role = AtkRoleOf(info);
  return record.role;
}

AtkObject* GetParent(AtkObject* object) {
  NodeRecord& record = RecordOf(object);
  return record.tree ? record.tree->ParentObject(record.node) : nullptr;
}

// The children as the host has them now, remembered as what clients saw.
const std::vector<NodeId>& SeenChildren(AtkObject* object) {
  NodeRecord& record = RecordOf(object);
  record.children = record.tree ? record.tree->ChildrenOf(record.node) : std::vector<NodeId>{};
  // From here on ReportChildren tells of children that come and go. The reference returned is to
  // the record's own list, which the next call replaces.
  record.childrenSeen = record.tree != nullptr;
  return record.children;
}

gint GetNChildren(AtkObject* object) { return static_cast<gint>(SeenChildren(object).size()); }

AtkObject* RefChild(AtkObject* object, gint index) {
  const std::vector<NodeId>& children = SeenChildren(object);
  // An object without a tree has an empty list and leaves here, so the tree used below is not
  // null.
  if (index < 0 || static_cast<std::size_t>(index) >= children.size()) return nullptr;
  NodeRecord& record = RecordOf(object);
  AtkObject* child = record.tree->ObjectFor(children[index]);
  NodeRecord& childRecord = RecordOf(child);
  // Remembered for AtkModule::OnDestroyed, which needs the parent when the host can no longer name
  // it.
  childRecord.parent = record.node;
  childRecord.indexInParent = index;
  // The caller of ref_child gets a reference of its own to release.
  return ATK_OBJECT(g_object_ref(child));
}

gint GetIndexInParent(AtkObject* object) {
  NodeRecord& record = RecordOf(object);
  NodeInfo info;
  if (!DescribeNode(object, info)) return -1;
  // Counted among the host's children of the parent as they are now, not taken from the index
  // RefChild noted, which goes stale when siblings come or go.
  std::vector<NodeId> siblings = record.tree->ChildrenOf(record.tree->host().Parent(record.node));
  auto found = std::find(siblings.begin(), siblings.end(), record.node);
  return found == siblings.end() ? -1 : static_cast<gint>(found - siblings.begin());
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  NodeInfo info;
  if (DescribeNode(object, info)) {
    AddStates(set, info.states);
  } else {
    // The only state a node that is gone has.
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
  }
  return set;
}

// A label names the controls whose labelledBy is the label: they are its
// siblings in the dialog.
void AddLabelFor(AtkRelationSet* set, Tree& tree, NodeId label) {
  NodeInfo sibling;
  for (NodeId node : tree.ChildrenOf(tree.host().Parent(label))) {
    // Each sibling is described to find its labelledBy, so one query on a label costs a host call
    // for every control beside it.
    if (node != label && tree.host().Describe(node, sibling) && sibling.labelledBy == label) {
      atk_relation_set_add_relation_by_type(set, ATK_RELATION_LABEL_FOR, tree.ObjectFor(node));
    }
  }
}

AtkRelationSet* RefRelationSet(AtkObject* object) {
  AtkRelationSet* set = atk_relation_set_new();
  NodeInfo info;
  // A node that is gone gets an empty set, not null. Past this point the record has a tree.
  if (!DescribeNode(object, info)) return set;
  Tree& tree = *RecordOf(object).tree;
  if (info.labelledBy) {
    atk_relation_set_add_relation_by_type(set, ATK_RELATION_LABELLED_BY, tree.ObjectFor(info.labelledBy));
  }
  if (info.role == Role::Label) AddLabelFor(set, tree, RecordOf(object).node);
  return set;
}

// Runs once for each object: the subtypes are registered without an instance initializer, so none
// of them makes a second record.
void NodeInit(GTypeInstance* instance, gpointer) { reinterpret_cast<VorrelNode*>(instance)->record = new NodeRecord; }

void NodeFinalize(GObject* object) {
  // The record goes first, since the parent's finalize ends the object; its destructor releases
  // the table headers.
  delete AsNode(ATK_OBJECT(object))->record;
  G_OBJECT_CLASS(nodeParentClass)->finalize(object);
}

void NodeClassInit(gpointer klass, gpointer) {
  // Runs for the base type alone, as the subtypes inherit its slots and have no class initializer.
  // So this stays the class above VorrelNode, and NodeFinalize chains to the right one for every
  // subtype.
  nodeParentClass = g_type_class_peek_parent(klass);
  G_OBJECT_CLASS(klass)->finalize = NodeFinalize;
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = GetName;
  atk->get_description = GetDescription;
  atk->get_role = GetRole;
  atk->get_parent = GetParent;
  atk->get_n_children = GetNChildren;
  atk->ref_child = RefChild;
  atk->get_index_in_parent = GetIndexInParent;
  atk->ref_state_set = RefStateSet;
  atk->ref_relation_set = RefRelationSet;
}

GType BaseNodeType() {
  // A static, because GLib takes a type name only once in a process.
  static const GType type = RegisterType(ATK_TYPE_OBJECT, "VorrelNode", sizeof(VorrelNodeClass), NodeClassInit,
                                         sizeof(VorrelNode), NodeInit);
  return type;
}

struct InterfaceEntry {
  unsigned bit;  // 0: every node
  GType (*type)();
  GInterfaceInitFunc init;
};

// The window interface needs no functions: it gives the object its activate and deactivate signals
// and makes ATK_IS_WINDOW true.
const InterfaceEntry kInterfaceTable[] = {
    {0, atk_component_get_type, InitComponent},
    {0, atk_action_get_type, InitAction},
    {kTextInterface, atk_text_get_type, InitText},
    {kEditableTextInterface, atk_editable_text_get_type, InitEditableText},
    {kTableInterface, atk_table_get_type, InitTable},
    {kTableCellInterface, atk_table_cell_get_type, InitTableCell},
    {kSelectionInterface, atk_selection_get_type, InitSelection},
    {kWindowInterface, atk_window_get_type, nullptr},
};

// One type per set of interfaces, registered when first needed; GLib's
// types live as long as the process, so they are kept across modules.
GType NodeType(unsigned interfaces) {
  static GType types[kInterfaceMasks] = {};
  // The set of bits is the index, and 0 means not registered yet. Text with editable text is 1 | 2
  // = 3 and becomes "VorrelNode03"; a window is 32, "VorrelNode20" in hexadecimal.
  GType& type = types[interfaces % kInterfaceMasks];
  if (type) return type;
  char name[32];
  std::snprintf(name, sizeof name, "VorrelNode%02x", interfaces % kInterfaceMasks);
  type = RegisterType(BaseNodeType(), name, sizeof(VorrelNodeClass), nullptr, sizeof(VorrelNode));
  // Interfaces are added before the type is returned, and so before g_object_new creates its
  // class, after which GLib would not take them.
  for (const InterfaceEntry& entry : kInterfaceTable) {
    if (entry.bit && !(interfaces & entry.bit)) continue;
    GInterfaceInfo implementation{entry.init, nullptr, nullptr};
    g_type_add_interface_static(type, entry.type(), &implementation);
  }
  return type;
}

}  // namespace

// The record holds a reference to each header object in the two lists and gives it back here.
NodeRecord::~NodeRecord() {
  for (AtkObject* header : columnHeaders) g_object_unref(header);
  for (AtkObject* header : rowHeaders) g_object_unref(header);
}

// Never returns null: a node the host does not know gets the plain type and no tree, so it is
// defunct from the start. The caller owns the reference that g_object_new made.
AtkObject* NewNodeObject(Tree& tree, NodeId node) {
  NodeInfo info;
  bool alive = tree.host().Describe(node, info);
  auto* object = ATK_OBJECT(g_object_new(NodeType(alive ? InterfacesOf(info) : 0), nullptr));
  NodeRecord& record = RecordOf(object);
  record.tree = alive ? &tree : nullptr;
  record.node = node;
  record.role = alive ? AtkRoleOf(info) : ATK_ROLE_INVALID;
  // What the node is now counts as told, so the first report after this signals only what has
  // changed since.
  record.states = info.states;
  record.name = std::move(info.name);
  record.description = std::move(info.description);
  record.text = std::move(info.text);
  record.caret = info.caret;
  record.selectionStart = info.selectionStart;
  record.selectionEnd = info.selectionEnd;
  return object;
}

// True for the subtypes too. RecordOf makes no such test and must only be given objects for which
// this holds.
bool IsNodeObject(AtkObject* object) { return G_TYPE_CHECK_INSTANCE_TYPE(object, BaseNodeType()); }

NodeRecord& RecordOf(AtkObject* object) { return *AsNode(object)->record; }

// False without a tree, leaving info untouched; callers rely on true to mean that the record's
// tree is not null.
bool DescribeNode(AtkObject* object, NodeInfo& info) {
  NodeRecord& record = RecordOf(object);
  return record.tree && record.tree->host().Describe(record.node, info);
}

Host* HostOf(AtkObject* object) {
  NodeRecord& record = RecordOf(object);
  return record.tree ? &record.tree->host() : nullptr;
}

}  // namespace win::access::atk
