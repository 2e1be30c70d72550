/*
 * Fills a table of function pointers from libdbus with dlopen and dlsym, so the program has no
 * link-time need of the library. The first call to LoadDbusLibrary opens it and looks up the names
 * one after another; later calls return the same cached answer. A caller gets either a complete
 * table or nullptr, never a partly filled one.
 */
#include "platform/access/dbus_library.h"

#include <dlfcn.h>

namespace win::access {

namespace {

// Function is deduced from the field passed in, so the cast takes its signature from the libdbus
// header.
template <typename Function>
bool Take(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

// The && chain stops at the first name not found and leaves the later fields null.
bool TakeAll(void* library, DbusLibrary& d) {
  return Take(library, "dbus_error_init", d.errorInit) && Take(library, "dbus_error_free", d.errorFree) &&
         Take(library, "dbus_connection_open_private", d.openPrivate) &&
         Take(library, "dbus_bus_register", d.busRegister) &&
         Take(library, "dbus_connection_set_exit_on_disconnect", d.setExitOnDisconnect) &&
         Take(library, "dbus_connection_close", d.close) && Take(library, "dbus_connection_unref", d.unref) &&
         Take(library, "dbus_bus_add_match", d.addMatch) &&
         Take(library, "dbus_connection_get_unix_fd", d.unixFd) && Take(library, "dbus_connection_send", d.send) &&
         Take(library, "dbus_connection_flush", d.flush) &&
         Take(library, "dbus_connection_read_write", d.readWrite) &&
         Take(library, "dbus_connection_pop_message", d.popMessage) &&
         Take(library, "dbus_message_new_method_call", d.newMethodCall) &&
         Take(library, "dbus_message_set_auto_start", d.setAutoStart) &&
         Take(library, "dbus_message_append_args", d.appendArgs) &&
         Take(library, "dbus_message_unref", d.messageUnref) &&
         Take(library, "dbus_message_get_type", d.messageType) &&
         Take(library, "dbus_message_get_reply_serial", d.replySerial) &&
         Take(library, "dbus_message_is_signal", d.isSignal) && Take(library, "dbus_message_iter_init", d.iterInit) &&
         Take(library, "dbus_message_iter_get_arg_type", d.iterArgType) &&
         Take(library, "dbus_message_iter_next", d.iterNext) &&
         Take(library, "dbus_message_iter_recurse", d.iterRecurse) &&
         Take(library, "dbus_message_iter_get_basic", d.iterBasic);
}

}  // namespace

// A failure is cached too: after one nullptr, no later call tries again.
const DbusLibrary* LoadDbusLibrary() {
  // Loaded once per process and never unloaded: the library keeps global
  // state of its own.
  static const DbusLibrary* const loaded = []() -> const DbusLibrary* {
    void* library = dlopen("libdbus-1.so.3", RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) return nullptr;
    static DbusLibrary d;
    // The table is static, so the returned pointer stays valid after the lambda ends.
    return TakeAll(library, d) ? &d : nullptr;
  }();
  return loaded;
}

}  // namespace win::access
