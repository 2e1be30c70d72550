// Pens, brushes and fonts: the object table, the stock objects, creation,
// selection into DCs and deletion.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <utility>
#include <variant>

#include "platform/gdi/gdi_state.h"
#include "platform/core/stale_handle.h"

namespace win {
namespace detail {
namespace {

struct StockDefinition {
  int index;
  GdiObject object;
};

raster::Brush SolidBrush(COLORREF color) { return raster::Brush{false, PixelFromColor(color)}; }
raster::Pen SolidPen(COLORREF color) { return raster::Pen{false, 1, PixelFromColor(color)}; }

// Fills the record's stock table on first use. Slot 0 doubles as the mark that this was done, so
// the definitions must include the object with index 0. The mark sits in the record, so each
// GdiRecord gets handles from its own object table.
const std::array<HGDIOBJ, kStockObjectCount>& StockObjects() {
  GdiRecord& gdi = Gdi();
  if (gdi.stockObjects[0]) return gdi.stockObjects;
  const StockDefinition definitions[] = {
      {WHITE_BRUSH, {SolidBrush(RGB(255, 255, 255)), true}},
      {LTGRAY_BRUSH, {SolidBrush(RGB(192, 192, 192)), true}},
      {GRAY_BRUSH, {SolidBrush(RGB(128, 128, 128)), true}},
      {DKGRAY_BRUSH, {SolidBrush(RGB(64, 64, 64)), true}},
      {BLACK_BRUSH, {SolidBrush(RGB(0, 0, 0)), true}},
      {NULL_BRUSH, {raster::Brush{true, 0}, true}},
      {WHITE_PEN, {SolidPen(RGB(255, 255, 255)), true}},
      {BLACK_PEN, {SolidPen(RGB(0, 0, 0)), true}},
      {NULL_PEN, {raster::Pen{true, 1, 0}, true}},
      {SYSTEM_FONT, {FontObject{text::FontRequest{"System"}, true, nullptr}, true}},
  };
  // An index that has no definition keeps its null handle, and GetStockObject returns that.
  for (const StockDefinition& d : definitions) gdi.stockObjects[d.index] = HGDIOBJ(gdi.objects.Add(d.object));
  return gdi.stockObjects;
}

// All kinds share one table, and nothing checks that Handle suits T; the caller has to name the
// matching pair. The object is marked as not stock, so DeleteObject can remove it.
template <typename Handle, typename T>
Handle AddObject(T data) {
  return Handle(HGDIOBJ(Gdi().objects.Add(GdiObject{std::move(data), false})));
}

// Joins several lambdas into one visitor for std::visit. A new alternative in GdiObject::data
// without its own lambda in SelectObject then fails to compile.
template <typename... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace

GdiObject* FindGdiObject(HGDIOBJ object, const char* call) {
  GdiObject* found = Gdi().objects.Find(object.value);
  if (!found && object) ReportStaleHandle(call);
  return found;
}

// Returns a copy, so the drawing code holds no pointer into the object table. A handle to an
// object of another kind also ends in the default, as std::get_if yields nullptr.
raster::Pen PenOf(const DeviceContext& dc) {
  const raster::Pen* pen = FindGdiObjectAs<raster::Pen>(dc.pen, "a selected pen");
  return pen ? *pen : SolidPen(RGB(0, 0, 0));
}

raster::Brush BrushOf(const DeviceContext& dc) {
  const raster::Brush* brush = FindGdiObjectAs<raster::Brush>(dc.brush, "a selected brush");
  return brush ? *brush : SolidBrush(RGB(255, 255, 255));
}

raster::Rop RopOf(const DeviceContext& dc) {
  return dc.rop2 == R2_NOT ? raster::Rop::Not : raster::Rop::CopyPen;
}

std::optional<raster::Brush> FillBrush(HBRUSH brush, const char* call) {
  // Handle values carry a generation in their upper bits, so these small
  // values never name a table slot.
  if (brush.value >= 1 && brush.value <= COLOR_BTNHIGHLIGHT + 1) {
    // The offset of 1 keeps colour index 0 apart from the null handle. COLOR_WINDOW + 1, for
    // example, leads to GetSysColor(COLOR_WINDOW) and a white brush.
    return SolidBrush(GetSysColor(static_cast<int>(brush.value) - 1));
  }
  // A null brush ends up here too and gives nullopt without a report.
  const raster::Brush* found = FindGdiObjectAs<raster::Brush>(brush, call);
  if (!found) return std::nullopt;
  return *found;
}

}  // namespace detail

HBRUSH CreateSolidBrush(COLORREF color) {
  return detail::AddObject<HBRUSH>(detail::SolidBrush(color));
}

// Styles other than solid and null give a null handle. The width is held to 1 to 255, so a width
// of 0 makes a pen one pixel wide.
HPEN CreatePen(int style, int width, COLORREF color) {
  if (style != PS_SOLID && style != PS_NULL) return HPEN();
  return detail::AddObject<HPEN>(
      raster::Pen{style == PS_NULL, std::clamp(width, 1, 255), PixelFromColor(color)});
}

// Records the request only; FontOf opens the font when it is first needed. Escapement,
// orientation, strike-out, character set, precision, quality and pitch are not passed on.
HFONT CreateFontIndirect(const LOGFONT* logFont) {
  if (!logFont) return HFONT();
  text::FontRequest request;
  // The face name may fill its array with no terminator, so the length is bounded by the array
  // size.
  request.face.assign(logFont->lfFaceName, strnlen(logFont->lfFaceName, LF_FACESIZE));
  request.height = detail::ClampCoordinate(logFont->lfHeight);
  request.width = std::clamp(logFont->lfWidth, 0, 32767);
  // FW_DONTCARE and anything below it become FW_NORMAL, and a weight of 1200 becomes 1000.
  request.weight = logFont->lfWeight <= FW_DONTCARE ? FW_NORMAL : std::min(logFont->lfWeight, 1000);
  request.italic = logFont->lfItalic != 0;
  request.underline = logFont->lfUnderline != 0;
  return detail::AddObject<HFONT>(detail::FontObject{std::move(request), false, nullptr});
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                 BYTE quality, BYTE pitchAndFamily, const char* faceName) {
  LOGFONT logFont;
  logFont.lfHeight = height;
  logFont.lfWidth = width;
  logFont.lfEscapement = escapement;
  logFont.lfOrientation = orientation;
  logFont.lfWeight = weight;
  logFont.lfItalic = italic;
  logFont.lfUnderline = underline;
  logFont.lfStrikeOut = strikeOut;
  logFont.lfCharSet = charSet;
  logFont.lfOutPrecision = outPrecision;
  logFont.lfClipPrecision = clipPrecision;
  logFont.lfQuality = quality;
  logFont.lfPitchAndFamily = pitchAndFamily;
  // Copies at most LF_FACESIZE - 1 characters and writes no terminator after a name that long; the
  // bounded read in CreateFontIndirect does not depend on one.
  if (faceName) std::strncpy(logFont.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&logFont);
}

HGDIOBJ GetStockObject(int index) {
  if (index < 0 || index >= detail::kStockObjectCount) return HGDIOBJ();
  return detail::StockObjects()[index];
}

// The object's kind decides which of the DC's three slots is swapped, and the slot's old handle is
// returned so that the caller can select it back. The DC stores just the handle; the object stays
// in the table. Both look-ups run before the test, so two stale handles are both reported.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  detail::DeviceContext* found = detail::FindDc(dc, __func__);
  detail::GdiObject* selected = detail::FindGdiObject(object, __func__);
  if (!found || !selected) return HGDIOBJ();
  return std::visit(
      detail::Overloaded{
          [&](const raster::Pen&) { return HGDIOBJ(std::exchange(found->pen, HPEN(object))); },
          [&](const raster::Brush&) { return HGDIOBJ(std::exchange(found->brush, HBRUSH(object))); },
          [&](const detail::FontObject&) { return HGDIOBJ(std::exchange(found->font, HFONT(object))); },
      },
      selected->data);
}

// The conversion to HGDIOBJ picks the general overload; without it each of these three would call
// itself without end.
HPEN SelectObject(HDC dc, HPEN pen) { return HPEN(SelectObject(dc, HGDIOBJ(pen))); }
HBRUSH SelectObject(HDC dc, HBRUSH brush) { return HBRUSH(SelectObject(dc, HGDIOBJ(brush))); }
HFONT SelectObject(HDC dc, HFONT font) { return HFONT(SelectObject(dc, HGDIOBJ(font))); }

// An object still selected in a DC is refused with FALSE, so the caller must select another one
// first and then delete.
BOOL DeleteObject(HGDIOBJ object) {
  const detail::GdiObject* found = detail::FindGdiObject(object, __func__);
  if (!found) return FALSE;
  // Reports success but keeps the object. Removing it would leave a dead handle in stockObjects,
  // which is not rebuilt once slot 0 is set. Tested before the selection, so a stock object in use
  // also gives TRUE.
  if (found->stock) return TRUE;
  if (detail::IsSelectedInAnyDc(object)) return FALSE;
  detail::Gdi().objects.Remove(object.value);
  return TRUE;
}

}  // namespace win
