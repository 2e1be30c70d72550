// CreateWindow: the record, the top-level surface and backend window, and
// WM_CREATE before the call returns.
#include <algorithm>

#include "platform/gdi/icon_table.h"
#include "platform/core/layer_state.h"
#include "platform/wm/nonclient.h"
#include "platform/text/cp1252.h"

namespace win {

namespace {

// Builds a window in a fixed order: the checks, the record, its handle, its link to a parent or to
// a new backend window, WM_CREATE, and last the showing. The handle must exist before WM_CREATE,
// because the window procedure receives it and may already use it.
constexpr Pixel kFreshSurface = 0x00FFFFFF;

// Matches the constant whole or cut to 16 bits, so a coordinate that passed through a short still
// counts as default.
bool IsDefaultPosition(int x) { return x == CW_USEDEFAULT || x == static_cast<std::int16_t>(CW_USEDEFAULT); }

// The backend window and surface that show a top-level window.
void MakeTopLevel(detail::Window& w, int x, int y) {
  detail::LayerState& layer = detail::Layer();
  // The surface leaves out what the window manager draws: 200 wide with 4 on each side gives 192.
  // The floor of 0 covers a window smaller than its frame.
  int width = std::max(0, w.rect.right - w.wmFrame.left - w.wmFrame.right);
  int height = std::max(0, w.rect.bottom - w.wmFrame.top - w.wmFrame.bottom);
  w.surface = Surface(width, height, layer.backend->DisplayScale(), kFreshSurface);

  BackendWindowDesc desc;
  // Only x decides: with a default x, y is ignored too.
  if (!IsDefaultPosition(x)) {
    desc.x = x + w.wmFrame.left;
    desc.y = y + w.wmFrame.top;
  }
  desc.width = width;
  desc.height = height;
  desc.title = text::ToUtf8(w.text);
  desc.decorated = w.wmFrame.top > 0;
  desc.noActivate = w.isTransient();
  if (const detail::Window* owner = detail::LookupWindow(w.owner)) desc.owner = owner->backendWindow;
  desc.icon = detail::FindIconImage(w.windowClass->icon);
  w.backendWindow = layer.backend->CreateWindow(desc);
  layer.topLevels.push_back(w.self);
}

}  // namespace

HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param) {
  detail::WindowClass* windowClass = detail::FindClass(className);
  if (!windowClass) return HWND();
  detail::Window* parentRecord = detail::WindowRecord(parent, "CreateWindow");
  if (parent && !parentRecord) return HWND();
  bool child = (style & WS_CHILD) != 0;
  if (child && !parentRecord) return HWND();
  width = std::max(width, 0);
  height = std::max(height, 0);

  auto record = std::make_unique<detail::Window>();
  record->windowClass = windowClass;
  record->proc = windowClass->proc;
  // Visibility comes from ShowWindow once WM_CREATE is through.
  record->style = style & ~WS_VISIBLE;
  record->text = windowName ? windowName : "";
  if (child) {
    record->parent = parent;
    // For a child the menu argument carries the control id.
    record->id = LOWORD(menu.value);
    record->rect = RECT{x, y, x + width, y + height};
  } else {
    // Any window may be passed as parent; its top-level window becomes the owner.
    record->owner = detail::TopLevelOf(parent);
    record->menu = menu;
    record->rect = RECT{0, 0, width, height};
  }
  // Comes before MakeTopLevel, which sizes the surface from wmFrame.
  detail::SetFrame(*record, !child && (menu || !windowClass->menuName.empty()));
  // Refers to the record itself, which stays in place when the unique_ptr is moved on the next
  // line.
  detail::Window& w = *record;
  HWND hwnd(detail::Layer().windows.Add(std::move(record)));
  w.self = hwnd;
  if (child) {
    parentRecord->children.push_back(hwnd);
  } else {
    MakeTopLevel(w, x, y);
  }

  // Lives on the stack, so its address is good only during WM_CREATE. Its style still has
  // WS_VISIBLE, which the record lacks.
  CREATESTRUCT create{param, instance, menu, parent, height, width, y, x, style, windowName, className};
  LParamPointer createParam(&create);
  if (SendMessage(hwnd, WM_CREATE, 0, createParam.lParam()) == -1) {
    DestroyWindow(hwnd);
    return HWND();
  }
  // The WM_CREATE handler may have destroyed the window.
  if (!IsWindow(hwnd)) return HWND();
  if (style & WS_VISIBLE) ShowWindow(hwnd, SW_SHOW);
  return hwnd;
}

}  // namespace win
