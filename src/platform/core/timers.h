// Inside the layer: the timers' part of the message loop.
#pragma once

#include <optional>

#include "platform/api/win_user.h"

namespace win::detail {

// WM_TIMER for a due timer, its next tick counted from `now`; with
// `remove` false the timer stays due.
std::optional<MSG> TakeDueTimer(DWORD now, bool remove);
// Milliseconds until the earliest timer is due (0: one is due), or none.
std::optional<DWORD> TimeToNextTimer(DWORD now);
void KillWindowTimers(HWND hwnd);

}  // namespace win::detail
