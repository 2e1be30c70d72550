/*
 * Keeps the viewer's own help as text in the help file format and has ParseHelp turn it into a
 * document. Each call parses the text again, so the caller owns the result and may change it.
 */
#include "platform/help/help_on_help.h"

#include <cassert>

namespace win::help {

namespace {

// The contents topic must stay first. A link names a topic's id, and without a label it shows that
// topic's title, so [[keys]] reads "Keys and mouse". A closing parenthesis directly before a
// double quote would end the string early.
constexpr const char* kText = R"(@topic contents
@title How to Use Help
@keywords help, using help, viewer
This window shows help topics. Text in **green, underlined** is a link: click it to open the topic it names.
= Topics
- [[buttons]]
- [[keys]]
- [[search]]

@topic buttons
@title The buttons
@keywords buttons, contents, back
- **Contents** shows the first topic of the help file, which lists the others.
- **Search** opens the list of keywords; click it again to close the list.
- **Back** returns to the topic you saw before, where you were in it.
Back to [[contents|How to Use Help]].

@topic keys
@title Keys and mouse
@keywords keys, keyboard, scrolling, mouse wheel
- **Up** and **Down** scroll by a line, **Page Up** and **Page Down** by a window.
- **Home** and **End** go to the top and the bottom of the topic.
- **Tab** and **Shift+Tab** pick the next or the previous link; **Enter** follows it.
- **Backspace** goes back, like the Back button.
- The mouse wheel scrolls, and so does the scroll bar at the right: drag its box, or click above or below it.
Back to [[contents|How to Use Help]].

@topic search
@title Searching
@keywords search, keywords, find
Click **Search** and type a word: the list keeps the keywords that hold what you typed, those that begin with it first. **Up** and **Down** choose a keyword; **Enter** or a click opens its topic; **Escape** closes the list.
Back to [[contents|How to Use Help]].
)";

}  // namespace

HelpDocument HelpOnHelp() {
  std::optional<HelpDocument> doc = ParseHelp(kText);
  // ParseHelp refuses only NUL bytes and text without a topic, and this text has neither.
  assert(doc);
  return std::move(*doc);
}

}  // namespace win::help
