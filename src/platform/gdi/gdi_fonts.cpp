// The DC's font: resolved at first use, measured for the program.
#include <algorithm>
#include <optional>

#include "platform/gdi/gdi_state.h"

namespace win {
namespace detail {

// The opened font is kept in the font object, not in the DC, so the DCs that select the same
// object share it and it is opened once. This is why a const DC is enough.
const text::Font& FontOf(const DeviceContext& dc) {
  FontObject* font = FindGdiObjectAs<FontObject>(dc.font, "a selected font");
  if (!font) {
    // Static, so that the returned reference stays valid after the call.
    static const std::shared_ptr<text::Font> system = text::SystemFont();
    return *system;
  }
  if (!font->opened) font->opened = font->system ? text::SystemFont() : text::OpenFont(font->request);
  return *font->opened;
}

}  // namespace detail

namespace {

// Both public forms report a stale DC under the one name passed here. The height comes from the
// font alone, so it does not depend on the text.
std::optional<SIZE> Extent(HDC dc, std::string_view text) {
  const detail::DeviceContext* found = detail::FindDc(dc, "GetTextExtent");
  if (!found) return std::nullopt;
  const text::Font& font = detail::FontOf(*found);
  return SIZE{text::MeasureString(font, text), text::Metrics(font).height};
}

}  // namespace

BOOL GetTextExtentPoint(HDC dc, const char* text, int count, SIZE* size) {
  std::optional<std::string_view> checked = detail::TextArgument(text, count);
  if (!size || !checked) return FALSE;
  std::optional<SIZE> extent = Extent(dc, *checked);
  // The caller's size is written on success only.
  if (!extent) return FALSE;
  *size = *extent;
  return TRUE;
}

DWORD GetTextExtent(HDC dc, std::string_view text) {
  std::optional<SIZE> extent = Extent(dc, text);
  if (!extent) return 0;
  // Holds each value to what a word can carry: a width of 70000 gives 65535, where a bare cast
  // would wrap to 4464.
  auto word = [](int v) { return static_cast<WORD>(std::clamp(v, 0, 0xFFFF)); };
  return static_cast<DWORD>(MAKELONG(word(extent->cx), word(extent->cy)));
}

DWORD GetTextExtent(HDC dc, const char* text, int count) {
  std::optional<std::string_view> checked = detail::TextArgument(text, count);
  return checked ? GetTextExtent(dc, *checked) : 0;
}

BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics) {
  // FindDc rather than FindDrawingDc, so that an information context can be measured too.
  const detail::DeviceContext* found = detail::FindDc(dc, __func__);
  if (!found || !metrics) return FALSE;
  const text::FontMetrics& m = text::Metrics(detail::FontOf(*found));
  metrics->tmHeight = m.height;
  metrics->tmAscent = m.ascent;
  metrics->tmDescent = m.descent;
  metrics->tmInternalLeading = m.internalLeading;
  metrics->tmExternalLeading = m.externalLeading;
  metrics->tmAveCharWidth = m.aveCharWidth;
  metrics->tmMaxCharWidth = m.maxCharWidth;
  metrics->tmWeight = m.weight;
  return TRUE;
}

}  // namespace win
