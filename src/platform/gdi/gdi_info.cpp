// Information contexts and device capabilities of the one display.
#include <strings.h>

#include "platform/gdi/gdi_state.h"

namespace win {
namespace detail {

void SetScreenSize(SIZE size) { Gdi().screenSize = size; }

}  // namespace detail

HDC CreateIC(const char* driver, const char*, const char*, const void*) {
  if (!driver || strcasecmp(driver, "DISPLAY") != 0) return HDC();
  return detail::AddDeviceContext(detail::DcTarget{}, true);
}

BOOL DeleteDC(HDC dc) {
  const detail::DeviceContext* found = detail::FindDc(dc, __func__);
  if (!found || !found->informationContext) return FALSE;
  detail::DestroyDeviceContext(dc);
  return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
  if (!detail::FindDc(dc, __func__)) return 0;
  // The program always sees 96 logical pixels per inch; the layer scales
  // for high-density displays on its own.
  switch (index) {
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case HORZRES: return detail::Gdi().screenSize.cx;
    case VERTRES: return detail::Gdi().screenSize.cy;
    default: return 0;
  }
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
  return detail::FindDc(dc, __func__) && (points || count <= 0) ? TRUE : FALSE;
}

}  // namespace win
