// Inside the layer: the few calls of libdbus that watching the desktop's
// accessibility switch needs, taken from the library at run time. SDL has
// it loaded already wherever there is a session bus, so this costs no
// library of its own; where it is missing the switch is simply not
// watched.
#pragma once

#include <dbus/dbus.h>

namespace win::access {

struct DbusLibrary {
  decltype(&dbus_error_init) errorInit;
  decltype(&dbus_error_free) errorFree;
  decltype(&dbus_connection_open_private) openPrivate;
  decltype(&dbus_bus_register) busRegister;
  decltype(&dbus_connection_set_exit_on_disconnect) setExitOnDisconnect;
  decltype(&dbus_connection_close) close;
  decltype(&dbus_connection_unref) unref;
  decltype(&dbus_bus_add_match) addMatch;
  decltype(&dbus_connection_get_unix_fd) unixFd;
  decltype(&dbus_connection_send) send;
  decltype(&dbus_connection_flush) flush;
  decltype(&dbus_connection_read_write) readWrite;
  decltype(&dbus_connection_pop_message) popMessage;
  decltype(&dbus_message_new_method_call) newMethodCall;
  decltype(&dbus_message_set_auto_start) setAutoStart;
  decltype(&dbus_message_append_args) appendArgs;
  decltype(&dbus_message_unref) messageUnref;
  decltype(&dbus_message_get_type) messageType;
  decltype(&dbus_message_get_reply_serial) replySerial;
  decltype(&dbus_message_is_signal) isSignal;
  decltype(&dbus_message_iter_init) iterInit;
  decltype(&dbus_message_iter_get_arg_type) iterArgType;
  decltype(&dbus_message_iter_next) iterNext;
  decltype(&dbus_message_iter_recurse) iterRecurse;
  decltype(&dbus_message_iter_get_basic) iterBasic;
};

// nullptr when libdbus cannot be loaded.
const DbusLibrary* LoadDbusLibrary();

}  // namespace win::access
