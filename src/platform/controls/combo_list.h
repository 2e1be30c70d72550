// Inside the layer: the dropped list of a combo box, a transient popup
// that shows the items a page at a time with a scroll bar when they do
// not all fit, and the item the pointer or the keys are on ("hot") drawn
// selected.
#pragma once

#include <memory>

#include "platform/controls/combo_box.h"

namespace win::controls {

enum class ListOutcome { Open, Chosen, Cancelled };

// What a held left button drives in the scroll bar.
enum class ScrollPart { None, LineUp, LineDown, PageUp, PageDown, Thumb };

struct ListState {
  HWND combo;
  std::shared_ptr<ComboState> owner;  // the combo box's items
  int rows = 1;  // items shown at once
  int top = 0;   // the first item shown
  int hot = -1;
  ListOutcome outcome = ListOutcome::Open;
  // The left button is down on the items (or still down from the click
  // that opened the list): letting it go over an item chooses that item.
  bool choosing = false;
  ScrollPart scrolling = ScrollPart::None;
  int thumbGrab = 0;  // where the thumb was taken, from its top
};

std::shared_ptr<ListState> FindList(HWND list);

int ItemCount(const ListState& list);
int MaxTop(const ListState& list);

// The parts of the list's client area.
struct ListLayout {
  RECT items;  // the items' column
  bool hasBar = false;
  RECT up, down, track, thumb;  // the scroll bar's parts
};

ListLayout LayoutOf(HWND list, const ListState& state);
ScrollPart ScrollPartAt(const ListLayout& layout, POINT p);
// The first item shown when the thumb's top is at `thumbTop`.
int TopForThumb(const ListLayout& layout, const ListState& state, int thumbTop);
void DrawScrollBar(HDC dc, const ListLayout& layout, const ListState& state);

}  // namespace win::controls
