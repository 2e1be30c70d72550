/*
 * Turns characters of a font face into lists of pixel runs and works out how far a drawn glyph
 * must move to fit its cell. Get renders a character the first time it is asked for: Render makes
 * the cache's own FT_Size current, loads and styles the outline, and SpansOf cuts the resulting
 * bitmap into runs. Render also records the columns the ink covers, which ShiftIntoCell needs to
 * compare the same glyph at two scales.
 */
#include "platform/text/glyph_cache.h"

#include FT_SIZES_H
#include FT_SYNTHESIS_H

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "platform/text/cp1252.h"

namespace win::text {
namespace {

// One row of a one-bit picture as runs of set bits.
void AppendRowSpans(const unsigned char* bits, int width, int dy, int left, std::vector<Span>& spans) {
  int x = 0;
  // The leftmost pixel is the highest bit of a byte. A row 01101100 with left = 2 gives the runs
  // [1, 3) and [4, 6), stored as [3, 5) and [6, 8).
  auto bitAt = [&](int i) { return (bits[i >> 3] >> (7 - (i & 7))) & 1; };
  while (x < width) {
    while (x < width && bitAt(x) == 0) ++x;
    const int start = x;
    while (x < width && bitAt(x) == 1) ++x;
    if (x > start) {
      spans.push_back({static_cast<std::int16_t>(dy), static_cast<std::int16_t>(left + start),
                       static_cast<std::int16_t>(left + x)});
    }
  }
}

std::vector<Span> SpansOf(const FT_GlyphSlot slot) {
  std::vector<Span> spans;
  const FT_Bitmap& bitmap = slot->bitmap;
  if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.buffer == nullptr) return spans;
  const int rows = static_cast<int>(bitmap.rows);
  const int pitch = std::abs(bitmap.pitch);
  for (int r = 0; r < rows; ++r) {
    // A negative pitch stores the rows bottom-up.
    const int stored = bitmap.pitch >= 0 ? r : rows - 1 - r;
    // With bitmap_top = 9, row 0 gets dy -9 and row 9 gets dy 0, the first row below the baseline.
    AppendRowSpans(bitmap.buffer + static_cast<std::ptrdiff_t>(stored) * pitch, static_cast<int>(bitmap.width),
                   r - slot->bitmap_top, slot->bitmap_left, spans);
  }
  return spans;
}

}  // namespace

int ShiftIntoCell(const Glyph& designed, const Glyph& drawn, int scale) {
  const int least = -drawn.inkLeft;
  const int most = designed.advance * scale - drawn.inkRight;
  // Twice the distance between the ink centres; a half pixel goes right.
  const int twice = scale * (designed.inkLeft + designed.inkRight) - (drawn.inkLeft + drawn.inkRight);
  // Division truncates towards zero, so only positive values need the extra one: 3 becomes 2 and
  // -3 becomes -1.
  const int centred = twice >= 0 ? (twice + 1) / 2 : twice / 2;
  // Ink 9 wide at column 0 in a cell of 7 gives least 0 and most -2, so it moves by -1 and sticks
  // out one pixel on either side.
  return least <= most ? std::clamp(centred, least, most) : (least + most) / 2;
}

GlyphCache::GlyphCache(const FaceChoice& choice, int pixelsPerEmX, int pixelsPerEmY, int blankAdvance)
    : choice_(choice), blankAdvance_(blankAdvance) {
  if (!choice_.face) return;
  FT_Face face = choice_.face->get();
  // A null size_ marks a cache without a usable size; Render then returns blank glyphs.
  if (FT_New_Size(face, &size_) != 0) {
    size_ = nullptr;
    return;
  }
  FT_Activate_Size(size_);
  if (FT_Set_Pixel_Sizes(face, pixelsPerEmX, pixelsPerEmY) != 0) {
    FT_Done_Size(size_);
    size_ = nullptr;
  }
}

GlyphCache::~GlyphCache() {
  if (size_ != nullptr) FT_Done_Size(size_);
}

const Glyph& GlyphCache::Get(unsigned char byte) {
  // The optional tells a blank glyph from one not yet rendered, so a failed character is not tried
  // again.
  std::optional<Glyph>& glyph = glyphs_[byte];
  if (!glyph) glyph = Render(byte);
  return *glyph;
}

int GlyphCache::DescenderDepth() {
  if (!descenderDepth_) {
    int depth = 0;
    for (unsigned char byte : std::string_view("gjpqy()")) {
      // Row dy 0 already lies below the baseline, so a lowest row of 2 means a depth of 3.
      for (const Span& span : Get(byte).spans) depth = std::max(depth, span.dy + 1);
    }
    descenderDepth_ = depth;
  }
  return *descenderDepth_;
}

Glyph GlyphCache::Render(unsigned char byte) {
  Glyph glyph{{}, blankAdvance_};
  if (size_ == nullptr) return glyph;
  FT_Face face = choice_.face->get();
  // The size is the face's current one only while this cache renders.
  FT_Activate_Size(size_);
  const FT_UInt index = FT_Get_Char_Index(face, CodePointFromCp1252(byte));
  // Outlines only, so that both display scales draw the same shapes.
  if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO | FT_LOAD_NO_BITMAP) != 0) return glyph;
  FT_GlyphSlot slot = face->glyph;
  if (choice_.slanted) FT_GlyphSlot_Oblique(slot);
  if (choice_.emboldened) FT_GlyphSlot_Embolden(slot);
  // Rounds 26.6 fixed point to whole pixels: 480 (7.5) gives 8. It is read after emboldening,
  // which can widen the advance, and before rendering, so that a failed render still keeps its
  // width.
  glyph.advance = static_cast<int>((slot->advance.x + 32) >> 6);
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return glyph;
  glyph.spans = SpansOf(slot);
  if (!glyph.spans.empty()) {
    // Starting from a real span matters: starting from 0 would stretch ink at [3, 8) to [0, 8).
    glyph.inkLeft = glyph.spans.front().x0;
    glyph.inkRight = glyph.spans.front().x1;
    for (const Span& span : glyph.spans) {
      glyph.inkLeft = std::min<int>(glyph.inkLeft, span.x0);
      glyph.inkRight = std::max<int>(glyph.inkRight, span.x1);
    }
  }
  return glyph;
}

}  // namespace win::text
