/*
 * Runs poll on a thread of its own and hands the result back to the loop's thread. Arming stores
 * the descriptors under the lock and raises the generation; the watcher polls a copy, writes the
 * revents back, marks the watch fired and wakes the backend. The loop then collects the result
 * with TakeFiredWatch and must arm again for another.
 */
#include "platform/access/descriptor_watch.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/core/layer_state.h"

namespace win::access {

namespace {

// Shared between the loop's thread and the watcher, under `lock`. A new
// watch or the end is signalled through `interrupt` as well, since the
// watcher may be inside poll.
struct Watch {
  std::mutex lock;
  std::condition_variable armedChanged;
  std::vector<Host::Descriptor> descriptors;
  int timeoutMs = -1;
  bool armed = false;
  bool fired = false;
  bool ending = false;
  std::uint64_t generation = 0;  // which watch is armed
  int interrupt = -1;
  Backend* backend = nullptr;
  std::thread thread;

  ~Watch() { Stop(); }

  void Stop() {
    if (!thread.joinable()) return;
    {
      std::lock_guard<std::mutex> guard(lock);
      ending = true;
    }
    Interrupt();
    armedChanged.notify_one();
    // Joined before the close, so the watcher never polls a closed descriptor.
    thread.join();
    close(interrupt);
    interrupt = -1;
  }

  void Interrupt() const {
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = write(interrupt, &one, sizeof one);
  }

  void Run() {
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
      armedChanged.wait(guard, [&] { return ending || armed; });
      if (ending) return;
      std::vector<pollfd> fds;
      for (const Host::Descriptor& d : descriptors) fds.push_back({d.fd, d.events, 0});
      fds.push_back({interrupt, POLLIN, 0});
      // Poll runs without the lock, so the generation is remembered to tell afterwards whether the
      // list was replaced meanwhile.
      const std::uint64_t watching = generation;
      const int timeout = timeoutMs;
      guard.unlock();
      const int ready = poll(fds.data(), fds.size(), timeout);
      guard.lock();
      if (fds.back().revents & POLLIN) {
        std::uint64_t count;
        // Reading resets the eventfd's counter; left set, it would make every later poll return at
        // once.
        [[maybe_unused]] const ssize_t drained = read(interrupt, &count, sizeof count);
      }
      // Re-armed or ending while it waited: look again.
      if (ending || generation != watching || !armed) continue;
      // With one bus descriptor, ready is 1 for the interrupt alone, so it polls again; 2 means
      // the bus is ready too, and 0 is a timeout, which fires with all revents zero.
      const bool onlyInterrupted = ready == 1 && fds.back().revents != 0;
      if (ready < 0 || onlyInterrupted) continue;
      // The indexes match because the generation is unchanged; the interrupt sits last in fds,
      // past this range.
      for (std::size_t i = 0; i < descriptors.size(); ++i) descriptors[i].revents = fds[i].revents;
      armed = false;
      fired = true;
      backend->Wake();
    }
  }
};

Watch& TheWatch() { return detail::RoomRecord<Watch>(); }

}  // namespace

void ArmDescriptorWatch(std::vector<Host::Descriptor> descriptors, int timeoutMs) {
  Watch& watch = TheWatch();
  {
    std::lock_guard<std::mutex> guard(watch.lock);
    watch.descriptors = std::move(descriptors);
    for (Host::Descriptor& d : watch.descriptors) d.revents = 0;
    watch.timeoutMs = timeoutMs;
    watch.armed = true;
    watch.fired = false;
    ++watch.generation;
  }
  if (!watch.thread.joinable()) {
    // Descriptor and backend are set before the thread starts, since Run uses both.
    watch.interrupt = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    watch.backend = detail::Layer().backend.get();
    watch.thread = std::thread([&watch] { watch.Run(); });
  } else {
    watch.Interrupt();
  }
  watch.armedChanged.notify_one();
}

bool TakeFiredWatch(std::vector<Host::Descriptor>& fired) {
  Watch& watch = TheWatch();
  std::lock_guard<std::mutex> guard(watch.lock);
  if (!watch.fired) return false;
  watch.fired = false;
  fired = watch.descriptors;
  return true;
}

void EndDescriptorWatch() { TheWatch().Stop(); }

}  // namespace win::access
