// Any bytes as a menu item's or a control's text: the label before a tab
// shows every character but the '&' marks, each underline falls on a shown
// character, the mnemonic is the first of them, and a text whose every
// '&' is doubled shows as written with nothing underlined.
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/text/mnemonic.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string_view label = text.substr(0, text.find('\t'));
  const win::text::ShownText shown = win::text::ResolvePrefixes(label);

  std::size_t marks = 0;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '&') ++marks, ++i;
  }
  Require(shown.text.size() == label.size() - marks);
  for (std::size_t k = 0; k < shown.underlined.size(); ++k) {
    Require(shown.underlined[k] < shown.text.size());
    Require(k == 0 || shown.underlined[k - 1] < shown.underlined[k]);
  }
  const char expected = shown.underlined.empty()
                            ? 0
                            : static_cast<char>(std::tolower(static_cast<unsigned char>(shown.text[shown.underlined[0]])));
  Require(win::text::MnemonicOf(label) == expected);

  std::string escaped;
  for (char c : label) escaped += c == '&' ? std::string("&&") : std::string(1, c);
  const win::text::ShownText plain = win::text::ResolvePrefixes(escaped);
  Require(plain.text == label && plain.underlined.empty() && win::text::MnemonicOf(escaped) == 0);
  return 0;
}
