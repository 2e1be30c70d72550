// AtkAction: the node's actions by name; running one is queued (see
// ActionQueue).
#include "platform/access/atk/action_queue.h"
#include "platform/access/atk/interfaces.h"
#include "platform/access/atk/node_object.h"
#include "platform/access/atk/object_types.h"
#include "platform/access/atk/tree.h"

namespace win::access::atk {

namespace {

// Valid indexes run from 0 to one below the count: with two actions, 0 and 1 pass while 2 and -1
// fail.
bool InRange(const NodeInfo& info, gint index) {
  return index >= 0 && static_cast<std::size_t>(index) < info.actions.size();
}

// A node that can no longer be described has no actions, so a client gets 0 and not an error.
gint GetNActions(AtkAction* action) {
  NodeInfo info;
  return DescribeNode(ATK_OBJECT(action), info) ? static_cast<gint>(info.actions.size()) : 0;
}

// TRUE means only that the action was queued: it runs later from the idle source, and what the
// host then answers is dropped. The index is checked against the actions as they are now, not as
// they will be when it runs.
gboolean DoAction(AtkAction* action, gint index) {
  AtkObject* object = ATK_OBJECT(action);
  NodeInfo info;
  if (!DescribeNode(object, info) || !InRange(info, index)) return FALSE;
  NodeRecord& record = RecordOf(object);
  record.tree->actions().Queue(record.node, index);
  return TRUE;
}

const gchar* GetName(AtkAction* action, gint index) {
  AtkObject* object = ATK_OBJECT(action);
  NodeInfo info;
  if (!DescribeNode(object, info) || !InRange(info, index)) return nullptr;
  // The description is a local that dies on return, so the string moves into the node's record,
  // where the returned pointer can outlive this call.
  return Keep(RecordOf(object).actionNameOut, std::move(info.actions[index]));
}

// The key binding belongs to the first action, the one a click does.
const gchar* GetKeybinding(AtkAction* action, gint index) {
  AtkObject* object = ATK_OBJECT(action);
  NodeInfo info;
  if (!DescribeNode(object, info) || index != 0 || info.keyBinding.empty()) return nullptr;
  return Keep(RecordOf(object).keyBindingOut, std::move(info.keyBinding));
}

}  // namespace

void InitAction(gpointer iface, gpointer) {
  auto* action = static_cast<AtkActionIface*>(iface);
  action->get_n_actions = GetNActions;
  action->do_action = DoAction;
  action->get_name = GetName;
  action->get_keybinding = GetKeybinding;
}

}  // namespace win::access::atk
