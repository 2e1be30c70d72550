/*
 * Connects privately to the session bus and learns without blocking on replies whether
 * accessibility is switched on. Start subscribes to two signals and asks whether the status
 * service has an owner; if it has, or gains one later, Read requests its properties. Serve drains
 * the incoming messages, passes each to Read, and arms the descriptor watch again for the next
 * round. Replies are matched to questions by the serials that Call stores.
 */
#include "platform/access/status_watch.h"

#include <poll.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/access/descriptor_watch.h"

namespace win::access {

namespace {

constexpr const char* kBusService = "org.a11y.Bus";
constexpr const char* kBusPath = "/org/a11y/bus";
constexpr const char* kStatusInterface = "org.a11y.Status";
constexpr const char* kPropertiesInterface = "org.freedesktop.DBus.Properties";

// The session bus's address: the environment's, else the user's bus
// socket where a session manager put one. libdbus's own fallback would
// start a bus through X, which the game must not do.
std::string SessionBusAddress() {
  // A variable that is set but empty counts as unset, and the runtime folder is tried instead.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime || !*runtime) return {};
  const std::string socket = std::string(runtime) + "/bus";
  struct stat info;
  if (stat(socket.c_str(), &info) != 0 || !S_ISSOCK(info.st_mode)) return {};
  return "unix:path=" + socket;
}

}  // namespace

StatusWatch::~StatusWatch() { Stop(); }

bool StatusWatch::Start() {
  const std::string address = SessionBusAddress();
  if (address.empty()) return false;
  dbus_ = LoadDbusLibrary();
  if (!dbus_) return false;
  DBusError error;
  dbus_->errorInit(&error);
  connection_ = dbus_->openPrivate(address.c_str(), &error);
  // Stop clears connection_, so the single test after the error is freed covers both a failed open
  // and a failed registration.
  if (connection_ && !dbus_->busRegister(connection_, &error)) Stop();
  dbus_->errorFree(&error);
  if (!connection_) return false;
  // libdbus ends the process by default when a registered bus connection drops; losing the bus
  // must only end the watch.
  dbus_->setExitOnDisconnect(connection_, FALSE);
  // Without a reply asked for, adding a match does not wait.
  dbus_->addMatch(connection_,
                  "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop.DBus',"
                  "member='NameOwnerChanged',arg0='org.a11y.Bus'",
                  nullptr);
  dbus_->addMatch(connection_,
                  "type='signal',interface='org.freedesktop.DBus.Properties',member='PropertiesChanged',"
                  "path='/org/a11y/bus',arg0='org.a11y.Status'",
                  nullptr);
  // Asked after the matches are added, so a service that appears around this moment is caught by
  // the signal if the reply still says no.
  Call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner", kBusService,
       ownerCall_);
  ArmWatch();
  return true;
}

// A private connection must be closed before its last reference is released. Clearing the pointer
// makes a second call harmless, as when the destructor follows an earlier Stop.
void StatusWatch::Stop() {
  if (!connection_) return;
  dbus_->close(connection_);
  dbus_->unref(connection_);
  connection_ = nullptr;
}

void StatusWatch::ArmWatch() {
  int fd = -1;
  if (!dbus_->unixFd(connection_, &fd)) {
    Stop();
    return;
  }
  ArmDescriptorWatch({Host::Descriptor{fd, POLLIN, 0}}, -1);
}

void StatusWatch::Call(const char* destination, const char* path, const char* interface, const char* method,
                       const char* argument, std::uint32_t& serial) {
  DBusMessage* call = dbus_->newMethodCall(destination, path, interface, method);
  if (!call) return;
  // Asking must not start the service: a desktop without it has
  // accessibility off.
  dbus_->setAutoStart(call, FALSE);
  // libdbus takes the address of the string pointer, not the string itself.
  dbus_->appendArgs(call, DBUS_TYPE_STRING, &argument, DBUS_TYPE_INVALID);
  dbus_->send(connection_, call, &serial);
  dbus_->messageUnref(call);
  // Pushes the message out now, since the descriptor watch waits only for input.
  dbus_->flush(connection_);
}

bool StatusWatch::Serve() {
  if (!connection_) return false;
  // A timeout of 0 takes what has already arrived and returns at once.
  if (!dbus_->readWrite(connection_, 0)) {  // the bus went away
    Stop();
    return false;
  }
  bool on = false;
  // The queue is emptied completely, because messages already read into libdbus no longer make the
  // descriptor readable.
  while (DBusMessage* message = dbus_->popMessage(connection_)) {
    // Read comes first in the expression so that it runs for every message, even after one has
    // said yes; it may have to send the next question.
    on = Read(message) || on;
    dbus_->messageUnref(message);
  }
  if (connection_) ArmWatch();
  return on;
}

// A dictionary of properties says accessibility is on when either switch
// is true.
bool StatusWatch::StatusSaysOn(DBusMessageIter& properties) const {
  // Expects an array of name and variant pairs, and skips entries of another shape. IsEnabled
  // false with ScreenReaderEnabled true gives true.
  if (dbus_->iterArgType(&properties) != DBUS_TYPE_ARRAY) return false;
  DBusMessageIter entries;
  dbus_->iterRecurse(&properties, &entries);
  for (; dbus_->iterArgType(&entries) == DBUS_TYPE_DICT_ENTRY; dbus_->iterNext(&entries)) {
    DBusMessageIter entry;
    dbus_->iterRecurse(&entries, &entry);
    if (dbus_->iterArgType(&entry) != DBUS_TYPE_STRING) continue;
    const char* name = nullptr;
    dbus_->iterBasic(&entry, &name);
    if (!dbus_->iterNext(&entry) || dbus_->iterArgType(&entry) != DBUS_TYPE_VARIANT) continue;
    DBusMessageIter value;
    dbus_->iterRecurse(&entry, &value);
    if (dbus_->iterArgType(&value) != DBUS_TYPE_BOOLEAN) continue;
    dbus_bool_t flag = FALSE;
    dbus_->iterBasic(&value, &flag);
    const bool aSwitch = std::strcmp(name, "IsEnabled") == 0 || std::strcmp(name, "ScreenReaderEnabled") == 0;
    if (aSwitch && flag) return true;
  }
  return false;
}

bool StatusWatch::Read(DBusMessage* message) {
  DBusMessageIter args;
  const bool hasArgs = dbus_->iterInit(message, &args);
  const int type = dbus_->messageType(message);
  if (type == DBUS_MESSAGE_TYPE_METHOD_RETURN && hasArgs) {
    const std::uint32_t serial = dbus_->replySerial(message);
    if (serial == ownerCall_ && dbus_->iterArgType(&args) == DBUS_TYPE_BOOLEAN) {
      dbus_bool_t owned = FALSE;
      dbus_->iterBasic(&args, &owned);
      // The properties are requested only from a service that is running; otherwise the
      // NameOwnerChanged signal triggers the request later.
      if (owned) Call(kBusService, kBusPath, kPropertiesInterface, "GetAll", kStatusInterface, statusCall_);
      return false;
    }
    // A reply to an older GetAll no longer matches, as each new request overwrites the serial.
    return serial == statusCall_ && StatusSaysOn(args);
  }
  if (!hasArgs) return false;
  if (dbus_->isSignal(message, "org.freedesktop.DBus", "NameOwnerChanged")) {
    // arg0 is the service (the match rule), then the old and the new owner.
    const char* newOwner = nullptr;
    // Two steps lead from the service's name past the old owner to the new one. An empty new owner
    // means that the service has left, so nothing is asked.
    if (dbus_->iterNext(&args) && dbus_->iterNext(&args) && dbus_->iterArgType(&args) == DBUS_TYPE_STRING) {
      dbus_->iterBasic(&args, &newOwner);
      if (newOwner && *newOwner) Call(kBusService, kBusPath, kPropertiesInterface, "GetAll", kStatusInterface, statusCall_);
    }
    return false;
  }
  if (dbus_->isSignal(message, kPropertiesInterface, "PropertiesChanged")) {
    // The interface's name, then the changed properties.
    return dbus_->iterNext(&args) && StatusSaysOn(args);
  }
  return false;
}

}  // namespace win::access
