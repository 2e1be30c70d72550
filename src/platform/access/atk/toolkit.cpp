#include "platform/access/atk/toolkit.h"

#include <map>

namespace win::access::atk {

namespace {

AtkObject* toolkitRoot = nullptr;

// The bridge listens to keys here, as to a toolkit's, to hand each to the
// screen reader before the program sees it.
struct KeyListener {
  AtkKeySnoopFunc listen;
  gpointer data;
};
std::map<guint, KeyListener> keyListeners;
guint lastKeyListener = 0;

guint AddKeyEventListener(AtkKeySnoopFunc listen, gpointer data) {
  keyListeners[++lastKeyListener] = KeyListener{listen, data};
  return lastKeyListener;
}

void RemoveKeyEventListener(guint id) { keyListeners.erase(id); }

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
  util->add_key_event_listener = AddKeyEventListener;
  util->remove_key_event_listener = RemoveKeyEventListener;
}

}  // namespace

void UseToolkitRoot(AtkObject* root) {
  static bool named = false;
  if (!named) NameProgram();
  named = true;
  toolkitRoot = root;
}

bool TellKeyListeners(const Key& key) {
  AtkKeyEventStruct event{};
  event.type = key.pressed ? ATK_KEY_EVENT_PRESS : ATK_KEY_EVENT_RELEASE;
  event.state = key.modifiers;
  event.keyval = key.keysym;
  event.length = static_cast<gint>(key.text.size());
  event.string = const_cast<gchar*>(key.text.c_str());
  event.keycode = key.keycode;
  event.timestamp = key.time;
  // A listener waits for the reader's answer in a loop of its own, where
  // listeners may come and go.
  const std::map<guint, KeyListener> listeners = keyListeners;
  bool taken = false;
  for (const auto& [id, listener] : listeners) {
    if (keyListeners.count(id) && listener.listen(&event, listener.data)) taken = true;
  }
  return taken;
}

}  // namespace win::access::atk
