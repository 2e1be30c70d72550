// Runs GLib's default main context (where the bridge keeps its bus
// connection) from the game's loop: the context's descriptors and timeout
// become the host's watch, and each time the watch fires the ready
// sources are dispatched on the loop's thread. Nothing polls.
#pragma once

#include "platform/access/atk/atk_headers.h"

#include <vector>


namespace win::access::atk {

class MainContextPump {
 public:
  explicit MainContextPump(Host& host);
  ~MainContextPump();
  MainContextPump(const MainContextPump&) = delete;
  MainContextPump& operator=(const MainContextPump&) = delete;

  // Hands what the context waits for to the host. Called after anything
  // that may have queued work on the context, so it goes out promptly.
  void Arm();
  void Dispatch();

 private:
  Host& host_;
  GMainContext* context_;
  gint priority_ = 0;
  std::vector<GPollFD> fds_;
  // The watch that is armed and has not fired; none while timeout is kNone.
  static constexpr int kNone = -2;
  std::vector<Host::Descriptor> armed_;
  int armedTimeout_ = kNone;
};

}  // namespace win::access::atk
