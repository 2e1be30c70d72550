/*
 * Moves a quit request from None through Waiting to Closing in the shared layer state; the count
 * of running nested loops holds back the last step.
 */
#include "platform/core/quit_request.h"

#include "platform/core/layer_state.h"

namespace win::detail {

void RequestQuit() {
  LayerState& layer = Layer();
  // A repeated request leaves Closing as it is, so WM_CLOSE is not posted a second time.
  if (layer.quitRequest == QuitRequest::None) layer.quitRequest = QuitRequest::Waiting;
  // The loop may be waiting for input: a message wakes it to see.
  PostMessage(HWND(), WM_NULL, 0, 0);
}

bool QuitRequested() { return Layer().quitRequest != QuitRequest::None; }

NestedLoop::NestedLoop() { ++Layer().nestedLoops; }

NestedLoop::~NestedLoop() { --Layer().nestedLoops; }

void CloseWindowsOnQuit() {
  LayerState& layer = Layer();
  if (layer.quitRequest != QuitRequest::Waiting || layer.nestedLoops > 0) return;
  layer.quitRequest = QuitRequest::Closing;
  for (HWND hwnd : layer.topLevels) {
    if (!LookupWindow(hwnd)->owner) PostMessage(hwnd, WM_CLOSE, 0, 0);
  }
}

}  // namespace win::detail
