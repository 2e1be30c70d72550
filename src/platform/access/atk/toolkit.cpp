#include "platform/access/atk/toolkit.h"

namespace win::access::atk {

namespace {

AtkObject* toolkitRoot = nullptr;

AtkObject* GetRoot() { return toolkitRoot; }
const gchar* GetToolkitName() { return "Vorrel"; }
const gchar* GetToolkitVersion() { return VORREL_VERSION; }

void NameProgram() {
  g_set_prgname("vorrel");
  g_set_application_name("Vorrel");
  auto* util = static_cast<AtkUtilClass*>(g_type_class_ref(ATK_TYPE_UTIL));
  util->get_root = GetRoot;
  util->get_toolkit_name = GetToolkitName;
  util->get_toolkit_version = GetToolkitVersion;
}

}  // namespace

void UseToolkitRoot(AtkObject* root) {
  static bool named = false;
  if (!named) NameProgram();
  named = true;
  toolkitRoot = root;
}

}  // namespace win::access::atk
