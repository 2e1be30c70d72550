// Fonts: faces found through fontconfig, glyphs rendered by FreeType as
// hinted one-bit bitmaps and cached per (font, character). Text inside the
// program is Windows-1252; the engine maps each byte to its code point.
// FreeType and fontconfig are included only below this folder.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/raster/raster.h"

namespace win::text {

// What a program asks for, as the original's logical font: height > 0 is
// the cell height, height < 0 the character height (cell less internal
// leading), 0 a default; weight 400 normal, 700 bold.
struct FontRequest {
  std::string face;  // "Helv", "System", or a family name
  int height = 0;
  int width = 0;     // 0: the face's natural width
  int weight = 400;
  bool italic = false;
  bool underline = false;
};

// Logical pixels at 96 dpi, as GetTextMetrics reports them.
struct FontMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
  int weight = 400;
};

class Font;

// Resolves the request (never fails: a missing face falls back to a sans
// serif face). "Helv", "MS Sans Serif" and "System" name sans serif faces;
// face names ignore case. The system font: a bold sans serif pinned to cell
// height 16, average character width 7, no external leading; "System" at
// height 0 or 16 gives it. "Helv" at 8 points (height -11): dialog base
// units 6 by 13. Equal requests share one font. FreeType and fontconfig
// are set up at the first call.
std::shared_ptr<Font> OpenFont(const FontRequest& request);
std::shared_ptr<Font> SystemFont();

const FontMetrics& Metrics(const Font& font);
// Width of the text in logical pixels, exactly what DrawString advances.
// Widths add up: the width of a text is the sum of its characters' widths,
// so a character's place is the width of the text before it.
int MeasureString(const Font& font, std::string_view cp1252);
// Draws the glyphs with their cell's top-left at (x, y) in `color`; the
// background is left alone. Only pixels inside the clip and inside the
// text's box, (x, y) to (x + MeasureString, y + height), are touched. At
// display scale 2 the glyphs are rendered at twice the size, each in a cell
// twice its logical one, with its ink where the ink at scale 1 would lie.
// An underlined font underlines the whole text.
void DrawString(Surface& s, raster::Clip clip, const Font& font, int x, int y, std::string_view cp1252,
                Pixel color);
// The font's underline, `width` logical pixels long, under a cell whose
// top-left is (x, y): for a mnemonic, x and width are the place and width
// of the character it marks.
void DrawUnderline(Surface& s, raster::Clip clip, const Font& font, int x, int y, int width, Pixel color);

}  // namespace win::text
