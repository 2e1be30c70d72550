/*
 * Installs two process-wide Xlib handlers, one for errors the server reports and one for a broken
 * connection.
 */
#include "platform/backend/sdl2/x11_errors.h"

#include <X11/Xlib.h>
#include <errno.h>
#include <unistd.h>

#include <cstdio>

namespace win {

namespace {

XErrorHandler previousHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  return previousHandler ? previousHandler(display, error) : 0;
}

int OnLostConnection(Display* display) {
  std::fprintf(stderr, "%s: lost the connection to the X server %s\n", program_invocation_short_name,
               DisplayString(display));
  _exit(1);
}

}  // namespace

void IgnoreErrorsOfVanishedWindows() {
  const XErrorHandler current = XSetErrorHandler(OnXError);
  // A second call gets OnXError itself back; storing that would make the handler call itself
  // without end on the first error it forwards.
  if (current != OnXError) previousHandler = current;
}

void EndOnLostConnection() { XSetIOErrorHandler(OnLostConnection); }

}  // namespace win
