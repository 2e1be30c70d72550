/*
 * Gives a spoken message a place in the ATK tree. The first announcement builds a status bar and a
 * notification, links them and hangs them under the application object; later ones only rename the
 * notification and switch its showing state. The class functions answer ATK from the fields the
 * two objects carry. Clients may hold references longer than the Announcer lives, so its end
 * clears the tree pointer in both, and they then answer as defunct.
 */
#include "platform/access/atk/announcer.h"

#include "platform/access/atk/app_root.h"
#include "platform/access/atk/object_types.h"
#include "platform/access/atk/tree.h"

namespace win::access::atk {

namespace {

// Both the status bar and its notification. The status bar has the
// notification as child; the notification has the status bar as parent.
struct VorrelAnnouncement {
  // Must stay the first member: GObject and the cast in AsAnnouncement treat a pointer to the
  // whole as a pointer to this.
  AtkObject object;
  Tree* tree;  // null once the module has ended
  // Neither link holds a reference. The Announcer owns both objects, and the links are followed
  // only while tree is set.
  AtkObject* child;
  AtkObject* parent;
  bool showing;
};
struct VorrelAnnouncementClass {
  AtkObjectClass parentClass;
};

VorrelAnnouncement* AsAnnouncement(AtkObject* object) { return reinterpret_cast<VorrelAnnouncement*>(object); }

// The status bar has no parent link, so its parent is the application object.
AtkObject* GetParent(AtkObject* object) {
  VorrelAnnouncement* part = AsAnnouncement(object);
  if (!part->tree) return nullptr;
  return part->parent ? part->parent : part->tree->Root();
}

// The status bar comes after the windows: with three of them at 0 to 2 it is at 3, and its index
// moves as windows come and go.
gint GetIndexInParent(AtkObject* object) {
  VorrelAnnouncement* part = AsAnnouncement(object);
  if (!part->tree) return -1;
  return part->parent ? 0 : static_cast<gint>(part->tree->ChildrenOf(0).size());
}

gint GetNChildren(AtkObject* object) {
  VorrelAnnouncement* part = AsAnnouncement(object);
  return part->tree && part->child ? 1 : 0;
}

// The caller owns the returned reference and must release it.
AtkObject* RefChild(AtkObject* object, gint index) {
  VorrelAnnouncement* part = AsAnnouncement(object);
  return index == 0 && part->tree && part->child ? ATK_OBJECT(g_object_ref(part->child)) : nullptr;
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  VorrelAnnouncement* part = AsAnnouncement(object);
  if (!part->tree) {
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
  }
  atk_state_set_add_state(set, ATK_STATE_ENABLED);
  if (part->showing) {
    atk_state_set_add_state(set, ATK_STATE_VISIBLE);
    atk_state_set_add_state(set, ATK_STATE_SHOWING);
  }
  return set;
}

void ClassInit(gpointer klass, gpointer) {
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_parent = GetParent;
  atk->get_index_in_parent = GetIndexInParent;
  atk->get_n_children = GetNChildren;
  atk->ref_child = RefChild;
  atk->ref_state_set = RefStateSet;
}

GType AnnouncementType() {
  static const GType type = RegisterType(ATK_TYPE_OBJECT, "VorrelAnnouncement", sizeof(VorrelAnnouncementClass),
                                         ClassInit, sizeof(VorrelAnnouncement));
  return type;
}

// GObject zero-fills a new instance, so both links start null and showing starts false. The caller
// owns the one reference.
AtkObject* NewPart(Tree& tree, AtkRole role) {
  auto* object = ATK_OBJECT(g_object_new(AnnouncementType(), nullptr));
  AsAnnouncement(object)->tree = &tree;
  atk_object_set_role(object, role);
  return object;
}

// The field is set before the signal, so a listener that asks for the states while handling it
// already sees the new value.
void SetShowing(AtkObject* object, bool showing) {
  AsAnnouncement(object)->showing = showing;
  atk_object_notify_state_change(object, ATK_STATE_SHOWING, showing);
}

}  // namespace

Announcer::Announcer(Tree& tree) : tree_(tree) {}

// The root must still exist here, as it has to drop its own reference first. Clearing the tree
// pointers comes before the unrefs, after which either object may be freed.
Announcer::~Announcer() {
  if (!holder_) return;
  SetAnnouncementChild(tree_.Root(), nullptr);
  AsAnnouncement(holder_)->tree = nullptr;
  AsAnnouncement(message_)->tree = nullptr;
  g_object_unref(message_);
  g_object_unref(holder_);
}

void Announcer::Announce(const std::string& utf8) {
  if (!holder_) {
    holder_ = NewPart(tree_, ATK_ROLE_STATUSBAR);
    message_ = NewPart(tree_, ATK_ROLE_NOTIFICATION);
    AsAnnouncement(holder_)->child = message_;
    AsAnnouncement(message_)->parent = holder_;
    // Attached before the signal goes out, so a client that counts the children in answer finds
    // the status bar among them.
    SetAnnouncementChild(tree_.Root(), holder_);
    g_signal_emit_by_name(tree_.Root(), "children-changed::add", static_cast<guint>(GetIndexInParent(holder_)),
                          holder_);
  }
  // A notification still showing from the last message is hidden first, so each message, even a
  // repeated one, brings a fresh change to showing. The name is set in between, ready when that
  // change is heard.
  if (AsAnnouncement(message_)->showing) SetShowing(message_, false);
  atk_object_set_name(message_, utf8.c_str());
  SetShowing(message_, true);
}

}  // namespace win::access::atk
