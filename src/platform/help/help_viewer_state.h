// The viewer's state, shared by its window procedure, painting and search
// panel; one viewer exists at a time.
#pragma once

#include <string>
#include <vector>

#include "platform/help/help_document.h"
#include "platform/help/help_layout.h"
#include "platform/help/help_search.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"

namespace win::help::detail {

enum ButtonId { kContentsButton = 1, kSearchButton = 2, kBackButton = 3, kSearchEdit = 4 };

// Posted by the search field when the player has chosen: wParam is the
// match, or kNoMatch to close the panel.
constexpr UINT kSearchDone = WM_USER + 1;
constexpr WPARAM kNoMatch = 0xFFFF;

// Client-area geometry of the fixed-size window.
constexpr int kOuterWidth = 520;
constexpr int kOuterHeight = 440;
constexpr int kBarHeight = 32;
constexpr int kScrollBarWidth = 16;
constexpr int kEditHeight = 22;
constexpr int kListTop = kBarHeight + kEditHeight + 14;

struct Visit {
  int topic;
  int scroll;
};

struct ViewerState {
  HWND hwnd;
  HWND edit;
  HelpDocument doc;
  std::vector<KeywordEntry> index;
  int topic = 0;
  std::vector<Visit> history;
  TopicLayout layout;
  LayoutMetrics metrics;
  int scroll = 0;
  int focusStop = -1;
  unsigned pageSerial = 0;  // counts the layouts made, so that a screen reader's link names one page
  HFONT fonts[3];  // by TextStyle
  HDC measureDc;
  bool searching = false;
  std::vector<int> matches;  // indexes into `index`
  int selected = 0;          // index into `matches`
  int listTop = 0;           // first match shown
  bool draggingThumb = false;
  int dragOffset = 0;
};

// The live viewer; null when none is open.
ViewerState* Viewer();
// Frees the viewer's state, fonts and measuring DC.
void ReleaseViewer();
// The viewer window's procedure.
LRESULT ViewerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Text area (below the button bar, left of the scroll bar) in client
// coordinates.
RECT TextArea(const ViewerState& v);
RECT ScrollTrack(const ViewerState& v);
RECT ScrollThumb(const ViewerState& v);
int MaxScroll(const ViewerState& v);
void ScrollTo(ViewerState& v, int scroll);

void PaintViewer(ViewerState& v, HDC dc);

// The search panel.
void OpenSearch(ViewerState& v, std::string_view typed);
void CloseSearch(ViewerState& v);
void Refilter(ViewerState& v);
int ListRows(const ViewerState& v);
// Opens the topic of the chosen keyword.
void ChooseMatch(ViewerState& v, int match);
void MoveSelection(ViewerState& v, int delta);

void GoToTopic(ViewerState& v, int topic, bool remember);

}  // namespace win::help::detail
