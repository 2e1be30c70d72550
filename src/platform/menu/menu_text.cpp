/*
 * Takes item texts apart and measures them. The mnemonic search and the width both work on the
 * label alone, so a key name after the tab affects neither.
 */
#include "platform/menu/menu_text.h"

#include <cctype>

#include "platform/text/mnemonic.h"

namespace win::detail {

namespace {

// Through unsigned char, because std::tolower is undefined for most negative values.
char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

// The first tab splits: "Open\tCtrl+O" gives "Open" and "Ctrl+O".
ItemText SplitItemText(std::string_view text) {
  std::size_t tab = text.find('\t');
  if (tab == std::string_view::npos) return ItemText{text, {}};
  return ItemText{text.substr(0, tab), text.substr(tab + 1)};
}

std::string ShownLabel(std::string_view label) { return text::ResolvePrefixes(label).text; }

int FindMnemonic(const Menu& menu, char c) {
  for (std::size_t i = 0; c != 0 && i < menu.items.size(); ++i) {
    const MenuItem& item = menu.items[i];
    if (!(item.flags & MF_SEPARATOR) && text::MnemonicOf(SplitItemText(item.text).label) == Folded(c))
      return static_cast<int>(i);
  }
  return -1;
}

int LabelWidth(HDC dc, std::string_view label) { return LOWORD(GetTextExtent(dc, ShownLabel(label))); }

}  // namespace win::detail
