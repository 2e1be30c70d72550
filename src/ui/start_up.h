// The program's start: the entry point with its message loop, and the
// start-up sequence that brings settings, colours, layout and the main
// window together.
#pragma once

#include "platform/api/win_types.h"

// Runs the program: the main window, the first game, then the message loop
// until the window is destroyed. Returns the exit code, 0 also when the
// start was aborted. The command line is not used.
int WinMain(win::HINSTANCE instance, win::HINSTANCE prevInstance, const char* cmdLine, int showCommand);

// Settings, colour objects, window class (unless a previous instance
// registered it), layout and the main window, shown as the show command
// says; SW_SHOWMAXIMIZED shows it normally, as its size is fixed. Returns
// the window, or a null handle when the class or the window could not be
// made; then everything made on the way is released.
win::HWND CreateMainWindow(win::HINSTANCE instance, win::HINSTANCE prevInstance, int showCommand);

// The class "Vorrel" with one of the six die icons chosen at random.
// Returns non-zero when the class was registered.
int RegisterMainClass(win::HINSTANCE instance);
