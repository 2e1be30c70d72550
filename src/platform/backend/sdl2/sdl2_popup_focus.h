// Without a window manager SDL gives the focus to every window it shows,
// our popups too, and the backend hands it straight back to the window
// that had it. SDL takes that round trip for any change of focus: it
// releases the keys held as a window loses the focus and presses the
// modifiers still held as one gets it. The layer must not hear of it: a
// made-up Alt press would close a menu opened with Alt+letter at once.
// Nor does the layer hear of the made-up presses when the focus comes
// from elsewhere: a window of ours closed with Alt+F4 by the window
// manager hands the focus to another with Alt still held, whose release
// would otherwise follow a press there and select its menu bar.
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
  // presses as it gets the focus. The user's own press of such a key,
  // which SDL reports as a repeat, is mended into the fresh press it is.
  bool Swallows(SDL_Event& e);

 private:
  bool SwallowsFocus(const SDL_Event& e);
  bool SwallowsKey(SDL_KeyboardEvent& e);
  static int MadeUpPressesAhead(Uint32 window);

  // The presses SDL queued behind the last FOCUS_GAINED, still to come,
  // and the keys whose press was made up, until they are pressed or
  // released.
  int madeUpAhead_ = 0;
  std::bitset<SDL_NUM_SCANCODES> madeUp_;
};

}  // namespace win
