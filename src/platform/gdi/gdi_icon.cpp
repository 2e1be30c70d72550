// Icons drawn through a DC at their own size, transparent where the
// picture is.
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/icon_table.h"

namespace win {

BOOL DrawIcon(HDC dc, int x, int y, HICON icon) {
  detail::DeviceContext* found = detail::FindDrawingDc(dc, __func__);
  const Image* image = detail::FindIconImage(icon);
  if (!found || !image) return FALSE;
  POINT at = detail::ToSurface(*found, POINT{x, y});
  raster::DrawImage(*found->target.surface, found->target.clip, at, *image);
  detail::AddDamage(found->target, RECT{at.x, at.y, at.x + image->width, at.y + image->height});
  return TRUE;
}

}  // namespace win
