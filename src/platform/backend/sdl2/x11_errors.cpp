#include "platform/backend/sdl2/x11_errors.h"

#include <X11/Xlib.h>

namespace win {

namespace {

XErrorHandler previousHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow || error->error_code == BadDrawable) return 0;
  return previousHandler ? previousHandler(display, error) : 0;
}

}  // namespace

void IgnoreErrorsOfVanishedWindows() {
  const XErrorHandler current = XSetErrorHandler(OnXError);
  if (current != OnXError) previousHandler = current;
}

}  // namespace win
