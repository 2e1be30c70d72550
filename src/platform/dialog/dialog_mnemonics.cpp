// Mnemonics: the character after a single '&' in a control's text.
#include <strings.h>

#include <cctype>
#include <string>

#include "platform/dialog/dialog_manager.h"
#include "platform/wm/window.h"

namespace win::dialog {

namespace {

char Folded(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// 0 when the text marks none ("&&" stands for '&' itself).
char MnemonicOf(const std::string& text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] != '&') return Folded(text[i + 1]);
    ++i;
  }
  return 0;
}

bool ShowsPrefixes(const detail::Window& w) {
  bool isStatic = strcasecmp(w.windowClass->name.c_str(), "static") == 0;
  return !isStatic || !(w.style & SS_NOPREFIX);
}

bool Answers(HWND control, char folded) {
  const detail::Window* w = detail::LookupWindow(control);
  return w && IsUsable(control) && ShowsPrefixes(*w) && MnemonicOf(w->text) == folded;
}

}  // namespace

HWND FindMnemonic(HWND dialog, HWND from, char c) {
  char folded = Folded(c);
  if (folded == 0) return HWND();
  return NextAround(DialogControls(dialog), DirectChild(dialog, from), false,
                    [folded](HWND control) { return Answers(control, folded); });
}

}  // namespace win::dialog
