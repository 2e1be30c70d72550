// A font as the engine keeps it: its face, its layout in the cell, and a
// glyph cache for each display scale it has been drawn at.
#pragma once

#include <memory>
#include <vector>

#include "platform/text/font_layout.h"
#include "platform/text/glyph_cache.h"

namespace win::text {

class Font {
 public:
  // A pinned cell's baseline is placed here, from the face's descenders.
  Font(FaceChoice choice, const FontLayout& layout, bool underline);

  const FontLayout& layout() const { return layout_; }
  bool underline() const { return underline_; }
  // Logical pixels: the advance at scale 1, whatever the display scale.
  int Advance(unsigned char byte) const;
  // Device pixels of a surface at `scale`.
  const Glyph& GlyphAt(unsigned char byte, int scale) const;
  // The baseline's device row in the cell. At scale 1 it lies `ascent`
  // rows down; at larger scales it rises where the descenders of the
  // larger glyphs would otherwise leave the cell.
  int Baseline(int scale) const;

 private:
  GlyphCache& CacheFor(int scale) const;

  FaceChoice choice_;
  FontLayout layout_;
  bool underline_;
  // Glyphs are rendered on first use, so a const font fills its caches.
  mutable std::vector<std::unique_ptr<GlyphCache>> caches_;  // index: scale - 1
};

}  // namespace win::text
