// Keys of other layouts than the one xdotool types on the test display.
#include "platform/backend/sdl2/sdl2_keymap.h"

#include <gtest/gtest.h>

#include "platform/api/keys.h"

namespace win {
namespace {

// Checks which virtual key VirtualKeyFromSdl gives for a keycode and scancode pair, calling it
// directly without a display. An expected 0 means no virtual key.
struct KeyCase {
  const char* what;
  SDL_Keycode sym;
  SDL_Scancode scancode;
  int vk;
};

TEST(Sdl2Keymap, FollowsTheLayoutForLettersAndThePositionForDigits) {
  // A Latin letter's keycode beats its position, while 0x0444 falls back to the key's place and
  // gives 'A'. The comma on the M key gives 0, so that fallback does not extend to it.
  const KeyCase cases[] = {
      {"AZERTY letter A where US has Q", SDLK_a, SDL_SCANCODE_Q, 'A'},
      {"AZERTY digit row gives symbols", SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},
      {"digit row ends with 0", SDLK_0, SDL_SCANCODE_0, '0'},
      {"AZERTY comma where US has M", SDLK_COMMA, SDL_SCANCODE_M, 0},
      {"Cyrillic letter by position", 0x0444, SDL_SCANCODE_A, 'A'},
      {"non-Latin symbol off the letters", 0x0451, SDL_SCANCODE_GRAVE, 0},
      {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, VK_RETURN},
      {"F12", SDLK_F12, SDL_SCANCODE_F12, VK_F1 + 11},
      {"right Alt", SDLK_RALT, SDL_SCANCODE_RALT, VK_MENU},
      {"a key the program never asks about", SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(VirtualKeyFromSdl(c.sym, c.scancode), c.vk) << c.what;
}

}  // namespace
}  // namespace win
