// Which of SDL's video drivers the backend lets SDL start.
//
// X11 only, unless the user names drivers in SDL_VIDEODRIVER: on a Wayland
// desktop the game runs through Xwayland. SDL 2's own Wayland driver can
// run none of this program: it has no software window surface (a window
// drawn in software never gets a buffer and never appears, while EGL and a
// software OpenGL are loaded for it anyway, about 65 MB); through SDL's
// OpenGL emulation of that surface it costs about 100 MB and the first
// menu or dropped list ends the connection with a protocol error (an
// incomplete xdg_positioner), after which SDL spins in its wait for the
// popup; and where the compositor offers no wl_seat it dereferences a null
// pointer while it starts (Wayland_InitMouse). A "wayland" the user names
// is therefore passed over, and said so when nothing else starts.
#pragma once

#include <string>

namespace win {

struct VideoDriverChoice {
  std::string drivers;          // SDL's list, comma-separated; empty when none is left
  bool waylandPassedOver = false;
};

// From SDL_VIDEODRIVER's value (nullptr when unset): the user's drivers in
// their order, as SDL reads them (names between commas, any case), without
// "wayland"; "x11" when none is named.
VideoDriverChoice ChooseVideoDrivers(const char* userDrivers);

// The reason for "no display: ...": what SDL said of the drivers it tried
// (`sdlError`, empty when none was tried), and the Wayland driver passed
// over; on a Wayland desktop (`waylandSession`) it adds that the game
// needs Xwayland there.
std::string NoDisplayReason(const VideoDriverChoice& choice, const std::string& sdlError, bool waylandSession);

}  // namespace win
