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

// The events queued behind the one being looked at.
using Ahead = std::array<SDL_Event, 16>;
int PeekAhead(Ahead& ahead) {
  return SDL_PeepEvents(ahead.data(), static_cast<int>(ahead.size()), SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
}

// SDL queues the key releases of a window losing the focus, its FOCUS_LOST
// and the next window's FOCUS_GAINED together. From a release of `window`:
// where its FOCUS_LOST lies ahead, behind its other releases; -1 when the
// release is the user's own.
int FocusLostAhead(const Ahead& ahead, int count, Uint32 window) {
  int i = 0;
  while (i < count && ahead[i].type == SDL_KEYUP && ahead[i].key.windowID == window) ++i;
  const bool lost = i < count && IsFocusEvent(ahead[i], SDL_WINDOWEVENT_FOCUS_LOST) && ahead[i].window.windowID == window;
  return lost ? i : -1;
}

bool PopupGainsFocusAt(const Ahead& ahead, int count, int i) {
  return i < count && IsFocusEvent(ahead[i], SDL_WINDOWEVENT_FOCUS_GAINED) && IsPopup(ahead[i].window.windowID);
}

}  // namespace

bool PopupFocusTrips::Swallows(const SDL_Event& e) {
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
  if (!gained) {
    Ahead ahead;
    return PopupGainsFocusAt(ahead, PeekAhead(ahead), 0);
  }
  madeUpAhead_ = MadeUpPressesAhead(e.window.windowID);
  releasedAsFocusWent_.reset();
  return false;
}

// SDL presses the modifiers it finds held right behind the window's
// FOCUS_GAINED, in the same pass over the window system's events: those it
// released as the focus went are pressed again, not by the user.
int PopupFocusTrips::MadeUpPressesAhead(Uint32 window) const {
  Ahead ahead;
  const int count = PeekAhead(ahead);
  int presses = 0;
  while (presses < count) {
    const SDL_Event& next = ahead[presses];
    if (next.type != SDL_KEYDOWN || next.key.windowID != window || next.key.repeat != 0 ||
        !IsModifier(next.key.keysym.sym) || !WasReleasedAsFocusWent(next.key.keysym.scancode))
      break;
    ++presses;
  }
  return presses;
}

bool PopupFocusTrips::WasReleasedAsFocusWent(SDL_Scancode code) const {
  return static_cast<unsigned>(code) < SDL_NUM_SCANCODES && releasedAsFocusWent_.test(code);
}

bool PopupFocusTrips::SwallowsKey(const SDL_KeyboardEvent& e) {
  if (e.type == SDL_KEYDOWN && madeUpAhead_ > 0) {
    --madeUpAhead_;
    return true;
  }
  if (IsPopup(e.windowID)) return true;
  if (e.type != SDL_KEYUP || !IsModifier(e.keysym.sym)) return false;
  Ahead ahead;
  const int count = PeekAhead(ahead);
  const int lost = FocusLostAhead(ahead, count, e.windowID);
  if (lost < 0) return false;
  if (static_cast<unsigned>(e.keysym.scancode) < SDL_NUM_SCANCODES) releasedAsFocusWent_.set(e.keysym.scancode);
  // Other keys are released for the layer too: SDL will not report their
  // real release.
  return PopupGainsFocusAt(ahead, count, lost + 1);
}

}  // namespace win
