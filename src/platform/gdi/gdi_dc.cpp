// The DC table and the DC's state: colours, background mode, raster
// operation, current position.
#include <utility>

#include "platform/gdi/gdi_state.h"
#include "platform/core/stale_handle.h"

namespace win {
namespace detail {

// Only the handles need setting here; colours, modes and position start from the initialisers in
// DeviceContext. The first call on a record also builds its stock objects, through GetStockObject.
HDC AddDeviceContext(DcTarget target, bool informationContext) {
  DeviceContext dc;
  dc.target = std::move(target);
  dc.informationContext = informationContext;
  dc.pen = HPEN(GetStockObject(BLACK_PEN));
  dc.brush = HBRUSH(GetStockObject(WHITE_BRUSH));
  dc.font = HFONT(GetStockObject(SYSTEM_FONT));
  return HDC(Gdi().dcs.Add(std::move(dc)));
}

HDC CreateDeviceContext(DcTarget target) { return AddDeviceContext(std::move(target), false); }

// Unlike FindDc, a stale handle goes unreported here; the caller just gets nullptr.
DcTarget* FindDcTarget(HDC dc) {
  DeviceContext* found = Gdi().dcs.Find(dc.value);
  return found ? &found->target : nullptr;
}

// Nothing is deselected explicitly: IsSelectedInAnyDc scans the DCs in the table, so removing this
// one is what frees its objects for DeleteObject.
void DestroyDeviceContext(HDC dc) { Gdi().dcs.Remove(dc.value); }

DeviceContext* FindDc(HDC dc, const char* call) {
  DeviceContext* found = Gdi().dcs.Find(dc.value);
  if (!found && dc) ReportStaleHandle(call);
  return found;
}

// An information context has no surface and gives nullptr without a report, since its handle is
// valid.
DeviceContext* FindDrawingDc(HDC dc, const char* call) {
  DeviceContext* found = FindDc(dc, call);
  return found && found->target.surface ? found : nullptr;
}

// Compares handles, not contents: two pens made with the same values count separately.
bool IsSelectedInAnyDc(HGDIOBJ object) {
  bool selected = false;
  Gdi().dcs.ForEach([&](std::uint32_t, const DeviceContext& dc) {
    selected = selected || HGDIOBJ(dc.pen) == object || HGDIOBJ(dc.brush) == object ||
               HGDIOBJ(dc.font) == object;
  });
  return selected;
}

}  // namespace detail

COLORREF SetTextColor(HDC dc, COLORREF color) {
  detail::DeviceContext* found = detail::FindDc(dc, __func__);
  return found ? std::exchange(found->textColor, color) : 0;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
  detail::DeviceContext* found = detail::FindDc(dc, __func__);
  return found ? std::exchange(found->bkColor, color) : 0;
}

int SetBkMode(HDC dc, int mode) {
  detail::DeviceContext* found = detail::FindDc(dc, __func__);
  if (!found || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  return std::exchange(found->bkMode, mode);
}

int SetROP2(HDC dc, int rop) {
  detail::DeviceContext* found = detail::FindDc(dc, __func__);
  // RopOf knows just these two operations, so any other is refused and the current one stays.
  if (!found || (rop != R2_COPYPEN && rop != R2_NOT)) return 0;
  return std::exchange(found->rop2, rop);
}

// Returns the old position packed, x in the low word and y in the high one. Clamping on the way in
// means the WORD casts lose nothing: (-1, 2) comes back as 0x0002FFFF. A result of 0 can mean
// either a missing DC or an old position of (0, 0).
DWORD MoveTo(HDC dc, int x, int y) {
  detail::DeviceContext* found = detail::FindDc(dc, __func__);
  if (!found) return 0;
  POINT previous = std::exchange(
      found->position, POINT{detail::ClampCoordinate(x), detail::ClampCoordinate(y)});
  return static_cast<DWORD>(MAKELONG(static_cast<WORD>(previous.x), static_cast<WORD>(previous.y)));
}

}  // namespace win
