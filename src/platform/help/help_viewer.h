// The help viewer: one top-level window at a time that shows a help
// document's topics, follows links, goes back, and searches keywords.
#pragma once

#include <string_view>
#include <vector>

#include "platform/help/help_document.h"
#include "platform/api/win_types.h"

namespace win::help {

// Shows the document's topic, opening the viewer (or taking it over for
// this document) and bringing it to the front. Returns false when the
// window cannot be made.
bool ShowHelpTopic(HelpDocument doc, int topic);
// Shows the document's contents with the search panel open on `typed`.
bool ShowHelpSearch(HelpDocument doc, std::string_view typed);
// Closes the viewer if it is open.
void CloseHelpViewer();
// The viewer's window, or null.
HWND HelpViewerWindow();

// What the viewer shows, for tests and for the keyboard handling.
struct ViewerView {
  int topic = -1;
  int scroll = 0;
  bool searching = false;
  int selected = -1;  // the chosen keyword's index in the search index
  std::vector<RECT> links;  // each link piece's box in client coordinates
};
ViewerView HelpViewerView();

}  // namespace win::help
