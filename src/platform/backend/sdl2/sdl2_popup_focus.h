// Without a window manager SDL gives the focus to every window it shows,
// our popups too, and the backend hands it straight back to the window
// that had it. SDL takes that round trip for any change of focus: it
// releases the keys held as a window loses the focus and presses the
// modifiers still held as one gets it. The layer must not hear of it: a
// made-up Alt press would close a menu opened with Alt+letter at once.
#pragma once

#include <SDL.h>

#include <bitset>

namespace win {

class PopupFocusTrips {
 public:
  // True for an event of such a round trip, which the layer never sees:
  // a popup never has the focus or the keys as far as the layer knows, the
  // owner does not lose the focus, and its modifiers stay down although
  // SDL releases them as it goes and presses them again as it comes back.
  bool Swallows(const SDL_Event& e);

 private:
  bool SwallowsFocus(const SDL_Event& e);
  bool SwallowsKey(const SDL_KeyboardEvent& e, bool justRegained);

  // Modifiers SDL released for a round trip: still down for the layer.
  std::bitset<SDL_NUM_SCANCODES> held_;
  // The window that has just got the focus, while SDL presses the
  // modifiers it finds held.
  Uint32 regained_ = 0;
};

}  // namespace win
