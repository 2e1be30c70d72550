/*
 * Holds the running layer's single state record and controls its lifetime. InitLayer takes
 * ownership of the backend and fills the record, the other functions reach it through Layer(), and
 * ShutdownLayer empties it. InitLayer must not run twice without a shutdown between, while a
 * second ShutdownLayer does nothing.
 */
#include "platform/api/layer.h"

#include <cassert>
#include <cstdint>

#include "platform/access/access_runtime.h"
#include "platform/controls/control_classes.h"
#include "platform/input/cursor.h"
#include "platform/gdi/device_context.h"
#include "platform/core/layer_state.h"
#include "platform/menu/menu_table.h"

namespace win {

namespace {
std::unique_ptr<detail::LayerState> state;
}

namespace detail {

LayerState& Layer() {
  assert(state && "the windowing layer is not running");
  return *state;
}

Backend& TheBackend() { return *Layer().backend; }

}  // namespace detail

void InitLayer(std::unique_ptr<Backend> backend) {
  assert(!state && backend);
  state = std::make_unique<detail::LayerState>();
  state->backend = std::move(backend);
  // The record and its backend are in place by now, so the setup steps can use Layer().
  detail::SetScreenSize(state->backend->ScreenSize());
  detail::InitPointer();
  controls::RegisterControlClasses();
}

void ShutdownLayer() {
  if (!state) return;
  // Destroying a window may destroy others (owned popups), so take the
  // first one left each time.
  while (!state->topLevels.empty()) DestroyWindow(state->topLevels.front());
  // The watcher thread wakes the backend, so it ends before the backend.
  access::EndAccess();
  // reset() nulls the pointer before the destructors run, so code they call already sees
  // LayerRunning() as false.
  state.reset();
}

bool LayerRunning() { return state != nullptr; }

void WatchAccessibility() { access::StartAccess(); }

LayerCounts CountLayer() {
  detail::LayerState& layer = detail::Layer();
  LayerCounts counts;
  counts.windows = layer.windows.Count();
  counts.dcs = layer.gdi.dcs.Count();
  // Stock objects share this table but are left out of the count.
  layer.gdi.objects.ForEach([&](std::uint32_t, const detail::GdiObject& object) {
    if (!object.stock) ++counts.gdiObjects;
  });
  counts.menus = detail::MenuCount();
  counts.nestedLoops = layer.nestedLoops;
  return counts;
}

BackendWindow GetBackendWindow(HWND hwnd) {
  const detail::Window* w = detail::LookupWindow(hwnd);
  return w ? w->backendWindow : 0;
}

}  // namespace win
