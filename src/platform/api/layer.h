// Start and end of the windowing layer. The program's entry point installs
// the SDL2 backend; tests install the headless one.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/backend/backend.h"
#include "platform/api/win_types.h"

namespace win {

// The layer owns the backend until ShutdownLayer.
void InitLayer(std::unique_ptr<Backend> backend);
// Destroys every window that is left and forgets all state of the layer.
void ShutdownLayer();
bool LayerRunning();
// Puts the layer's windows on the desktop's accessibility bus whenever the
// desktop's accessibility is on, from the first wait for input on (the
// game; tests and tools stay off the bus). NO_AT_BRIDGE=1 keeps them off.
void WatchAccessibility();

// What the running layer holds, for tests that look for leaks: live
// windows, DCs, GDI objects other than the stock ones, and menus, and the
// nested loops (modal dialogs, menus, dropped lists) running.
struct LayerCounts {
  std::size_t windows = 0;
  std::size_t dcs = 0;
  std::size_t gdiObjects = 0;
  std::size_t menus = 0;
  int nestedLoops = 0;
};
LayerCounts CountLayer();

// The backend window that shows a top-level window (0 for a child or a
// stale handle).
BackendWindow GetBackendWindow(HWND hwnd);

namespace detail {
// The installed backend; the layer must be running.
Backend& TheBackend();
}  // namespace detail

}  // namespace win
