/*
 * Describes a pressed key in X terms: keysym, keycode and modifier mask. XKeyNameOf translates the
 * modifiers, finds the unshifted keysym by table or character code, then asks the window's X
 * display for the keycode and, with Shift held, the shifted keysym. Without an X display the
 * keysym and modifiers are still filled in and the keycode stays 0.
 */
#include "platform/backend/sdl2/x11_key_names.h"

#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <array>
#include <utility>

namespace win {
namespace {

constexpr std::array<std::pair<SDL_Keycode, KeySym>, 58> kNamedKeys{{
    {SDLK_BACKSPACE, XK_BackSpace}, {SDLK_TAB, XK_Tab},         {SDLK_RETURN, XK_Return},
    {SDLK_ESCAPE, XK_Escape},       {SDLK_DELETE, XK_Delete},   {SDLK_INSERT, XK_Insert},
    {SDLK_HOME, XK_Home},           {SDLK_END, XK_End},         {SDLK_PAGEUP, XK_Page_Up},
    {SDLK_PAGEDOWN, XK_Page_Down},  {SDLK_LEFT, XK_Left},       {SDLK_UP, XK_Up},
    {SDLK_RIGHT, XK_Right},         {SDLK_DOWN, XK_Down},       {SDLK_F1, XK_F1},
    {SDLK_F2, XK_F2},               {SDLK_F3, XK_F3},           {SDLK_F4, XK_F4},
    {SDLK_F5, XK_F5},               {SDLK_F6, XK_F6},           {SDLK_F7, XK_F7},
    {SDLK_F8, XK_F8},               {SDLK_F9, XK_F9},           {SDLK_F10, XK_F10},
    {SDLK_F11, XK_F11},             {SDLK_F12, XK_F12},         {SDLK_LSHIFT, XK_Shift_L},
    {SDLK_RSHIFT, XK_Shift_R},      {SDLK_LCTRL, XK_Control_L}, {SDLK_RCTRL, XK_Control_R},
    {SDLK_LALT, XK_Alt_L},          {SDLK_RALT, XK_Alt_R},      {SDLK_LGUI, XK_Super_L},
    {SDLK_RGUI, XK_Super_R},        {SDLK_CAPSLOCK, XK_Caps_Lock}, {SDLK_NUMLOCKCLEAR, XK_Num_Lock},
    {SDLK_SCROLLLOCK, XK_Scroll_Lock}, {SDLK_PAUSE, XK_Pause},  {SDLK_PRINTSCREEN, XK_Print},
    {SDLK_APPLICATION, XK_Menu},    {SDLK_MODE, XK_ISO_Level3_Shift}, {SDLK_KP_ENTER, XK_KP_Enter},
    {SDLK_KP_0, XK_KP_0},           {SDLK_KP_1, XK_KP_1},       {SDLK_KP_2, XK_KP_2},
    {SDLK_KP_3, XK_KP_3},           {SDLK_KP_4, XK_KP_4},       {SDLK_KP_5, XK_KP_5},
    {SDLK_KP_6, XK_KP_6},           {SDLK_KP_7, XK_KP_7},       {SDLK_KP_8, XK_KP_8},
    {SDLK_KP_9, XK_KP_9},           {SDLK_KP_PERIOD, XK_KP_Decimal}, {SDLK_KP_PLUS, XK_KP_Add},
    {SDLK_KP_MINUS, XK_KP_Subtract}, {SDLK_KP_MULTIPLY, XK_KP_Multiply}, {SDLK_KP_DIVIDE, XK_KP_Divide},
    {SDLK_KP_EQUALS, XK_KP_Equal},
}};

// The masks follow the usual X assignment (Alt on Mod1, Num Lock on Mod2, Super on Mod4); the
// server's actual modifier map is not consulted.
constexpr std::array<std::pair<Uint16, unsigned>, 7> kModifiers{{
    {KMOD_SHIFT, ShiftMask},
    {KMOD_CAPS, LockMask},
    {KMOD_CTRL, ControlMask},
    {KMOD_ALT, Mod1Mask},
    {KMOD_NUM, Mod2Mask},
    {KMOD_GUI, Mod4Mask},
    {KMOD_MODE, Mod5Mask},
}};

// SDL names a character key by the character it types unshifted, as X's
// Latin-1 keysyms do; other characters have X's Unicode keysyms.
KeySym UnshiftedKeysym(SDL_Keycode sym) {
  // The table comes first because Backspace, Tab, Return, Escape and Delete have control codes as
  // SDL symbols, which the character ranges below reject.
  for (const auto& [key, keysym] : kNamedKeys) {
    if (key == sym) return keysym;
  }
  // A scancode-based symbol is no character; without this test its high bit would make it pass for
  // a Unicode value below.
  if ((sym & SDLK_SCANCODE_MASK) != 0) return NoSymbol;
  if ((sym >= 0x20 && sym < 0x7F) || (sym >= 0xA0 && sym <= 0xFF)) return static_cast<KeySym>(sym);
  // X encodes such a character as 0x01000000 plus its code point: U+0444 becomes 0x01000444.
  if (sym > 0xFF) return 0x01000000 | static_cast<KeySym>(sym);
  return NoSymbol;
}

Display* XDisplayOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo needs the version filled in before the call. The x11 member of the union
  // may be read only once the subsystem is known to be X11.
  SDL_VERSION(&info.version);
  if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  return info.info.x11.display;
}

}  // namespace

XKeyName XKeyNameOf(const SDL_Keysym& key, SDL_Window* window) {
  XKeyName name;
  for (const auto& [sdl, mask] : kModifiers) {
    if ((key.mod & sdl) != 0) name.modifiers = static_cast<std::uint16_t>(name.modifiers | mask);
  }
  const KeySym unshifted = UnshiftedKeysym(key.sym);
  // Set before the display is looked up, so the early return below still delivers a name.
  name.keysym = static_cast<std::uint32_t>(unshifted);
  Display* display = XDisplayOf(window);
  if (unshifted == NoSymbol || !display) return name;
  // The lookup uses the unshifted keysym, and gives 0 when no key of the current X mapping
  // produces it.
  name.keycode = XKeysymToKeycode(display, unshifted);
  // A character key says what it types with Shift as held; named keys
  // (the keypad's among them) keep their one name.
  const bool character = unshifted < 0xFF00 || unshifted >= 0x01000000;
  if (name.keycode != 0 && character && (key.mod & KMOD_SHIFT) != 0) {
    // Group 0, level 1 is the first layout's Shift level: on a US layout 'a' becomes 'A' and '1'
    // becomes '!'. If that level is empty, the unshifted name stays.
    if (const KeySym shifted = XkbKeycodeToKeysym(display, name.keycode, 0, 1); shifted != NoSymbol) {
      name.keysym = static_cast<std::uint32_t>(shifted);
    }
  }
  return name;
}

}  // namespace win
