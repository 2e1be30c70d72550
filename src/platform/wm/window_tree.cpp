// The tree of windows: finding a window's record, its relatives and its
// controls.
#include <algorithm>

#include "platform/core/layer_state.h"
#include "platform/core/stale_handle.h"

namespace win {

namespace detail {

// Relations between windows are stored as handles and resolved through this lookup, so a window
// that is gone shows up as null and not as a dangling pointer. The climbs follow `parent` and end
// at the first window without WS_CHILD. They never follow `owner`, so an owned popup is no
// descendant of its owner and does not inherit its hidden or disabled state.
Window* LookupWindow(HWND hwnd) {
  auto* slot = Layer().windows.Find(hwnd.value);
  return slot ? slot->get() : nullptr;
}

Window* WindowRecord(HWND hwnd, const char* call) {
  if (!hwnd) return nullptr;
  Window* w = LookupWindow(hwnd);
  if (!w) ReportStaleHandle(call);
  return w;
}

HWND TopLevelOf(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  while (w && w->isChild()) w = LookupWindow(w->parent);
  // A top-level window yields itself; a missing record anywhere on the way yields a null handle.
  return w ? w->self : HWND();
}

namespace {

// The window exists, and it and each of its ancestors has the style bit
// clear (`clear`) or set.
bool ChainHas(HWND hwnd, DWORD bit, bool clear) {
  Window* w = LookupWindow(hwnd);
  if (!w) return false;
  for (; w; w = w->isChild() ? LookupWindow(w->parent) : nullptr) {
    // For IsShowing `clear` is false, so a window lacking WS_VISIBLE ends the walk; for
    // IsEnabledChain it is true, so one having WS_DISABLED does.
    if (((w->style & bit) == 0) != clear) return false;
  }
  return true;
}

}  // namespace

bool IsShowing(HWND hwnd) { return ChainHas(hwnd, WS_VISIBLE, false); }

bool IsEnabledChain(HWND hwnd) { return ChainHas(hwnd, WS_DISABLED, true); }

bool IsSelfOrDescendant(HWND ancestor, HWND hwnd) {
  if (!ancestor) return false;
  for (Window* w = LookupWindow(hwnd); w; w = w->isChild() ? LookupWindow(w->parent) : nullptr) {
    if (w->self == ancestor) return true;
  }
  return false;
}

}  // namespace detail

BOOL IsWindow(HWND hwnd) { return detail::LookupWindow(hwnd) != nullptr; }

HWND GetParent(HWND hwnd) {
  detail::Window* w = detail::WindowRecord(hwnd, "GetParent");
  if (!w) return HWND();
  return w->isChild() ? w->parent : w->owner;
}

// IsSelfOrDescendant counts the window itself, which is ruled out first.
BOOL IsChild(HWND parent, HWND hwnd) { return parent != hwnd && detail::IsSelfOrDescendant(parent, hwnd); }

HWND GetWindow(HWND hwnd, UINT relation) {
  detail::Window* w = detail::WindowRecord(hwnd, "GetWindow");
  if (!w) return HWND();
  if (relation == GW_CHILD) return w->children.empty() ? HWND() : w->children.front();
  if (relation == GW_OWNER) return w->isChild() ? HWND() : w->owner;
  const std::vector<HWND>& siblings =
      w->isChild() ? detail::LookupWindow(w->parent)->children : detail::Layer().topLevels;
  auto it = std::find(siblings.begin(), siblings.end(), hwnd);
  if (relation == GW_HWNDNEXT) return it + 1 < siblings.end() ? *(it + 1) : HWND();
  if (relation == GW_HWNDPREV) return it > siblings.begin() ? *(it - 1) : HWND();
  return HWND();
}

HWND GetDlgItem(HWND dialog, int id) {
  detail::Window* w = detail::WindowRecord(dialog, "GetDlgItem");
  if (!w) return HWND();
  for (HWND child : w->children) {
    // Ids compare as 16 bits, so -1 finds 0xFFFF. Only direct children are searched, and of
    // duplicates the topmost wins.
    if (detail::LookupWindow(child)->id == static_cast<WORD>(id)) return child;
  }
  return HWND();
}

int GetDlgCtrlID(HWND hwnd) {
  detail::Window* w = detail::WindowRecord(hwnd, "GetDlgCtrlID");
  // The sign is restored: a stored 0xFFFF comes back as -1.
  return w && w->isChild() ? static_cast<std::int16_t>(w->id) : 0;
}

WORD WindowWord(HWND hwnd) { return LOWORD(hwnd.value); }

HWND WindowFromWord(WORD word) {
  HWND found;
  // Zero stands for no window, so it is never searched for.
  if (word == 0) return found;
  detail::Layer().windows.ForEach([&](std::uint32_t handle, auto&) {
    if (LOWORD(handle) == word) found = HWND(handle);
  });
  return found;
}

}  // namespace win
