/*
 * Splits one turn of GLib's main loop around the host's own wait. Arm prepares and queries the
 * context and gives the host its descriptors and timeout; Dispatch takes what became ready through
 * check and dispatch, then arms again. Both halves share the priority and descriptor list of the
 * last query.
 */
#include "platform/access/atk/main_context_pump.h"

#include <algorithm>

namespace win::access::atk {

namespace {

bool SameDescriptors(const std::vector<Host::Descriptor>& a, const std::vector<Host::Descriptor>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Host::Descriptor& x, const Host::Descriptor& y) {
    return x.fd == y.fd && x.events == y.events;
  });
}

}  // namespace

MainContextPump::MainContextPump(Host& host) : host_(host), context_(g_main_context_default()) {
  // GLib wants the context owned by the thread that prepares, queries, checks and dispatches it.
  g_main_context_acquire(context_);
}

MainContextPump::~MainContextPump() {
  host_.WatchDescriptors({}, -1);
  g_main_context_release(context_);
}

void MainContextPump::Arm() {
  g_main_context_prepare(context_, &priority_);
  gint timeout = -1;
  gint count = 0;
  // The query returns how many descriptors it needs, even beyond the room given: with room for 0
  // and 3 needed, the list grows to 3 and is queried again.
  while ((count = g_main_context_query(context_, priority_, &timeout, fds_.data(), static_cast<gint>(fds_.size()))) >
         static_cast<gint>(fds_.size())) {
    fds_.resize(static_cast<std::size_t>(count));
  }
  fds_.resize(static_cast<std::size_t>(count));
  std::vector<Host::Descriptor> watch;
  for (const GPollFD& fd : fds_) watch.push_back(Host::Descriptor{fd.fd, static_cast<short>(fd.events), 0});
  // The same descriptors with no deadline are being watched already.
  if (timeout < 0 && armedTimeout_ == -1 && SameDescriptors(watch, armed_)) return;
  armed_ = watch;
  armedTimeout_ = timeout < 0 ? -1 : timeout;
  host_.WatchDescriptors(std::move(watch), armedTimeout_);
}

void MainContextPump::Dispatch() {
  // The watch has fired, so the Arm at the end must hand over a new one even if its descriptors
  // are the same.
  armedTimeout_ = kNone;
  std::vector<Host::Descriptor> ready = host_.ReadyDescriptors();
  for (GPollFD& fd : fds_) {
    fd.revents = 0;
    for (const Host::Descriptor& descriptor : ready) {
      if (descriptor.fd == fd.fd) fd.revents = static_cast<gushort>(descriptor.revents);
    }
  }
  // Checked even when no descriptor is ready, since a timeout may be what is due.
  if (g_main_context_check(context_, priority_, fds_.data(), static_cast<gint>(fds_.size()))) {
    g_main_context_dispatch(context_);
  }
  Arm();
}

}  // namespace win::access::atk
