/*
 * Names the offending call on stderr and aborts, in builds without NDEBUG and while the switch is
 * on.
 */
#include "platform/core/stale_handle.h"

#include <cstdio>
#include <cstdlib>

namespace win::detail {

namespace {
bool assertsOn = true;
}

void ReportStaleHandle([[maybe_unused]] const char* call) {
#ifndef NDEBUG
  if (assertsOn) {
    std::fprintf(stderr, "stale handle passed to %s\n", call);
    std::abort();
  }
#endif
}

void SetStaleHandleAsserts(bool on) { assertsOn = on; }

}  // namespace win::detail
