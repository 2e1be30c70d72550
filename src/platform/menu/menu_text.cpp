#include "platform/menu/menu_text.h"

#include <cctype>

namespace win::detail {

namespace {

char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// The character after a single '&' ("&&" shows one '&'), or 0.
char MnemonicOf(std::string_view label) {
  for (std::size_t i = 0; i + 1 < label.size(); ++i) {
    if (label[i] != '&') continue;
    if (label[i + 1] != '&') return Folded(label[i + 1]);
    ++i;
  }
  return 0;
}

}  // namespace

ItemText SplitItemText(std::string_view text) {
  std::size_t tab = text.find('\t');
  if (tab == std::string_view::npos) return ItemText{text, {}};
  return ItemText{text.substr(0, tab), text.substr(tab + 1)};
}

std::string ShownLabel(std::string_view label) {
  std::string shown;
  for (std::size_t i = 0; i < label.size(); ++i) {
    if (label[i] == '&' && ++i == label.size()) break;
    shown.push_back(label[i]);
  }
  return shown;
}

int FindMnemonic(const Menu& menu, char c) {
  for (std::size_t i = 0; c != 0 && i < menu.items.size(); ++i) {
    const MenuItem& item = menu.items[i];
    if (!(item.flags & MF_SEPARATOR) && MnemonicOf(SplitItemText(item.text).label) == Folded(c))
      return static_cast<int>(i);
  }
  return -1;
}

int LabelWidth(HDC dc, std::string_view label) { return LOWORD(GetTextExtent(dc, ShownLabel(label))); }

}  // namespace win::detail
