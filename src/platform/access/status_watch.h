// Inside the layer: the desktop's accessibility switch. The session bus's
// org.a11y.Bus service (at-spi2-core's bus launcher) says in its
// org.a11y.Status properties whether accessibility or a screen reader is
// on, and announces each change. The watch asks once, without starting
// the service when it is not running, then listens for the service
// appearing and for changes. Everything is asynchronous: the replies come
// through the descriptor watch, so starting costs no round trip.
#pragma once

#include <cstdint>

#include "platform/access/access_module.h"
#include "platform/access/dbus_library.h"

namespace win::access {

class StatusWatch {
 public:
  StatusWatch() = default;
  StatusWatch(const StatusWatch&) = delete;
  StatusWatch& operator=(const StatusWatch&) = delete;
  ~StatusWatch();

  // Connects to the session bus, if there is one, and arms the descriptor
  // watch. False when there is nothing to watch.
  bool Start();
  // Reads what the bus sent. True once the desktop's accessibility is on.
  bool Serve();
  // Closes the connection (the module has taken over, or the layer ends).
  void Stop();
  bool Watching() const { return connection_ != nullptr; }

 private:
  void Call(const char* destination, const char* path, const char* interface, const char* method,
            const char* argument, std::uint32_t& serial);
  bool Read(DBusMessage* message);
  bool StatusSaysOn(DBusMessageIter& properties) const;
  void ArmWatch();

  const DbusLibrary* dbus_ = nullptr;
  DBusConnection* connection_ = nullptr;
  std::uint32_t ownerCall_ = 0;   // serial of NameHasOwner
  std::uint32_t statusCall_ = 0;  // serial of GetAll
};

}  // namespace win::access
