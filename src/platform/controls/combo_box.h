// Inside the layer: the "combobox" class's state, and what its closed
// field, its dropped list and the owner drawing share.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/controls/control_base.h"
#include "platform/api/win_combo.h"

namespace win::controls {

struct ComboState : ControlState {
  std::vector<DWORD> items;  // each item's data
  int selection = -1;
  int itemHeight = 0;
  int listRoom = 0;  // the height below the field the dropped list may take
  bool focused = false;
  HWND list;  // the dropped list while it shows
};

std::shared_ptr<ComboState> FindCombo(HWND combo);
bool IsItem(const ComboState& state, int item);

// The closed field: a frame, the item's rectangle and the drop-down
// button at the right.
int FieldHeight(int itemHeight);
RECT FieldItemRect(HWND combo);
// The look of the field's item: selected and focused while the combo box
// has the focus.
UINT FieldItemState(const ComboState& state);
void DrawField(HWND combo, const ComboState& state, HDC dc);
// Redraws the button alone: pushed in while the list is down.
void DrawFieldButton(HWND combo, const ComboState& state);
// Blanks the field's item and has the owner draw it entire.
void DrawFieldItem(HWND combo, const ComboState& state, HDC dc);

// A framed box with a raised face (flat and shaded above and left when
// pushed): the scroll bar's thumb; with an arrow on it, pointing down or
// up, the field's button and the scroll bar's arrows.
void DrawRaisedBox(HDC dc, const RECT& r, bool pushed);
void DrawArrowButton(HDC dc, const RECT& r, bool down, bool pushed, bool enabled);

// Owner drawing: WM_DRAWITEM to the combo box's parent for `item` (-1 or
// an index out of range: no item).
void DrawItem(HWND combo, const ComboState& state, HDC dc, int item, const RECT& rect, UINT action,
              UINT itemState);
// Takes an item from the look `from` to the look `to` with ODA_SELECT and
// ODA_FOCUS draws, one per state that changes: the focus leaves before the
// selection does and comes after it.
void ChangeItemLook(HWND combo, const ComboState& state, HDC dc, int item, const RECT& rect, UINT from,
                    UINT to);

// Where a selection key (arrows, Page Up/Down, Home, End) moves from
// `current` among `count` items, a page being `page` items; nothing for
// another key.
std::optional<int> MovedIndex(int key, int current, int count, int page);

// The dropped list: how many items it shows at once, and where it drops
// on the screen (below the field, or above where the screen ends).
int ListRows(const ComboState& state);
RECT DroppedRect(HWND combo, const ComboState& state);
// Opens the list and runs it until it closes; the choice made there
// becomes the selection. `mouseHeld`: the left button that opened it is
// still down, and letting it go over an item chooses that item.
void DropDown(HWND combo, ComboState& state, bool mouseHeld);
// Closes the dropped list without choosing.
void CloseUp(const ComboState& state);
// Selects `item` in the field, redrawing it; false when it was selected.
bool ChangeSelection(HWND combo, ComboState& state, int item);

LRESULT ComboBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboListProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
constexpr const char* kComboListClass = "ComboLBox";

}  // namespace win::controls
