// SDL events to the layer's backend events.
#pragma once

#include <SDL.h>

#include "platform/backend/backend.h"

namespace win {

// Device to logical pixels, rounding towards minus infinity so that a
// pointer just left of or above a window (while a button is held) stays
// outside it.
int ToLogical(int device, int scale);

// Fills `out` from `e` and returns true, or returns false for an event the
// layer has no use for (or one for a window that is gone). Positions come
// in device pixels and leave in logical ones.
bool TranslateEvent(const SDL_Event& e, int scale, BackendEvent& out);

}  // namespace win
