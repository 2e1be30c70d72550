/*
 * Scans labels from left to right, taking each '&' together with the character after it.
 */
#include "platform/text/mnemonic.h"

#include <cctype>

namespace win::text {

ShownText ResolvePrefixes(std::string_view label) {
  ShownText shown;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '&') {
      if (++i == label.size()) break;
      // The position is noted before the character is appended: "E&xit" gives "Exit" with position
      // 1 underlined.
      if (label[i] != '&') shown.underlined.push_back(shown.text.size());
    }
    shown.text.push_back(label[i]);
  }
  return shown;
}

char MnemonicOf(std::string_view label) {
  for (std::size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] != '&') return static_cast<char>(std::tolower(static_cast<unsigned char>(label[i + 1])));
    // Steps over the second '&', so that "&&x" does not mark x.
    ++i;
  }
  return 0;
}

}  // namespace win::text
