// Without a window manager SDL gives the focus to every window it shows,
// our popups too, and the backend hands it straight back to the window
// that had it. SDL takes that round trip for any change of focus: it
// releases the keys held as a window loses the focus and presses the
// modifiers still held as one gets it. The layer must not hear of it: a
// made-up Alt press would close a menu opened with Alt+letter at once.
// Nor does the layer hear of those presses again when the focus goes from
// one window of ours to another: a window closed with Alt+F4 by the window
// manager hands the focus on with Alt still held, and its release would
// otherwise follow a press in the next window and select its menu bar.
#pragma once

#include <SDL.h>

#include <bitset>

namespace win {

class PopupFocusTrips {
 public:
  // True for an event of such a round trip, which the layer never sees:
  // a popup never has the focus or the keys as far as the layer knows, the
  // owner does not lose the focus, and its modifiers stay down although
  // SDL releases them as it goes; and no window hears of the modifiers SDL
  // presses again as it gets the focus.
  bool Swallows(const SDL_Event& e);

 private:
  bool SwallowsFocus(const SDL_Event& e);
  bool SwallowsKey(const SDL_KeyboardEvent& e);
  int MadeUpPressesAhead(Uint32 window) const;
  bool WasReleasedAsFocusWent(SDL_Scancode code) const;

  // The modifiers SDL released as a window lost the focus, until the next
  // window gets it; and the presses of them SDL queued behind that
  // FOCUS_GAINED, still to come.
  std::bitset<SDL_NUM_SCANCODES> releasedAsFocusWent_;
  int madeUpAhead_ = 0;
};

}  // namespace win
