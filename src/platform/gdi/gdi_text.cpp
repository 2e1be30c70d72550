// Text through a DC: TextOut at a point, DrawText for one line in a
// rectangle with alignment, clipping and '&' mnemonics.
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/gdi_state.h"
#include "platform/geometry/rect.h"
#include "platform/text/mnemonic.h"

namespace win {
namespace {

using detail::DeviceContext;

// Draws one line with its cell's top-left at `at` (surface coordinates).
void DrawLine(DeviceContext& dc, POINT at, std::string_view text,
              std::span<const std::size_t> underlined, raster::Clip clip) {
  // The callers have made sure that there is a surface: TextOut through FindDrawingDc, DrawText by
  // its own test.
  Surface& surface = *dc.target.surface;
  const text::Font& font = detail::FontOf(dc);
  RECT box{at.x, at.y, at.x + text::MeasureString(font, text), at.y + text::Metrics(font).height};
  // The background has to come before the glyphs, or it would cover them. In TRANSPARENT mode the
  // surface shows through around the text.
  if (dc.bkMode == OPAQUE) raster::FillRect(surface, clip, box, PixelFromColor(dc.bkColor));
  Pixel color = PixelFromColor(dc.textColor);
  text::DrawString(surface, clip, font, at.x, at.y, text, color);
  // Each entry is an index into the text and must lie inside it. For "Exit" with index 1, the line
  // starts after the width of "E" and is as wide as "x".
  for (std::size_t i : underlined) {
    int left = text::MeasureString(font, text.substr(0, i));
    int width = text::MeasureString(font, text.substr(i, 1));
    text::DrawUnderline(surface, clip, font, at.x + left, at.y, width, color);
  }
  // Glyphs are cut to their cells, so the box is all that changed.
  detail::AddDamage(dc.target, box);
}

// DT_CENTER wins over DT_RIGHT when both are set. Between 10 and 110, a text 40 wide starts at 10
// + 60 / 2 = 40; one 120 wide starts at 0 and sticks out by 10 on both sides.
int AlignedLeft(const RECT& r, int width, UINT format) {
  if (format & DT_CENTER) return r.left + (r.right - r.left - width) / 2;
  if (format & DT_RIGHT) return r.right - width;
  return r.left;
}

// Vertical placement applies to single lines only, as it always did.
int AlignedTop(const RECT& r, int height, UINT format) {
  if (!(format & DT_SINGLELINE)) return r.top;
  if (format & DT_VCENTER) return r.top + (r.bottom - r.top - height) / 2;
  if (format & DT_BOTTOM) return r.bottom - height;
  return r.top;
}

// Cutting disjoint rectangles keeps them disjoint, as DcTarget's clip requires. The result is
// empty when the rectangle lies wholly outside the clip.
std::vector<RECT> ClipTo(const DeviceContext& dc, const RECT& r) {
  std::vector<RECT> clip;
  clip.reserve(dc.target.clip.size());
  for (const RECT& c : dc.target.clip) {
    RECT inside = geometry::Intersect(c, r);
    if (!geometry::IsEmpty(inside)) clip.push_back(inside);
  }
  return clip;
}

}  // namespace

BOOL TextOut(HDC dc, int x, int y, std::string_view text) {
  DeviceContext* found = detail::FindDrawingDc(dc, __func__);
  if (!found) return FALSE;
  DrawLine(*found, detail::ToSurface(*found, POINT{x, y}), text, {}, found->target.clip);
  return TRUE;
}

BOOL TextOut(HDC dc, int x, int y, const char* text, int count) {
  std::optional<std::string_view> checked = detail::TextArgument(text, count);
  return checked ? TextOut(dc, x, y, *checked) : FALSE;
}

int DrawText(HDC dc, std::string_view text, const RECT* rect, UINT format) {
  // FindDc, not FindDrawingDc: an information context has no surface but can still be asked for
  // the line height.
  DeviceContext* found = detail::FindDc(dc, __func__);
  if (!found || !rect) return 0;
  text::ShownText shown;
  if (format & DT_NOPREFIX) {
    shown.text = text;
  } else {
    shown = text::ResolvePrefixes(text);
  }
  const text::Font& font = detail::FontOf(*found);
  int height = text::Metrics(font).height;
  if (!found->target.surface) return height;
  RECT r = detail::ToSurface(*found, *rect);
  // Measures the resolved text, so prefix characters that were taken out do not shift the
  // alignment.
  POINT at{AlignedLeft(r, text::MeasureString(font, shown.text), format), AlignedTop(r, height, format)};
  if (format & DT_NOCLIP) {
    DrawLine(*found, at, shown.text, shown.underlined, found->target.clip);
  } else {
    // Narrows the drawing only; DrawLine still records damage against the DC's own clip.
    std::vector<RECT> clip = ClipTo(*found, r);
    DrawLine(*found, at, shown.text, shown.underlined, clip);
  }
  return height;
}

int DrawText(HDC dc, const char* text, int count, const RECT* rect, UINT format) {
  // A count of -1 asks for the length up to the terminator, searched for in at most 32767
  // characters. With a null text the count stays -1, which TextArgument rejects like any other
  // negative count, and the call returns 0.
  if (text && count == -1) count = static_cast<int>(strnlen(text, 0x7FFF));
  std::optional<std::string_view> checked = detail::TextArgument(text, count);
  return checked ? DrawText(dc, *checked, rect, format) : 0;
}

}  // namespace win
