// A bare SDL2 program showing one window on the software surface: the
// yardstick that the start-up benchmark holds the backend against.
#pragma once

namespace win {

// Opens a width x height window, shows a test pattern in it, calls
// `firstFrame` once the pattern is on screen, and returns the process's
// exit code.
int RunBareWindow(int width, int height, void (*firstFrame)());

}  // namespace win
