#include "platform/text/font_layout.h"

#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cstdint>

namespace win::text {
namespace {

// A height of 0 asks for the default size, the system font's cell.
constexpr int kDefaultCellHeight = 16;
// Requests beyond this many logical pixels are taken as this size.
constexpr int kMaxSize = 500;

// Fonts whose sizes the original's layouts depend on, pinned to its
// metrics at 96 dpi whatever face stands in for them.
struct PinnedFont {
  std::string_view face;
  int height;  // as requested
  int cellHeight;
  int aveCharWidth;
};
constexpr PinnedFont kPinnedFonts[] = {
    {"System", 0, 16, 7},
    {"System", 16, 16, 7},
    {"Helv", -11, 13, 6},  // 8 points: dialog base units 6 by 13
};

// A face's vertical and horizontal sizes in its design units, measured the
// way the original platform measured them: the cell from the OS/2 table's
// Windows ascent and descent, the average width from its average.
struct FaceUnits {
  int unitsPerEm = 1000;
  int ascent = 905;
  int descent = 212;
  int externalLeading = 33;
  int aveWidth = 441;
  int maxWidth = 1000;
  int underlinePosition = -106;  // centre of the stroke, above the baseline
  int underlineThickness = 73;
};

FaceUnits UnitsOf(FT_Face face) {
  FaceUnits u;
  if (face == nullptr || face->units_per_EM == 0) return u;
  u.unitsPerEm = face->units_per_EM;
  u.ascent = face->ascender;
  u.descent = -face->descender;
  u.maxWidth = face->max_advance_width;
  u.aveWidth = face->max_advance_width / 2;
  u.underlinePosition = face->underline_position;
  u.underlineThickness = face->underline_thickness;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 != nullptr && os2->version != 0xFFFF) {
    if (os2->usWinAscent + os2->usWinDescent > 0) {
      u.ascent = os2->usWinAscent;
      u.descent = os2->usWinDescent;
    }
    if (os2->xAvgCharWidth > 0) u.aveWidth = os2->xAvgCharWidth;
  }
  // What the face's line spacing adds to the cell.
  u.externalLeading = std::max(0, face->height - (u.ascent + u.descent));
  if (u.ascent < 0 || u.descent < 0 || u.ascent + u.descent == 0) u = FaceUnits{};
  return u;
}

// a * b / c rounded, for a, b >= 0 and c > 0.
int Scale(int a, int b, int c) {
  return static_cast<int>((2 * std::int64_t{a} * b + c) / (2 * std::int64_t{c}));
}

const PinnedFont* FindPin(const FontRequest& request) {
  auto it = std::ranges::find_if(kPinnedFonts, [&](const PinnedFont& p) {
    return p.height == request.height && SameFaceName(p.face, request.face);
  });
  return it == std::end(kPinnedFonts) ? nullptr : &*it;
}

}  // namespace

FontLayout LayOutFont(const FontRequest& request, FT_Face face) {
  const FaceUnits u = UnitsOf(face);
  const int cellUnits = u.ascent + u.descent;
  const PinnedFont* pin = FindPin(request);
  const int height = std::clamp(request.height == 0 ? kDefaultCellHeight : request.height, -kMaxSize, kMaxSize);

  FontLayout layout;
  FontMetrics& m = layout.metrics;
  int ppem = 1;
  if (height > 0) {  // the cell is given; the em follows from it
    ppem = std::max(1, Scale(height, u.unitsPerEm, cellUnits));
    m.height = height;
    m.ascent = Scale(height, u.ascent, cellUnits);
  } else {  // the em is given; the cell follows from it
    ppem = -height;
    m.ascent = Scale(ppem, u.ascent, u.unitsPerEm);
    m.height = m.ascent + Scale(ppem, u.descent, u.unitsPerEm);
  }
  if (pin != nullptr) m.height = pin->cellHeight;
  layout.pinned = pin != nullptr;
  m.descent = m.height - m.ascent;
  m.internalLeading = std::max(0, m.height - ppem);
  m.externalLeading = pin != nullptr ? 0 : Scale(ppem, u.externalLeading, u.unitsPerEm);

  const int naturalAve = std::max(1, Scale(ppem, u.aveWidth, u.unitsPerEm));
  const int width = std::clamp(request.width, 0, kMaxSize);
  layout.pixelsPerEmY = ppem;
  layout.pixelsPerEmX = width > 0 ? std::max(1, Scale(ppem, width, naturalAve)) : ppem;
  m.aveCharWidth = pin != nullptr ? pin->aveCharWidth : width > 0 ? width : naturalAve;
  m.maxCharWidth = Scale(layout.pixelsPerEmX, u.maxWidth, u.unitsPerEm);
  m.weight = EffectiveWeight(request);

  const int thickness = std::clamp(Scale(ppem, u.underlineThickness, u.unitsPerEm), 1, m.height);
  const int centreBelowBaseline = Scale(ppem, std::max(0, -u.underlinePosition), u.unitsPerEm);
  layout.underlineThickness = thickness;
  layout.underlineOffset = std::max(1, centreBelowBaseline - thickness / 2);
  return layout;
}

void PlaceBaseline(FontLayout& layout, int descent) {
  FontMetrics& m = layout.metrics;
  m.descent = std::clamp(descent, 0, m.height);
  m.ascent = m.height - m.descent;
}

int UnderlineTop(const FontLayout& layout) {
  const FontMetrics& m = layout.metrics;
  return std::max(0, std::min(m.ascent + layout.underlineOffset, m.height - layout.underlineThickness));
}

}  // namespace win::text
