/*
 * Chooses the record that the drawing calls work on, by whether the layer runs.
 */
#include "platform/api/layer.h"
#include "platform/core/layer_state.h"
#include "platform/gdi/gdi_state.h"

namespace win::detail {

GdiRecord& Gdi() {
  if (LayerRunning()) return Layer().gdi;
  static GdiRecord withoutLayer;
  return withoutLayer;
}

}  // namespace win::detail
