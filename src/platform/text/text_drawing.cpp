// Drawing text: each glyph's runs of set pixels are written in the text
// colour, cut to the clip and to the text's cell box, so that nothing
// outside the box GetTextExtent and GetTextMetrics describe is touched.
#include <algorithm>

#include "platform/geometry/rect.h"
#include "platform/text/font.h"
#include "platform/text/font_engine.h"

namespace win::text {
namespace {

// The part of the logical rectangle `box` inside the clip rectangle and the
// surface, in device pixels; empty when there is none.
RECT DeviceArea(const Surface& s, const RECT& clipRect, const RECT& box) {
  const RECT r = geometry::Intersect(geometry::Intersect(clipRect, box), RECT{0, 0, s.width, s.height});
  return {r.left * s.scale, r.top * s.scale, r.right * s.scale, r.bottom * s.scale};
}

void FillRow(Surface& s, int deviceY, int x0, int x1, Pixel color) {
  if (x0 < x1) std::fill(s.row(deviceY) + x0, s.row(deviceY) + x1, color);
}

void DrawGlyphs(Surface& s, const RECT& area, const Font& font, int x, int y, std::string_view text, Pixel color) {
  const int scale = s.scale;
  const int baseline = y * scale + font.Baseline(scale);
  int pen = x;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const Glyph& designed = font.GlyphAt(byte, 1);
    const Glyph& glyph = font.GlyphAt(byte, scale);
    const int originX = pen * scale + ShiftIntoCell(designed, glyph, scale);
    pen += designed.advance;
    // Most of a line far wider than the window lies outside the area.
    if (originX + glyph.inkRight <= area.left || originX + glyph.inkLeft >= area.right) continue;
    for (const Span& span : glyph.spans) {
      const int row = baseline + span.dy;
      if (row < area.top || row >= area.bottom) continue;
      FillRow(s, row, std::max(originX + span.x0, area.left), std::min(originX + span.x1, area.right), color);
    }
  }
}

}  // namespace

void DrawString(Surface& s, raster::Clip clip, const Font& font, int x, int y, std::string_view cp1252,
                Pixel color) {
  const int width = MeasureString(font, cp1252);
  const RECT cell{x, y, x + width, y + font.layout().metrics.height};
  for (const RECT& clipRect : clip) {
    const RECT area = DeviceArea(s, clipRect, cell);
    if (!geometry::IsEmpty(area)) DrawGlyphs(s, area, font, x, y, cp1252, color);
  }
  if (font.underline()) DrawUnderline(s, clip, font, x, y, width, color);
}

void DrawUnderline(Surface& s, raster::Clip clip, const Font& font, int x, int y, int width, Pixel color) {
  const FontLayout& layout = font.layout();
  const int top = y + UnderlineTop(layout);
  const RECT line{x, top, x + width, top + layout.underlineThickness};
  for (const RECT& clipRect : clip) {
    const RECT area = DeviceArea(s, clipRect, line);
    for (int row = area.top; row < area.bottom; ++row) FillRow(s, row, area.left, area.right, color);
  }
}

}  // namespace win::text
