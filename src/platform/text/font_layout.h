// Where a font sits in its character cell at 96 dpi: the metrics the
// program sees, the size its glyphs are rendered at, and its underline.
#pragma once

#include "platform/text/font_face.h"

namespace win::text {

struct FontLayout {
  FontMetrics metrics;
  int pixelsPerEmX = 1;  // at display scale 1
  int pixelsPerEmY = 1;
  int underlineOffset = 1;  // rows from the baseline to the underline's top
  int underlineThickness = 1;
  // The cell's height is fixed, whatever the face; its baseline is placed
  // once the face's descenders have been measured (PlaceBaseline).
  bool pinned = false;
};

// With no face (no font could be loaded at all) the layout follows the
// proportions of a common sans serif face.
FontLayout LayOutFont(const FontRequest& request, FT_Face face);

// Leaves `descent` rows of the cell below the baseline.
void PlaceBaseline(FontLayout& layout, int descent);

// The underline's top row in the cell, kept inside the cell.
int UnderlineTop(const FontLayout& layout);

}  // namespace win::text
