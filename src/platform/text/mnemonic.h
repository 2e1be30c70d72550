// A label's '&' marks, read the same way by menus, controls, dialogs and
// DrawText: "&x" shows x underlined and makes it the mnemonic, "&&" shows
// one '&', and a '&' at the very end shows nothing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace win::text {

struct ShownText {
  std::string text;
  std::vector<std::size_t> underlined;  // positions in `text`
};

ShownText ResolvePrefixes(std::string_view label);

// The first underlined character in lower case; 0 when none is marked.
char MnemonicOf(std::string_view label);

}  // namespace win::text
