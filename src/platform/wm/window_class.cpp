// Window classes: registered once, never removed while the layer runs.
#include <algorithm>
#include <cctype>

#include "platform/core/layer_state.h"

namespace win {

namespace {

// Keeps the table of window classes in the layer state. RegisterClass copies the caller's WNDCLASS
// into a record of its own, FindClass scans for a name without regard to case, and the two
// class-word calls read or swap the brush. Windows point at these records, so a brush swapped
// through one window changes it for each window of that class.
bool SameName(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i]; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  // Both strings must end together: "edit" against "editor" stops at i = 4 with 'o' left, so a
  // prefix is no match.
  return i == a.size() && b[i] == '\0';
}

}  // namespace

namespace detail {

WindowClass* FindClass(const char* name) {
  if (!name) return nullptr;
  for (auto& c : Layer().classes) {
    if (SameName(c->name, name)) return c.get();
  }
  return nullptr;
}

}  // namespace detail

ATOM RegisterClass(const WNDCLASS* wc) {
  if (!wc || !wc->lpszClassName || !*wc->lpszClassName || !wc->lpfnWndProc) return 0;
  if (detail::FindClass(wc->lpszClassName)) return 0;
  auto c = std::make_unique<detail::WindowClass>();
  c->name = wc->lpszClassName;
  c->style = wc->style;
  c->proc = wc->lpfnWndProc;
  c->instance = wc->hInstance;
  c->icon = wc->hIcon;
  c->cursor = wc->hCursor;
  c->background = wc->hbrBackground;
  // A numbered menu resource is not used by the program; only names count.
  if (wc->lpszMenuName && reinterpret_cast<std::uintptr_t>(wc->lpszMenuName) > 0xFFFF)
    c->menuName = wc->lpszMenuName;
  auto& classes = detail::Layer().classes;
  // The table holds pointers, so its growth never moves a record that windows already refer to.
  classes.push_back(std::move(c));
  // The atom is 0xC000 plus the index: the first class gets 0xC000, the third 0xC002.
  return static_cast<ATOM>(0xC000 + classes.size() - 1);
}

HBRUSH GetClassWord(HWND hwnd, ClassBrushIndex) {
  detail::Window* w = detail::WindowRecord(hwnd, "GetClassWord");
  return w ? w->windowClass->background : HBRUSH();
}

HBRUSH SetClassWord(HWND hwnd, ClassBrushIndex, HBRUSH brush) {
  detail::Window* w = detail::WindowRecord(hwnd, "SetClassWord");
  if (!w) return HBRUSH();
  return std::exchange(w->windowClass->background, brush);
}

}  // namespace win
