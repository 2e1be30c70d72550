// GetMessage and PeekMessage: posted messages first, then WM_QUIT, input,
// WM_PAINT for a window that needs painting, WM_TIMER for a due timer.
// With nothing ready, GetMessage shows what was drawn and sleeps in the
// backend until input arrives or the earliest timer is due.
#include <cassert>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/access/access_runtime.h"
#include "platform/input/input.h"
#include "platform/core/layer_state.h"
#include "platform/wm/painting.h"
#include "platform/core/quit_request.h"
#include "platform/core/timers.h"

namespace win {

namespace {

// Messages other threads posted join the queue on the loop's thread, where
// a window gone since can be told.
void TakeOtherThreadsPosts(detail::LayerState& layer) {
  if (!layer.otherThreadsPosted || !layer.backend->TakesOtherThreadsPosts()) return;
  std::vector<MSG> taken;
  {
    std::lock_guard lock(layer.otherThreadsLock);
    taken.swap(layer.otherThreadsPosts);
    layer.otherThreadsPosted = false;
  }
  for (const MSG& msg : taken) {
    if (!msg.hwnd || detail::LookupWindow(msg.hwnd)) layer.posted.push_back(msg);
  }
}

std::optional<MSG> Posted(bool remove) {
  detail::LayerState& layer = detail::Layer();
  if (!layer.posted.empty()) {
    MSG msg = layer.posted.front();
    if (remove) layer.posted.pop_front();
    return msg;
  }
  if (!layer.quitPending) return std::nullopt;
  MSG quit;
  quit.message = WM_QUIT;
  quit.wParam = static_cast<WPARAM>(layer.quitCode);
  if (remove) layer.quitPending = false;
  return quit;
}

std::optional<MSG> NextMessage(bool remove) {
  detail::CloseWindowsOnQuit();
  TakeOtherThreadsPosts(detail::Layer());
  std::optional<MSG> msg = Posted(remove);
  if (!msg) msg = detail::TakeInput(remove);
  // Input that made no message may have posted one (a deactivation).
  if (!msg) msg = Posted(remove);
  if (!msg) {
    if (HWND hwnd = detail::FindWindowToPaint()) {
      msg = MSG{};
      msg->hwnd = hwnd;
      msg->message = WM_PAINT;
    }
  }
  DWORD now = detail::Layer().backend->TickCount();
  if (!msg) msg = detail::TakeDueTimer(now, remove);
  if (msg) {
    msg->time = now;
    msg->pt = detail::Layer().input.cursorPos;
  }
  return msg;
}

void WaitForInput() {
  detail::PresentAll();
  // What the accessibility buses brought may have made messages; the loop
  // looks for them before it waits.
  if (access::ServeAccess()) return;
  detail::LayerState& layer = detail::Layer();
  std::optional<DWORD> timer = detail::TimeToNextTimer(layer.backend->TickCount());
  BackendEvent event;
  if (layer.backend->WaitEvent(event, timer.value_or(UINT32_MAX))) {
    layer.input.events.push_back(detail::PendingInput{std::move(event), false});
  }
}

}  // namespace

BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax) {
  assert(!hwnd && filterMin == 0 && filterMax == 0 && "the task reads all its messages");
  (void)hwnd, (void)filterMin, (void)filterMax;
  if (!msg) return FALSE;
  for (;;) {
    if (std::optional<MSG> next = NextMessage(true)) {
      *msg = *next;
      return msg->message != WM_QUIT;
    }
    WaitForInput();
  }
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags) {
  assert(!hwnd && filterMin == 0 && filterMax == 0 && "the task reads all its messages");
  (void)hwnd, (void)filterMin, (void)filterMax;
  std::optional<MSG> next = NextMessage((removeFlags & PM_REMOVE) != 0);
  if (!next || !msg) return next.has_value();
  *msg = *next;
  return TRUE;
}

}  // namespace win
