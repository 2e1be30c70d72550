// The combo box's items as its owner draws them, and the keys that move a
// selection among them.
#include <algorithm>
#include <array>

#include "platform/controls/combo_box.h"
#include "platform/api/keys.h"

namespace win::controls {

namespace {

enum class Move { Step, Page, Home, End };

struct MoveKey {
  int key;
  Move move;
  int direction;
};

// Left and Right step like Up and Down. MovedIndex reads the direction for Step and Page and
// ignores it for Home and End.
constexpr std::array<MoveKey, 8> kMoveKeys{{
    {VK_UP, Move::Step, -1},
    {VK_LEFT, Move::Step, -1},
    {VK_DOWN, Move::Step, 1},
    {VK_RIGHT, Move::Step, 1},
    {VK_PRIOR, Move::Page, -1},
    {VK_NEXT, Move::Page, 1},
    {VK_HOME, Move::Home, -1},
    {VK_END, Move::End, 1},
}};

}  // namespace

bool IsItem(const ComboState& state, int item) {
  return item >= 0 && item < static_cast<int>(state.items.size());
}

void DrawItem(HWND combo, const ComboState& state, HDC dc, int item, const RECT& rect, UINT action,
              UINT itemState) {
  DRAWITEMSTRUCT draw;
  draw.CtlType = ODT_COMBOBOX;
  draw.CtlID = static_cast<UINT>(GetDlgCtrlID(combo));
  // An index outside the list goes to the owner as -1 with zero item data, never as an index into
  // items.
  draw.itemID = IsItem(state, item) ? item : -1;
  draw.itemAction = action;
  draw.itemState = itemState;
  draw.hwndItem = combo;
  draw.hDC = dc;
  draw.rcItem = rect;
  draw.itemData = IsItem(state, item) ? state.items[item] : 0;
  // The struct is on the stack, which is enough because SendMessage returns after the parent has
  // handled the message.
  LParamPointer pointer(&draw);
  SendMessage(GetParent(combo), WM_DRAWITEM, static_cast<WPARAM>(draw.CtlID), pointer.lParam());
}

void ChangeItemLook(HWND combo, const ComboState& state, HDC dc, int item, const RECT& rect, UINT from,
                    UINT to) {
  // Tracks what the owner has drawn so far, so each message carries the state reached at that
  // step. From 0 to selected and focused, it sends ODA_SELECT with ODS_SELECTED, then ODA_FOCUS
  // with both bits. A bit that doesn't differ sends nothing.
  UINT look = from;
  auto change = [&](UINT bit, UINT action) {
    if (((look ^ to) & bit) == 0) return;
    look = (look & ~bit) | (to & bit);
    DrawItem(combo, state, dc, item, rect, action, look);
  };
  // Focus goes on last and comes off first. An owner that inverts a focus frame therefore removes
  // it over the same ground it was drawn on.
  if (to & ODS_FOCUS) {
    change(ODS_SELECTED, ODA_SELECT);
    change(ODS_FOCUS, ODA_FOCUS);
  } else {
    change(ODS_FOCUS, ODA_FOCUS);
    change(ODS_SELECTED, ODA_SELECT);
  }
}

std::optional<int> MovedIndex(int key, int current, int count, int page) {
  auto it = std::find_if(kMoveKeys.begin(), kMoveKeys.end(), [&](const MoveKey& k) { return k.key == key; });
  if (it == kMoveKeys.end()) return std::nullopt;
  // An empty list must leave here, since std::clamp below needs count - 1 to be at least 0.
  if (count == 0) return current;
  // From no selection any key starts at an end of the list.
  if (current < 0 && it->move != Move::End) return 0;
  int to = current;
  switch (it->move) {
    case Move::Step: to = current + it->direction; break;
    // A page below 1 still moves one item. With 10 items, current 7 and a page of 5, the sum is 12
    // and the clamp gives 9.
    case Move::Page: to = current + it->direction * std::max(page, 1); break;
    case Move::Home: to = 0; break;
    case Move::End: to = count - 1; break;
  }
  return std::clamp(to, 0, count - 1);
}

}  // namespace win::controls
