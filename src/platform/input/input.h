// Inside the layer: backend events becoming input messages.
#pragma once

#include <optional>

#include "platform/core/layer_state.h"

namespace win::detail {

// The next input message, turning backend events into messages as far as
// needed; with `remove` false it stays the next one.
std::optional<MSG> TakeInput(bool remove);

std::optional<MSG> MouseMessage(const PendingInput& input);
std::optional<MSG> KeyMessage(const PendingInput& input);

// The top-level window a backend window shows; for 0 the active window.
Window* TopLevelForBackend(BackendWindow backendWindow);
// The top-level window whose content holds the screen point, the active
// one first.
HWND TopLevelAtScreenPoint(POINT screen);

}  // namespace win::detail
