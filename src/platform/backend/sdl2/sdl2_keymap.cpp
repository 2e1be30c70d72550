/*
 * Maps an SDL key to a virtual-key code by trying, in order, the digit row by position, the key's
 * symbol, and the letter position for non-Latin layouts.
 */
#include "platform/backend/sdl2/sdl2_keymap.h"

#include <array>
#include <utility>

#include "platform/api/keys.h"

namespace win {
namespace {

constexpr std::array<std::pair<SDL_Keycode, int>, 22> kNamedKeys{{
    {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},       {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},    {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},       {SDLK_LEFT, VK_LEFT},     {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},     {SDLK_DOWN, VK_DOWN},     {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},   {SDLK_LSHIFT, VK_SHIFT},  {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},   {SDLK_RCTRL, VK_CONTROL}, {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},
}};

int FromSymbol(SDL_Keycode sym) {
  for (const auto& [key, vk] : kNamedKeys) {
    if (key == sym) return vk;
  }
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_F1 && sym <= SDLK_F12) return VK_F1 + (sym - SDLK_F1);
  return 0;
}

// The scancode bit marks keys that have no character, such as arrows, and they must not count as
// letters here.
bool IsNonLatinCharacter(SDL_Keycode sym) { return sym >= 0x80 && (sym & SDLK_SCANCODE_MASK) == 0; }

}  // namespace

int VirtualKeyFromSdl(SDL_Keycode sym, SDL_Scancode scancode) {
  // SDL's digit row runs 1..9 then 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) return '1' + (scancode - SDL_SCANCODE_1);
  // Digits are tested before symbols, because a layout may type something else on that row
  // unshifted, as a French one does.
  if (scancode == SDL_SCANCODE_0) return '0';
  if (const int vk = FromSymbol(sym)) return vk;
  // On a Russian layout the key at position A types U+0444, which FromSymbol does not know, so it
  // becomes 'A'. Plain ASCII symbols never take this path.
  if (IsNonLatinCharacter(sym) && scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return 'A' + (scancode - SDL_SCANCODE_A);
  }
  return 0;
}

}  // namespace win
