/*
 * Runs a dialog's own message loop until EndDialog marks its frame, the dialog is destroyed or a
 * quit arrives. Frames stack up as dialogs nest, and EndDialog only records the result, so the
 * loop notices it after the current message returns.
 */
#include "platform/core/modal_loop.h"

#include <algorithm>

#include "platform/core/layer_state.h"
#include "platform/core/quit_request.h"

namespace win {

namespace {

// The innermost frame of the dialog's modal loop.
detail::ModalFrame* FrameOf(HWND dialog) {
  auto& frames = detail::Layer().modalFrames;
  auto it = std::find_if(frames.rbegin(), frames.rend(), [&](const auto& f) { return f.dialog == dialog; });
  return it == frames.rend() ? nullptr : &*it;
}

}  // namespace

namespace detail {

int RunModalLoop(HWND dialog, HWND owner, ModalFilter filter) {
  LayerState& layer = Layer();
  if (!WindowRecord(dialog, "RunModalLoop")) return 0;
  bool ownerWasEnabled = IsWindow(owner) && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  layer.modalFrames.push_back(ModalFrame{dialog});
  // Kept as a position because a nested dialog may reallocate the vector: with one dialog already
  // running, depth is 2 and this frame stays at index 1.
  std::size_t depth = layer.modalFrames.size();
  if (!IsWindowVisible(dialog)) ShowWindow(dialog, SW_SHOWNORMAL);

  MSG msg;
  NestedLoop nested;
  while (IsWindow(dialog) && !layer.modalFrames[depth - 1].ended) {
    if (QuitRequested()) {
      // The dialog ends as Cancel ends it; one that refuses ends all the same.
      SendMessage(dialog, WM_CLOSE, 0, 0);
      break;
    }
    if (!GetMessage(&msg, HWND(), 0, 0)) {
      // GetMessage has consumed the quit, so it is posted again for the loop outside.
      PostQuitMessage(msg.wParam);
      break;
    }
    if (filter && filter(dialog, msg)) continue;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // Stays 0 if nothing called EndDialog.
  int result = layer.modalFrames[depth - 1].result;
  layer.modalFrames.resize(depth - 1);

  // Enabled before the dialog goes, so the owner can take over activation.
  if (ownerWasEnabled && IsWindow(owner)) EnableWindow(owner, TRUE);
  if (IsWindow(dialog)) DestroyWindow(dialog);
  if (IsWindow(owner) && GetActiveWindow() != owner) SetActiveWindow(owner);
  return result;
}

}  // namespace detail

BOOL EndDialog(HWND dialog, int result) {
  if (!detail::WindowRecord(dialog, "EndDialog")) return FALSE;
  detail::ModalFrame* frame = FrameOf(dialog);
  if (!frame) return FALSE;
  frame->ended = true;
  frame->result = result;
  return TRUE;
}

}  // namespace win
