// Fonts in the 16-bit form that WM_SETFONT carries. A handle's low word
// holds its slot, unique among live objects, so the last font given a
// word is the one it names.
#include <unordered_map>

#include "platform/api/win_controls.h"
#include "platform/core/layer_state.h"

namespace win {

namespace {

struct FontWords {
  std::unordered_map<WORD, HFONT> fonts;
};

std::unordered_map<WORD, HFONT>& FontsByWord() { return detail::RoomRecord<FontWords>().fonts; }

}  // namespace

WORD FontWord(HFONT font) {
  WORD word = LOWORD(font.value);
  if (font) FontsByWord()[word] = font;
  return word;
}

HFONT FontFromWord(WORD word) {
  auto it = FontsByWord().find(word);
  return it == FontsByWord().end() ? HFONT() : it->second;
}

}  // namespace win
