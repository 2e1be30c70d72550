// The glyphs of one font at one display scale, rendered by FreeType as
// hinted one-bit pictures on first use and kept for the font's life.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/text/font_face.h"

namespace win::text {

// A run of set pixels [x0, x1) in row dy, in device pixels relative to the
// pen position on the baseline (dy < 0 above it).
struct Span {
  std::int16_t dy;
  std::int16_t x0;
  std::int16_t x1;
};

struct Glyph {
  std::vector<Span> spans;
  int advance = 0;  // whole device pixels
  int inkLeft = 0;  // the columns the spans cover, [inkLeft, inkRight)
  int inkRight = 0;
};

// How far to move `drawn`, the glyph rendered at `scale`, within its cell
// of `scale` times the advance of `designed`, the same glyph at scale 1.
// Its ink is centred where the ink of `designed` lies, scaled: letters that
// hinting made wider at scale 1 than at the larger size then share their
// spare room between both sides instead of leaving a hole after them. The
// ink is then moved as little as keeps it in the cell, or centred on the
// cell when it is wider. At scale 1 a glyph moves only to fit its cell.
int ShiftIntoCell(const Glyph& designed, const Glyph& drawn, int scale);

class GlyphCache {
 public:
  // Sizes in device pixels. Without a face every glyph is blank and
  // advances by `blankAdvance`.
  GlyphCache(const FaceChoice& choice, int pixelsPerEmX, int pixelsPerEmY, int blankAdvance);
  ~GlyphCache();
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // `byte` is a Windows-1252 character.
  const Glyph& Get(unsigned char byte);
  // How many rows the descenders of plain text reach below the baseline.
  int DescenderDepth();

 private:
  Glyph Render(unsigned char byte);

  FaceChoice choice_;
  FT_Size size_ = nullptr;
  int blankAdvance_;
  std::array<std::optional<Glyph>, 256> glyphs_;
  std::optional<int> descenderDepth_;
};

}  // namespace win::text
