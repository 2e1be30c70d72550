/*
 * Presents the whole program to ATK as one application object, whose children are the top-level
 * windows followed by the announcement status bar, if there is one. Counting and fetching children
 * both ask the Tree for the current windows and store that list in the root's record. The Tree is
 * only borrowed and may end before the last client lets go of this object, so
 * ForgetApplicationTree cuts the link and leaves it childless.
 */
#include "platform/access/atk/app_root.h"

#include "platform/access/atk/object_types.h"
#include "platform/access/atk/tree.h"

namespace win::access::atk {

namespace {

struct VorrelApplication {
  AtkObject object;
  Tree* tree;
  // A reference held by this object, null until the first announcement; replaced by
  // SetAnnouncementChild and released in Finalize.
  AtkObject* announcement;
};
struct VorrelApplicationClass {
  AtkObjectClass parentClass;
};

// Filled in by ClassInit, so that Finalize can pass on to the parent class.
gpointer applicationParentClass = nullptr;

VorrelApplication* AsApplication(AtkObject* object) { return reinterpret_cast<VorrelApplication*>(object); }

const gchar* GetName(AtkObject*) { return "Vorrel"; }
AtkRole GetRole(AtkObject*) { return ATK_ROLE_APPLICATION; }
AtkObject* GetParent(AtkObject*) { return nullptr; }

gint GetNChildren(AtkObject* object) {
  VorrelApplication* app = AsApplication(object);
  if (!app->tree) return 0;
  NodeRecord& record = app->tree->RootRecord();
  record.children = app->tree->ChildrenOf(0);
  record.childrenSeen = true;
  return static_cast<gint>(record.children.size()) + (app->announcement ? 1 : 0);
}

// With two windows and an announcement, 0 and 1 give the windows, 2 the announcement and 3 null,
// which matches the count of 3 from GetNChildren.
AtkObject* RefChild(AtkObject* object, gint index) {
  VorrelApplication* app = AsApplication(object);
  if (!app->tree || index < 0) return nullptr;
  NodeRecord& record = app->tree->RootRecord();
  record.children = app->tree->ChildrenOf(0);
  record.childrenSeen = true;
  auto roots = static_cast<gint>(record.children.size());
  if (index == roots && app->announcement) return ATK_OBJECT(g_object_ref(app->announcement));
  if (index >= roots) return nullptr;
  AtkObject* child = app->tree->ObjectFor(record.children[index]);
  NodeRecord& childRecord = RecordOf(child);
  // The child's place is noted as it is handed out; node 0 as parent stands for the application.
  childRecord.parent = 0;
  childRecord.indexInParent = index;
  return ATK_OBJECT(g_object_ref(child));
}

AtkStateSet* RefStateSet(AtkObject*) { return atk_state_set_new(); }

void Finalize(GObject* object) {
  VorrelApplication* app = AsApplication(ATK_OBJECT(object));
  if (app->announcement) g_object_unref(app->announcement);
  // Comes last, since the parent class's finalize ends the object's use.
  G_OBJECT_CLASS(applicationParentClass)->finalize(object);
}

void ClassInit(gpointer klass, gpointer) {
  applicationParentClass = g_type_class_peek_parent(klass);
  G_OBJECT_CLASS(klass)->finalize = Finalize;
  AtkObjectClass* atk = ATK_OBJECT_CLASS(klass);
  atk->get_name = GetName;
  atk->get_role = GetRole;
  atk->get_parent = GetParent;
  atk->get_n_children = GetNChildren;
  atk->ref_child = RefChild;
  atk->ref_state_set = RefStateSet;
}

GType ApplicationType() {
  static const GType type = RegisterType(ATK_TYPE_OBJECT, "VorrelApplication", sizeof(VorrelApplicationClass),
                                         ClassInit, sizeof(VorrelApplication));
  return type;
}

}  // namespace

AtkObject* NewApplicationObject(Tree& tree) {
  auto* object = ATK_OBJECT(g_object_new(ApplicationType(), nullptr));
  AsApplication(object)->tree = &tree;
  return object;
}

// Must be called before the Tree goes away, as the functions above follow the pointer whenever it
// is set.
void ForgetApplicationTree(AtkObject* root) { AsApplication(root)->tree = nullptr; }

// The old reference is dropped before the new one is taken, so the caller must hold its own
// reference to what it passes. No signal is sent from here; the Announcer emits it when adding.
void SetAnnouncementChild(AtkObject* root, AtkObject* announcement) {
  VorrelApplication* app = AsApplication(root);
  if (app->announcement) g_object_unref(app->announcement);
  app->announcement = announcement ? ATK_OBJECT(g_object_ref(announcement)) : nullptr;
}

}  // namespace win::access::atk
