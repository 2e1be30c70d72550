#include "platform/backend/sdl2/sdl2_popup_focus.h"

#include <algorithm>
#include <array>

namespace win {

namespace {

bool IsPopup(Uint32 windowId) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  return window != nullptr && (SDL_GetWindowFlags(window) & SDL_WINDOW_POPUP_MENU) != 0;
}

bool IsFocusEvent(const SDL_Event& e, Uint8 which) {
  return e.type == SDL_WINDOWEVENT && e.window.event == which;
}

// The keys SDL presses again when a window gets the focus with them held.
bool IsModifier(SDL_Keycode key) {
  constexpr std::array<SDL_Keycode, 9> kModifiers{SDLK_LCTRL, SDLK_RCTRL, SDLK_LSHIFT, SDLK_RSHIFT, SDLK_LALT,
                                                  SDLK_RALT,  SDLK_LGUI,  SDLK_RGUI,   SDLK_MODE};
  return std::find(kModifiers.begin(), kModifiers.end(), key) != kModifiers.end();
}

// Whether the focus goes from `window` to one of our popups next: SDL
// queues the key releases of a window losing the focus, its FOCUS_LOST and
// the next window's FOCUS_GAINED together. `lost` says the FOCUS_LOST is
// the event being looked at, not one ahead.
bool FocusGoesToPopup(Uint32 window, bool lost) {
  std::array<SDL_Event, 16> ahead{};
  const int count =
      SDL_PeepEvents(ahead.data(), static_cast<int>(ahead.size()), SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  int i = 0;
  if (!lost) {
    while (i < count && ahead[i].type == SDL_KEYUP && ahead[i].key.windowID == window) ++i;
    if (i == count || !IsFocusEvent(ahead[i], SDL_WINDOWEVENT_FOCUS_LOST) || ahead[i].window.windowID != window)
      return false;
    ++i;
  }
  return i < count && IsFocusEvent(ahead[i], SDL_WINDOWEVENT_FOCUS_GAINED) && IsPopup(ahead[i].window.windowID);
}

}  // namespace

bool PopupFocusTrips::Swallows(SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      return SwallowsFocus(e);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return SwallowsKey(e.key);
    case SDL_TEXTINPUT:
      return IsPopup(e.text.windowID);
    default:
      return false;
  }
}

bool PopupFocusTrips::SwallowsFocus(const SDL_Event& e) {
  const bool gained = IsFocusEvent(e, SDL_WINDOWEVENT_FOCUS_GAINED);
  if (!gained && !IsFocusEvent(e, SDL_WINDOWEVENT_FOCUS_LOST)) return false;
  // A popup never has the focus as far as the layer knows.
  if (IsPopup(e.window.windowID)) return true;
  if (!gained) return FocusGoesToPopup(e.window.windowID, true);
  madeUpAhead_ = MadeUpPressesAhead(e.window.windowID);
  return false;
}

// SDL queues the presses of the modifiers it finds held right behind the
// window's FOCUS_GAINED, in the same pass over the window system's events.
int PopupFocusTrips::MadeUpPressesAhead(Uint32 window) {
  std::array<SDL_Event, 16> ahead{};
  const int count =
      SDL_PeepEvents(ahead.data(), static_cast<int>(ahead.size()), SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  int presses = 0;
  while (presses < count && ahead[presses].type == SDL_KEYDOWN && ahead[presses].key.windowID == window &&
         ahead[presses].key.repeat == 0 && IsModifier(ahead[presses].key.keysym.sym))
    ++presses;
  return presses;
}

bool PopupFocusTrips::SwallowsKey(SDL_KeyboardEvent& e) {
  const SDL_Scancode code = e.keysym.scancode;
  const bool known = static_cast<unsigned>(code) < SDL_NUM_SCANCODES;
  if (e.type == SDL_KEYDOWN && madeUpAhead_ > 0) {
    --madeUpAhead_;
    if (known) madeUp_.set(code);
    return true;
  }
  if (known && madeUp_.test(code)) {
    madeUp_.reset(code);
    // A key SDL had pressed already reports the user's own press as a
    // repeat (the user pressed it as the focus came): it is the first.
    if (e.type == SDL_KEYDOWN) e.repeat = 0;
  }
  if (IsPopup(e.windowID)) return true;
  // Other keys are released for the layer too: SDL will not report their
  // real release.
  return e.type == SDL_KEYUP && IsModifier(e.keysym.sym) && FocusGoesToPopup(e.windowID, false);
}

}  // namespace win
