// Inside the drawing calls: what a DC and a GDI object hold, and the
// look-ups the call files share.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <variant>

#include "platform/core/handle_table.h"
#include "platform/gdi/device_context.h"
#include "platform/raster/raster.h"
#include "platform/text/font_engine.h"
#include "platform/api/win_gdi.h"

namespace win::detail {

struct FontObject {
  text::FontRequest request;
  bool system = false;                 // the stock system font
  std::shared_ptr<text::Font> opened;  // resolved at first use
};

struct GdiObject {
  std::variant<raster::Pen, raster::Brush, FontObject> data;
  bool stock = false;
};

struct DeviceContext {
  DcTarget target;
  bool informationContext = false;  // made by CreateIC, ended by DeleteDC
  HPEN pen;
  HBRUSH brush;
  HFONT font;
  COLORREF textColor = RGB(0, 0, 0);
  COLORREF bkColor = RGB(255, 255, 255);
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
  POINT position;
};

constexpr int kStockObjectCount = SYSTEM_FONT + 1;

// The drawing calls' tables, held in the layer's record.
struct GdiRecord {
  HandleTable<DeviceContext> dcs;
  HandleTable<GdiObject> objects;
  std::array<HGDIOBJ, kStockObjectCount> stockObjects{};  // made at first use
  SIZE screenSize{640, 480};  // until window code reports the screen
};

// The running layer's record; with no layer running (a caller drawing on
// surfaces of its own), a record of the drawing calls' own that lives as
// long as the process (gdi_record.cpp).
GdiRecord& Gdi();

// The DC table (gdi_dc.cpp). A non-null handle that finds nothing is a
// bug in the caller, reported (ReportStaleHandle) with the call's name;
// the call then does nothing.
HDC AddDeviceContext(DcTarget target, bool informationContext);
DeviceContext* FindDc(HDC dc, const char* call);
// A DC that can draw: found and not an information context.
DeviceContext* FindDrawingDc(HDC dc, const char* call);
bool IsSelectedInAnyDc(HGDIOBJ object);

// The object table (gdi_objects.cpp), same rule for stale handles.
GdiObject* FindGdiObject(HGDIOBJ object, const char* call);
template <typename T>
T* FindGdiObjectAs(HGDIOBJ object, const char* call) {
  GdiObject* found = FindGdiObject(object, call);
  return found ? std::get_if<T>(&found->data) : nullptr;
}
// What the DC draws with; a missing object reads as the DC's default.
raster::Pen PenOf(const DeviceContext& dc);
raster::Brush BrushOf(const DeviceContext& dc);
raster::Rop RopOf(const DeviceContext& dc);
// A brush for FillRect and FrameRect: an object, or a system colour index
// + 1 as window classes give it.
std::optional<raster::Brush> FillBrush(HBRUSH brush, const char* call);
const text::Font& FontOf(const DeviceContext& dc);  // gdi_fonts.cpp

// The text of a (pointer, count) argument pair; nullopt when the pair is
// not valid.
inline std::optional<std::string_view> TextArgument(const char* text, int count) {
  if (count < 0 || (!text && count > 0)) return std::nullopt;
  return std::string_view(text, static_cast<std::size_t>(count));
}

// Geometry (gdi_damage.cpp). DC coordinates, held to the 16-bit range the
// program's values come from, moved to surface coordinates.
int ClampCoordinate(int v);
POINT ToSurface(const DeviceContext& dc, POINT p);
RECT ToSurface(const DeviceContext& dc, const RECT& r);
// Adds the part of `touched` (surface coordinates) inside the clip.
void AddDamage(DcTarget& target, const RECT& touched);

}  // namespace win::detail
