// Sending, posting and dispatching messages, and the tokens that carry
// pointers in an lParam.
#include <cassert>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/api/layer.h"
#include "platform/core/layer_state.h"

namespace win {

namespace {

constexpr std::uint32_t kTokenTag = 0x4C500000;
constexpr std::uint32_t kTokenIndexMask = 0x000FFFFF;

// Owner-drawn items are drawn with no layer running too (their tests call
// the drawing procedures directly), as the drawing calls are.
std::vector<void*>& LParamPointers() {
  if (LayerRunning()) return detail::Layer().lParamPointers;
  static std::vector<void*> withoutLayer;
  return withoutLayer;
}

}  // namespace

LParamPointer::LParamPointer(const void* pointer) {
  std::vector<void*>& lParamPointers = LParamPointers();
  lParamPointers.push_back(const_cast<void*>(pointer));
  token_ = static_cast<LPARAM>(kTokenTag | static_cast<std::uint32_t>(lParamPointers.size()));
}

LParamPointer::~LParamPointer() {
  std::vector<void*>& lParamPointers = LParamPointers();
  assert(PointerFromLParam(token_) == lParamPointers.back() &&
         (static_cast<std::uint32_t>(token_) & kTokenIndexMask) == lParamPointers.size());
  lParamPointers.pop_back();
}

void* PointerFromLParam(LPARAM lParam) {
  const std::vector<void*>& lParamPointers = LParamPointers();
  auto token = static_cast<std::uint32_t>(lParam);
  std::uint32_t index = token & kTokenIndexMask;
  if ((token & ~kTokenIndexMask) != kTokenTag || index == 0 || index > lParamPointers.size()) return nullptr;
  return lParamPointers[index - 1];
}

LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  detail::Window* w = detail::WindowRecord(hwnd, "SendMessage");
  return w ? w->proc(hwnd, message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg;
  msg.hwnd = hwnd;
  msg.message = message;
  msg.wParam = wParam;
  msg.lParam = lParam;
  detail::LayerState& layer = detail::Layer();
  if (std::this_thread::get_id() != layer.loopThread) {
    // Only the loop's thread reads the window table: the loop drops the
    // message if its window is gone by the time it takes it in.
    std::lock_guard lock(layer.otherThreadsLock);
    layer.otherThreadsPosts.push_back(msg);
    layer.otherThreadsPosted = true;
    layer.backend->Wake();
    return TRUE;
  }
  if (hwnd && !detail::WindowRecord(hwnd, "PostMessage")) return FALSE;
  layer.posted.push_back(msg);
  return TRUE;
}

void PostQuitMessage(int exitCode) {
  detail::LayerState& layer = detail::Layer();
  layer.quitPending = true;
  layer.quitCode = exitCode;
}

LRESULT DispatchMessage(const MSG* msg) {
  // A message for a window destroyed since it was posted goes nowhere.
  detail::Window* w = msg ? detail::LookupWindow(msg->hwnd) : nullptr;
  return w ? w->proc(msg->hwnd, msg->message, msg->wParam, msg->lParam) : 0;
}

}  // namespace win
