// Fonts in the 16-bit form that WM_SETFONT carries. A handle's low word
// holds its slot, unique among live objects, so the last font given a
// word is the one it names.
#include <unordered_map>

#include "platform/api/win_controls.h"

namespace win {

namespace {

std::unordered_map<WORD, HFONT>& FontsByWord() {
  static std::unordered_map<WORD, HFONT> fonts;
  return fonts;
}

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
