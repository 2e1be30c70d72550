// Menu handles and their records: menus made from registered tables,
// destroyed with their window or by DestroyMenu, and the window's menu.
#include "platform/menu/menu_table.h"

#include <cstdint>

#include "platform/core/layer_state.h"
#include "platform/api/resources.h"
#include "platform/core/stale_handle.h"

namespace win {

namespace detail {

namespace {

// A window's menu goes with its window, and a menu never given to a
// window ends with DestroyMenu or with the layer.
struct MenuTable {
  // One table for the running layer, reached through Menus(). Bars and popups share it, so a popup
  // is found, counted and removed like its bar.
  HandleTable<Menu> menus;
};

HandleTable<Menu>& Menus() { return RoomRecord<MenuTable>().menus; }

constexpr UINT kTemplateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED | MF_SEPARATOR;

// A separator leaves early with empty text and id 0, whatever its entry holds. Flags outside
// kTemplateFlags are dropped, so MF_POPUP has to be set again by the caller.
MenuItem ItemFrom(const MenuTemplateItem& entry) {
  MenuItem item;
  item.flags = entry.flags & kTemplateFlags;
  if (item.flags & MF_SEPARATOR) return item;
  item.text = entry.text ? entry.text : "";
  item.id = entry.id;
  return item;
}

// Turns a flat list into two levels: each MF_POPUP entry adds a title, and the entries after it go
// into that title's popup. File, New, Open, Edit, Copy, with File and Edit marked, give a bar of
// two titles whose popups hold two items and one. Entries ahead of the first title are dropped.
HMENU MenuFromTemplate(const MenuTemplate& table) {
  Menu bar;
  Menu* popup = nullptr;
  for (const MenuTemplateItem& entry : table.items) {
    if (entry.flags & MF_POPUP) {
      MenuItem title = ItemFrom(entry);
      title.id = 0;
      title.flags = (title.flags & ~MF_SEPARATOR) | MF_POPUP;
      title.popup = HMENU(Menus().Add(Menu{}));
      // Looked up after the Add and replaced at the next title, so the pointer is not used across
      // another Add to the table.
      popup = Menus().Find(title.popup.value);
      bar.items.push_back(std::move(title));
    } else if (popup) {
      popup->items.push_back(ItemFrom(entry));
    }
  }
  return HMENU(Menus().Add(std::move(bar)));
}

}  // namespace

Menu* MenuRecord(HMENU menu, const char* call) {
  if (!menu) return nullptr;
  Menu* found = LookupMenu(menu);
  if (!found) ReportStaleHandle(call);
  return found;
}

Menu* LookupMenu(HMENU menu) { return Menus().Find(menu.value); }

std::size_t MenuCount() { return Menus().Count(); }

HMENU WindowMenu(Window& w) {
  if (w.isChild()) return HMENU();
  const WindowClass& c = *w.windowClass;
  // Loads only while the window has no handle. A menu that was destroyed leaves a stale handle
  // here, so the class menu is not loaded a second time and the result is null.
  if (!w.menu && !c.menuName.empty()) w.menu = LoadMenu(c.instance, c.menuName.c_str());
  return LookupMenu(w.menu) ? w.menu : HMENU();
}

void FreeWindowMenu(Window& w) {
  if (w.isChild()) return;
  if (LookupMenu(w.menu)) DestroyMenu(w.menu);
  w.menu = HMENU();
}

bool IsChoosable(const MenuItem& item) {
  return (item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED)) == 0;
}

}  // namespace detail

void RegisterMenu(std::string_view name, const MenuTemplate& menu) {
  RegisterResource(ResourceKind::Menu, name, &menu);
}

HMENU LoadMenu(HINSTANCE, LPCSTR name) {
  // Menus are found by name; the program numbers none.
  if (!name || reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF) return HMENU();
  const auto* table = static_cast<const MenuTemplate*>(FindRegisteredResource(ResourceKind::Menu, name));
  return table ? detail::MenuFromTemplate(*table) : HMENU();
}

BOOL DestroyMenu(HMENU menu) {
  detail::Menu* record = detail::MenuRecord(menu, "DestroyMenu");
  if (!record) return FALSE;
  // The items are moved out first, because Remove ends the record that holds them.
  std::vector<detail::MenuItem> items = std::move(record->items);
  detail::Menus().Remove(menu.value);
  for (const detail::MenuItem& item : items) {
    // Items without a popup and popups already destroyed are passed over here, so neither makes a
    // stale handle report.
    if (detail::LookupMenu(item.popup)) DestroyMenu(item.popup);
  }
  return TRUE;
}

HMENU GetMenu(HWND hwnd) {
  detail::Window* w = detail::WindowRecord(hwnd, "GetMenu");
  return w ? detail::WindowMenu(*w) : HMENU();
}

WORD MenuWord(HMENU menu) { return LOWORD(menu.value); }

HMENU MenuFromWord(WORD word) {
  HMENU found;
  if (word == 0) return found;
  detail::Menus().ForEach([&](std::uint32_t handle, const detail::Menu&) {
    if (LOWORD(handle) == word) found = HMENU(handle);
  });
  return found;
}

}  // namespace win
