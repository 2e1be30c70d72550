// The handles the main window keeps for the whole run: the program's
// instance, the action button, and the button's class procedure that its
// subclass passes every message on to.
#pragma once

#include "platform/api/win_types.h"

struct WindowHandles {
  win::HINSTANCE instance;
  win::HWND actionButton;
  win::WNDPROC buttonClassProc = nullptr;
};

extern WindowHandles windowHandles;
