/*
 * Builds fonts and answers their metric queries. OpenFont chooses a face, lays it out and shares
 * the result among equal requests; the font then creates a glyph cache per display scale on first
 * need. Widths come from the scale 1 cache.
 */
#include "platform/text/font_engine.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <map>
#include <string>
#include <tuple>

#include "platform/text/font.h"

namespace win::text {

Font::Font(FaceChoice choice, const FontLayout& layout, bool underline)
    : choice_(std::move(choice)), layout_(layout), underline_(underline) {
  // Only ascent and descent change here, so the scale 1 cache, built from the em sizes and average
  // width, still fits the layout.
  if (layout_.pinned) PlaceBaseline(layout_, CacheFor(1).DescenderDepth());
}

int Font::Advance(unsigned char byte) const { return CacheFor(1).Get(byte).advance; }

const Glyph& Font::GlyphAt(unsigned char byte, int scale) const { return CacheFor(scale).Get(byte); }

int Font::Baseline(int scale) const {
  const FontMetrics& m = layout_.metrics;
  if (scale == 1) return m.ascent;
  // With height 16, ascent 13 and descenders 7 deep at scale 2, this gives min(26, 32 - 7) = 25.
  return std::max(0, std::min(m.ascent * scale, m.height * scale - CacheFor(scale).DescenderDepth()));
}

GlyphCache& Font::CacheFor(int scale) const {
  assert(scale >= 1);
  const auto index = static_cast<std::size_t>(scale - 1);
  if (caches_.size() <= index) caches_.resize(index + 1);
  // Caches are held by pointer, so growing the vector for a larger scale leaves references already
  // handed out valid.
  std::unique_ptr<GlyphCache>& cache = caches_[index];
  if (!cache) {
    cache = std::make_unique<GlyphCache>(choice_, layout_.pixelsPerEmX * scale, layout_.pixelsPerEmY * scale,
                                         layout_.metrics.aveCharWidth * scale);
  }
  return *cache;
}

namespace {

// Requests that differ only in ways the engine ignores share one font.
using RequestKey = std::tuple<std::string, int, int, int, bool, bool>;

RequestKey KeyOf(const FontRequest& request) {
  std::string face = request.face;
  for (char& c : face) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return {face, request.height, request.width, EffectiveWeight(request), request.italic, request.underline};
}

}  // namespace

std::shared_ptr<Font> OpenFont(const FontRequest& request) {
  static std::map<RequestKey, std::weak_ptr<Font>> openFonts;
  // Held weakly, so the map keeps no font alive; an expired slot is refilled below.
  std::weak_ptr<Font>& slot = openFonts[KeyOf(request)];
  if (auto font = slot.lock()) return font;
  FaceChoice choice = ChooseFace(request);
  // Must come before choice is moved from; a null face gets default proportions.
  const FontLayout layout = LayOutFont(request, choice.face ? choice.face->get() : nullptr);
  auto font = std::make_shared<Font>(std::move(choice), layout, request.underline);
  slot = font;
  return font;
}

std::shared_ptr<Font> SystemFont() {
  // This reference keeps the system font's slot from expiring.
  static const std::shared_ptr<Font> font = OpenFont({.face = "System", .height = 16, .weight = 700});
  return font;
}

const FontMetrics& Metrics(const Font& font) { return font.layout().metrics; }

int MeasureString(const Font& font, std::string_view cp1252) {
  int width = 0;
  for (char c : cp1252) width += font.Advance(static_cast<unsigned char>(c));
  return width;
}

}  // namespace win::text
