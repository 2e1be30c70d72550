// Start and end of the windowing layer. The program's entry point installs
// the SDL2 backend; tests install the headless one.
#pragma once

#include <memory>

#include "platform/backend/backend.h"
#include "platform/api/win_types.h"

namespace win {

// The layer owns the backend until ShutdownLayer.
void InitLayer(std::unique_ptr<Backend> backend);
// Destroys every window that is left and forgets all state of the layer.
void ShutdownLayer();
bool LayerRunning();

// The backend window that shows a top-level window (0 for a child or a
// stale handle).
BackendWindow GetBackendWindow(HWND hwnd);

namespace detail {
// The installed backend; the layer must be running.
Backend& TheBackend();
}  // namespace detail

}  // namespace win
