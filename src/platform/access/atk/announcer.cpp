#include "platform/access/atk/announcer.h"

#include "platform/access/atk/app_root.h"
#include "platform/access/atk/object_types.h"
#include "platform/access/atk/tree.h"

namespace win::access::atk {

namespace {

struct VorrelAnnouncement {
  AtkObject object;
  Tree* tree;  // null once the module has ended
  bool showing;
};
struct VorrelAnnouncementClass {
  AtkObjectClass parentClass;
};

VorrelAnnouncement* AsAnnouncement(AtkObject* object) { return reinterpret_cast<VorrelAnnouncement*>(object); }

AtkObject* GetParent(AtkObject* object) {
  Tree* tree = AsAnnouncement(object)->tree;
  return tree ? tree->Root() : nullptr;
}

gint GetIndexInParent(AtkObject* object) {
  Tree* tree = AsAnnouncement(object)->tree;
  return tree ? static_cast<gint>(tree->ChildrenOf(0).size()) : -1;
}

AtkStateSet* RefStateSet(AtkObject* object) {
  AtkStateSet* set = atk_state_set_new();
  VorrelAnnouncement* announcement = AsAnnouncement(object);
  if (!announcement->tree) {
    atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
    return set;
  }
  atk_state_set_add_state(set, ATK_STATE_ENABLED);
  if (announcement->showing) {
    atk_state_set_add_state(set, ATK_STATE_VISIBLE);
    atk_state_set_add_state(set, ATK_STATE_SHOWING);
  }
  return set;
}

void ClassInit(gpointer klass, gpointer) {
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_parent = GetParent;
  atk->get_index_in_parent = GetIndexInParent;
  atk->ref_state_set = RefStateSet;
}

GType AnnouncementType() {
  static const GType type = RegisterType(ATK_TYPE_OBJECT, "VorrelAnnouncement", sizeof(VorrelAnnouncementClass),
                                         ClassInit, sizeof(VorrelAnnouncement));
  return type;
}

void SetShowing(AtkObject* object, bool showing) {
  AsAnnouncement(object)->showing = showing;
  atk_object_notify_state_change(object, ATK_STATE_SHOWING, showing);
}

}  // namespace

Announcer::Announcer(Tree& tree) : tree_(tree) {}

Announcer::~Announcer() {
  if (!object_) return;
  SetAnnouncementChild(tree_.Root(), nullptr);
  AsAnnouncement(object_)->tree = nullptr;
  g_object_unref(object_);
}

void Announcer::Announce(const std::string& utf8) {
  if (!object_) {
    object_ = ATK_OBJECT(g_object_new(AnnouncementType(), nullptr));
    AsAnnouncement(object_)->tree = &tree_;
    atk_object_set_role(object_, ATK_ROLE_NOTIFICATION);
    SetAnnouncementChild(tree_.Root(), object_);
    g_signal_emit_by_name(tree_.Root(), "children-changed::add", static_cast<guint>(GetIndexInParent(object_)),
                          object_);
  }
  if (AsAnnouncement(object_)->showing) SetShowing(object_, false);
  atk_object_set_name(object_, utf8.c_str());
  SetShowing(object_, true);
}

}  // namespace win::access::atk
