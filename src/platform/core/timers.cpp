// Timers per (window, identifier). A tick is made when the loop finds the
// timer due, never queued ahead: a late timer ticks once, and a killed one
// never again.
#include "platform/core/timers.h"

#include <algorithm>

#include "platform/core/layer_state.h"

namespace win {

namespace {

// Milliseconds from `now` until `due`; negative once it has passed. The
// tick count wraps, so only the difference is meaningful.
std::int32_t Remaining(DWORD due, DWORD now) { return static_cast<std::int32_t>(due - now); }

}  // namespace

namespace detail {

std::optional<MSG> TakeDueTimer(DWORD now, bool remove) {
  auto& timers = Layer().timers;
  // The most overdue first; among equals the oldest timer.
  auto due = std::min_element(timers.begin(), timers.end(), [&](const Timer& a, const Timer& b) {
    return Remaining(a.due, now) < Remaining(b.due, now);
  });
  if (due == timers.end() || Remaining(due->due, now) > 0) return std::nullopt;
  MSG msg;
  msg.hwnd = due->hwnd;
  msg.message = WM_TIMER;
  msg.wParam = static_cast<WPARAM>(due->id);
  if (remove) due->due = now + due->interval;
  return msg;
}

std::optional<DWORD> TimeToNextTimer(DWORD now) {
  std::optional<DWORD> next;
  for (const Timer& t : Layer().timers) {
    auto wait = static_cast<DWORD>(std::max<std::int32_t>(Remaining(t.due, now), 0));
    if (!next || wait < *next) next = wait;
  }
  return next;
}

void KillWindowTimers(HWND hwnd) {
  std::erase_if(Layer().timers, [&](const Timer& t) { return t.hwnd == hwnd; });
}

}  // namespace detail

UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, std::nullptr_t) {
  if (!detail::WindowRecord(hwnd, "SetTimer")) return 0;
  detail::LayerState& layer = detail::Layer();
  UINT interval = std::max(elapseMs, 1u);
  DWORD due = layer.backend->TickCount() + interval;
  auto& timers = layer.timers;
  auto it = std::find_if(timers.begin(), timers.end(),
                         [&](const detail::Timer& t) { return t.hwnd == hwnd && t.id == id; });
  if (it != timers.end()) {
    it->interval = interval;
    it->due = due;
  } else {
    timers.push_back(detail::Timer{hwnd, id, interval, due});
  }
  return id != 0 ? id : 1;
}

BOOL KillTimer(HWND hwnd, UINT id) {
  if (hwnd && !detail::WindowRecord(hwnd, "KillTimer")) return FALSE;
  auto& timers = detail::Layer().timers;
  return std::erase_if(timers, [&](const detail::Timer& t) { return t.hwnd == hwnd && t.id == id; }) > 0;
}

DWORD GetTickCount() { return detail::Layer().backend->TickCount(); }

}  // namespace win
