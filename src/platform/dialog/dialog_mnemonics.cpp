// Mnemonics: the character after a single '&' in a control's text.
#include <strings.h>

#include <cctype>
#include <string>

#include "platform/dialog/dialog_manager.h"
#include "platform/text/mnemonic.h"
#include "platform/wm/window.h"

namespace win::dialog {

namespace {

char Folded(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// SS_NOPREFIX counts for the static class alone, because other classes give the same style bit
// their own meaning.
bool ShowsPrefixes(const detail::Window& w) {
  bool isStatic = strcasecmp(w.windowClass->name.c_str(), "static") == 0;
  return !isStatic || !(w.style & SS_NOPREFIX);
}

bool Answers(HWND control, char folded) {
  const detail::Window* w = detail::LookupWindow(control);
  // The typed character arrives in lower case, so the match relies on MnemonicOf giving lower case
  // too.
  return w && IsUsable(control) && ShowsPrefixes(*w) && text::MnemonicOf(w->text) == folded;
}

}  // namespace

HWND FindMnemonic(HWND dialog, HWND from, char c) {
  char folded = Folded(c);
  if (folded == 0) return HWND();
  // With controls A, B, C and the focus in B, the order tried is C, A, B.
  return NextAround(DialogControls(dialog), DirectChild(dialog, from), false,
                    [folded](HWND control) { return Answers(control, folded); });
}

}  // namespace win::dialog
