// The names X gives a key SDL reports, which the desktop's accessibility
// bus passes on to a screen reader: a reader matches its commands by
// hardware keycode and speaks keys by keysym.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace win {

struct XKeyName {
  std::uint32_t keysym = 0;  // 0: no name (a key SDL does not know)
  std::uint16_t keycode = 0;  // 0: not on an X display
  std::uint16_t modifiers = 0;
};

// The keysym is the one the key gives with Shift as held (A, not a).
XKeyName XKeyNameOf(const SDL_Keysym& key, SDL_Window* window);

}  // namespace win
