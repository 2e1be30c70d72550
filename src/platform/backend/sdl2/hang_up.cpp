#include "platform/backend/sdl2/hang_up.h"

#include <signal.h>

namespace win {

namespace {

// SDL's own SIGTERM handler wakes its event wait and queues the quit
// event; raising SIGTERM is safe inside a handler.
void OnHangUp(int) { raise(SIGTERM); }

}  // namespace

void HangUpAsQuit() {
  struct sigaction current {};
  if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction action {};
  action.sa_handler = OnHangUp;
  sigemptyset(&action.sa_mask);
  sigaction(SIGHUP, &action, nullptr);
}

void RestoreHangUp() {
  struct sigaction current {};
  if (sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != OnHangUp) return;
  signal(SIGHUP, SIG_DFL);
}

}  // namespace win
