// SDL key codes to the layer's virtual-key codes.
#pragma once

#include <SDL.h>

namespace win {

// The VK_ code of a key, or 0 for a key the program never asks about.
// Letters follow the keyboard layout, as virtual keys did; letters of a
// non-Latin layout fall back to the key's position so that mnemonics and
// shortcuts still work. The digit row is '0'..'9' on every layout.
int VirtualKeyFromSdl(SDL_Keycode sym, SDL_Scancode scancode);

}  // namespace win
