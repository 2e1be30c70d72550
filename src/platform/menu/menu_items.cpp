// The calls that read and change a menu's items: popups, check marks and
// the enabled state.
#include "platform/menu/menu_table.h"

#include <algorithm>
#include <cstring>

namespace win {

namespace {

constexpr UINT kNoItem = static_cast<UINT>(-1);

// By position in this menu, or by command here or in any popup below.
detail::MenuItem* FindItem(detail::Menu& menu, UINT item, UINT flags) {
  // The index is unsigned, so a negative position cast to UINT becomes huge and fails the bound
  // check. A position never reaches into popups.
  if (flags & MF_BYPOSITION) return item < menu.items.size() ? &menu.items[item] : nullptr;
  for (detail::MenuItem& candidate : menu.items) {
    if (candidate.flags & MF_POPUP) {
      detail::Menu* popup = detail::LookupMenu(candidate.popup);
      // The search goes depth first: a popup's items are tried before the items that follow it,
      // and the first match wins when a command occurs twice. The item that opens a popup is never
      // matched by command itself, so it can be reached only by position.
      if (detail::MenuItem* found = popup ? FindItem(*popup, item, flags) : nullptr) return found;
    } else if (!(candidate.flags & MF_SEPARATOR) && candidate.id == item) {
      return &candidate;
    }
  }
  return nullptr;
}

// Replaces the item's `mask` bits with those of `bits`; returns the bits
// it had, or -1 without such an item.
int ChangeItem(HMENU menu, UINT item, UINT flags, UINT mask, const char* call) {
  detail::Menu* record = detail::MenuRecord(menu, call);
  detail::MenuItem* found = record ? FindItem(*record, item, flags) : nullptr;
  if (!found) return -1;
  UINT previous = found->flags & mask;
  // One argument carries both the lookup mode and the new state; the mask keeps MF_BYPOSITION out
  // of the stored flags. With MF_BYPOSITION | MF_CHECKED and the mask MF_CHECKED, only the check
  // bit changes and a grayed item stays grayed.
  found->flags = (found->flags & ~mask) | (flags & mask);
  return static_cast<int>(previous);
}

}  // namespace

HMENU GetSubMenu(HMENU menu, int position) {
  detail::Menu* record = detail::MenuRecord(menu, "GetSubMenu");
  if (!record || position < 0 || static_cast<std::size_t>(position) >= record->items.size()) return HMENU();
  return record->items[static_cast<std::size_t>(position)].popup;
}

int GetMenuItemCount(HMENU menu) {
  detail::Menu* record = detail::MenuRecord(menu, "GetMenuItemCount");
  return record ? static_cast<int>(record->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position) {
  detail::Menu* record = detail::MenuRecord(menu, "GetMenuItemID");
  if (!record || position < 0 || static_cast<std::size_t>(position) >= record->items.size()) return kNoItem;
  const detail::MenuItem& item = record->items[static_cast<std::size_t>(position)];
  // The two results differ on purpose: a popup item has no command and answers like a missing
  // item, while a separator answers 0.
  if (item.flags & MF_POPUP) return kNoItem;
  return item.flags & MF_SEPARATOR ? 0 : item.id;
}

int GetMenuString(HMENU menu, UINT item, LPSTR buffer, int size, UINT flags) {
  detail::Menu* record = detail::MenuRecord(menu, "GetMenuString");
  detail::MenuItem* found = record ? FindItem(*record, item, flags) : nullptr;
  if (!found || !buffer || size <= 0) return 0;
  // The size counts the terminator, so 5 copies at most four characters. Sizes below 1 returned
  // above; otherwise size - 1 could turn into a huge unsigned count.
  const std::size_t count = std::min(found->text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, found->text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags) {
  detail::Menu* record = detail::MenuRecord(menu, "GetMenuState");
  detail::MenuItem* found = record ? FindItem(*record, item, flags) : nullptr;
  return found ? found->flags : kNoItem;
}

int CheckMenuItem(HMENU menu, UINT item, UINT check) {
  return ChangeItem(menu, item, check, MF_CHECKED, "CheckMenuItem");
}

int EnableMenuItem(HMENU menu, UINT item, UINT enable) {
  // Both bits are replaced together, so passing neither of them enables the item again.
  return ChangeItem(menu, item, enable, MF_GRAYED | MF_DISABLED, "EnableMenuItem");
}

}  // namespace win
