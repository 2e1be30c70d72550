// The system's metrics at 96 dpi, the beep, and procedure instances.
#include <array>
#include <type_traits>

#include "platform/core/layer_state.h"

namespace win {

namespace {

struct FixedMetric {
  int index;
  int value;
};

constexpr std::array<FixedMetric, 11> kFixedMetrics{{
    {SM_CXVSCROLL, 17},
    {SM_CYCAPTION, 20},
    {SM_CXBORDER, 1},
    {SM_CYBORDER, 1},
    {SM_CXDLGFRAME, 4},
    {SM_CYDLGFRAME, 4},
    {SM_CXICON, 32},
    {SM_CYICON, 32},
    {SM_CXCURSOR, 32},
    {SM_CYCURSOR, 32},
    {SM_CYMENU, 18},
}};

}  // namespace

int GetSystemMetrics(int index) {
  const Backend& backend = *detail::Layer().backend;
  if (index == SM_CXSCREEN) return backend.ScreenSize().cx;
  if (index == SM_CYSCREEN) return backend.ScreenSize().cy;
  if (index == SM_MOUSEPRESENT) return backend.MousePresent() ? 1 : 0;
  for (const FixedMetric& m : kFixedMetrics) {
    if (m.index == index) return m.value;
  }
  return 0;
}

void MessageBeep(UINT) { detail::Layer().backend->Beep(); }

// One address space and no data segments: a procedure is its own instance.
static_assert(std::is_same_v<DLGPROC, FARPROC>, "dialog procedures use the same calls");
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE) { return proc; }
void FreeProcInstance(FARPROC) {}

}  // namespace win
