/*
 * Turns UTF-8 text into characters and back, and finds spans of text by testing edges. An edge
 * function says whether a position, from 0 to the text's size, starts or ends a word, sentence or
 * line. SpanAt and UnitAt look up the edge functions for the kind ATK asks for, then search left
 * and right of the offset with them. An unknown kind or an offset outside the text gives the empty
 * span 0 to 0.
 */
#include "platform/access/atk/text_boundaries.h"

#include <algorithm>

namespace win::access::atk {

namespace {

using Edge = bool (*)(std::u32string_view text, int at);

bool Space(char32_t c) { return g_unichar_isspace(c); }
int Size(std::u32string_view text) { return static_cast<int>(text.size()); }

bool CharEdge(std::u32string_view, int) { return true; }
// In "one two" words start at 0 and 4; by WordEnd they end at 3 and 7.
bool WordStart(std::u32string_view t, int i) { return i < Size(t) && !Space(t[i]) && (i == 0 || Space(t[i - 1])); }
bool WordEnd(std::u32string_view t, int i) { return i > 0 && !Space(t[i - 1]) && (i == Size(t) || Space(t[i])); }
bool LineStart(std::u32string_view t, int i) { return i == 0 || t[i - 1] == U'\n'; }
bool LineEnd(std::u32string_view t, int i) { return i == Size(t) || t[i] == U'\n'; }
bool SentenceMark(char32_t c) { return c == U'.' || c == U'!' || c == U'?'; }
bool SentenceEnd(std::u32string_view t, int i) {
  // LineEnd goes first because it covers i == Size(t), where t[i] must not be read. A mark counts
  // only before a space, so "3.14" has no end at 2.
  return LineEnd(t, i) || (i > 0 && SentenceMark(t[i - 1]) && Space(t[i]));
}
bool SentenceStart(std::u32string_view t, int i) {
  if (LineStart(t, i)) return true;
  if (i == Size(t) || Space(t[i])) return false;
  // Steps back over spaces to look for the mark: in "Hi. Yo" position 4 is a start. The walk halts
  // at a newline, so an indented line does not start a second sentence after its indent.
  int before = i;
  while (before > 0 && Space(t[before - 1]) && t[before - 1] != U'\n') --before;
  return before < i && before > 0 && SentenceMark(t[before - 1]);
}

struct BoundaryEdges {
  AtkTextBoundary key;
  Edge edge;
};
constexpr BoundaryEdges kBoundaries[] = {
    {ATK_TEXT_BOUNDARY_CHAR, CharEdge},
    {ATK_TEXT_BOUNDARY_WORD_START, WordStart},
    {ATK_TEXT_BOUNDARY_WORD_END, WordEnd},
    {ATK_TEXT_BOUNDARY_SENTENCE_START, SentenceStart},
    {ATK_TEXT_BOUNDARY_SENTENCE_END, SentenceEnd},
    {ATK_TEXT_BOUNDARY_LINE_START, LineStart},
    {ATK_TEXT_BOUNDARY_LINE_END, LineEnd},
};

struct GranularityEdges {
  AtkTextGranularity key;
  Edge start;
  Edge end;
};
constexpr GranularityEdges kGranularities[] = {
    {ATK_TEXT_GRANULARITY_CHAR, CharEdge, CharEdge},
    {ATK_TEXT_GRANULARITY_WORD, WordStart, WordEnd},
    {ATK_TEXT_GRANULARITY_SENTENCE, SentenceStart, SentenceEnd},
    {ATK_TEXT_GRANULARITY_LINE, LineStart, LineEnd},
    {ATK_TEXT_GRANULARITY_PARAGRAPH, LineStart, LineEnd},
};

template <typename Entry, std::size_t size, typename Key>
const Entry* Lookup(const Entry (&table)[size], Key key) {
  auto entry = std::find_if(std::begin(table), std::end(table), [&](const Entry& e) { return e.key == key; });
  return entry == std::end(table) ? nullptr : entry;
}

TextSpan OneCharacter(std::u32string_view text, int offset) { return TextSpan{offset, std::min(offset + 1, Size(text))}; }

// Position 0 is not tested, as it is the answer anyway when no edge is found.
int LastAtOrBefore(std::u32string_view text, int at, Edge edge) {
  for (int i = at; i > 0; --i) {
    if (edge(text, i)) return i;
  }
  return 0;
}

// An edge at the offset itself does not count, and the text's end stands in for a missing one.
int FirstAfter(std::u32string_view text, int at, Edge edge) {
  for (int i = at + 1; i < Size(text); ++i) {
    if (edge(text, i)) return i;
  }
  return Size(text);
}

int FirstAtOrAfter(std::u32string_view text, int at, Edge edge) {
  return edge(text, at) ? at : FirstAfter(text, at, edge);
}

}  // namespace

std::u32string Characters(const std::string& utf8) {
  // g_utf8_to_ucs4_fast does not check its input, so invalid bytes must be replaced first.
  gchar* valid = g_utf8_make_valid(utf8.data(), static_cast<gssize>(utf8.size()));
  glong count = 0;
  gunichar* chars = g_utf8_to_ucs4_fast(valid, -1, &count);
  std::u32string result(reinterpret_cast<const char32_t*>(chars), static_cast<std::size_t>(count));
  g_free(chars);
  g_free(valid);
  return result;
}

std::string Utf8(std::u32string_view characters) {
  gchar* utf8 = g_ucs4_to_utf8(reinterpret_cast<const gunichar*>(characters.data()),
                               static_cast<glong>(characters.size()), nullptr, nullptr, nullptr);
  // GLib returns null for a character it cannot encode; the whole result is then empty.
  std::string result = utf8 ? utf8 : "";
  g_free(utf8);
  return result;
}

TextSpan SpanAt(std::u32string_view text, int offset, AtkTextBoundary boundary) {
  const BoundaryEdges* entry = Lookup(kBoundaries, boundary);
  if (!entry || offset < 0 || offset > Size(text)) return TextSpan{};
  if (entry->edge == CharEdge) return OneCharacter(text, offset);
  // From one edge to the next of the same kind: in "one two", WORD_START at offset 1 gives 0 to 4,
  // with the space.
  return TextSpan{LastAtOrBefore(text, offset, entry->edge), FirstAfter(text, offset, entry->edge)};
}

TextSpan UnitAt(std::u32string_view text, int offset, AtkTextGranularity granularity) {
  const GranularityEdges* entry = Lookup(kGranularities, granularity);
  if (!entry || offset < 0 || offset > Size(text)) return TextSpan{};
  if (entry->start == CharEdge) return OneCharacter(text, offset);
  int start = LastAtOrBefore(text, offset, entry->start);
  // The end has an edge of its own, so a word at offset 1 of "one two" is 0 to 3, without the
  // space. Offset 3, the space, gives the same word, as an end at the offset counts.
  return TextSpan{start, FirstAtOrAfter(text, std::max(start, offset), entry->end)};
}

}  // namespace win::access::atk
