// The pointer: cursor handles, the shape shown, the display count, and the
// logical pointer position that SetCursorPos sets and real motion updates.
#include "platform/input/cursor.h"

#include <array>
#include <string>

#include "platform/input/cursor_pictures.h"
#include "platform/input/input.h"
#include "platform/api/resources.h"
#include "platform/core/stale_handle.h"

namespace win {

namespace {

struct SystemCursor {
  WORD id;
  const Image& (*picture)();
};

const std::array<SystemCursor, 3> kSystemCursors{{
    {32512, detail::ArrowPicture},
    {32513, detail::IBeamPicture},
    {32514, detail::HourglassPicture},
}};

bool IsNumbered(LPCSTR name) { return reinterpret_cast<std::uintptr_t>(name) <= 0xFFFF; }

const Image* NumberedCursor(LPCSTR name) {
  auto id = static_cast<WORD>(reinterpret_cast<std::uintptr_t>(name));
  for (const SystemCursor& c : kSystemCursors) {
    if (c.id == id) return &c.picture();
  }
  return nullptr;
}

// A numbered cursor is kept under the '#' form of its number.
std::string CursorKey(LPCSTR name) {
  if (!IsNumbered(name)) return CanonicalResourceName(name);
  std::string key(1, '#');
  key.append(std::to_string(reinterpret_cast<std::uintptr_t>(name)));
  return key;
}

// The shape the backend shows: none while the display count is negative.
void ApplyShape() {
  detail::LayerState& layer = detail::Layer();
  const Image* const* image = layer.cursors.Find(layer.currentCursor.value);
  layer.backend->SetCursor(layer.cursorShowCount >= 0 && image ? *image : nullptr);
}

}  // namespace

namespace detail {

void InitPointer() {
  LayerState& layer = Layer();
  layer.cursorShowCount = layer.backend->MousePresent() ? 0 : -1;
  SIZE screen = layer.backend->ScreenSize();
  layer.input.cursorPos = POINT{screen.cx / 2, screen.cy / 2};
  layer.currentCursor = ArrowCursor();
  ApplyShape();
}

HCURSOR ArrowCursor() { return LoadCursor(HINSTANCE(), IDC_ARROW); }

}  // namespace detail

HCURSOR LoadCursor(HINSTANCE, LPCSTR name) {
  if (!name) return HCURSOR();
  detail::LayerState& layer = detail::Layer();
  std::string key = CursorKey(name);
  if (auto it = layer.cursorsByName.find(key); it != layer.cursorsByName.end()) return it->second;
  const Image* image = IsNumbered(name)
                           ? NumberedCursor(name)
                           : static_cast<const Image*>(FindRegisteredResource(ResourceKind::Cursor, name));
  if (!image) return HCURSOR();
  HCURSOR cursor(layer.cursors.Add(image));
  layer.cursorsByName[key] = cursor;
  return cursor;
}

HCURSOR SetCursor(HCURSOR cursor) {
  detail::LayerState& layer = detail::Layer();
  if (cursor && !layer.cursors.Find(cursor.value)) {
    detail::ReportStaleHandle("SetCursor");
    return HCURSOR();
  }
  HCURSOR previous = layer.currentCursor;
  layer.currentCursor = cursor;
  if (cursor != previous) ApplyShape();
  return previous;
}

int ShowCursor(BOOL show) {
  detail::LayerState& layer = detail::Layer();
  layer.cursorShowCount += show ? 1 : -1;
  if (layer.cursorShowCount == 0 || layer.cursorShowCount == -1) ApplyShape();
  return layer.cursorShowCount;
}

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  *point = detail::Layer().input.cursorPos;
  return TRUE;
}

void SetCursorPos(int x, int y) {
  detail::LayerState& layer = detail::Layer();
  POINT screen{x, y};
  layer.input.cursorPos = screen;
  HWND top = detail::TopLevelAtScreenPoint(screen);
  if (!top) return;
  const detail::Window* w = detail::LookupWindow(top);
  POINT at = layer.backend->WindowPosition(w->backendWindow);
  POINT content{x - at.x, y - at.y};
  layer.backend->WarpPointer(w->backendWindow, content);
  // A backend that never echoes its warps must not make the list grow.
  constexpr std::size_t kWarpsAwaited = 8;
  if (layer.input.warpTargets.size() == kWarpsAwaited) layer.input.warpTargets.pop_front();
  layer.input.warpTargets.push_back(screen);
  // The window under the pointer hears of the move as of real motion.
  BackendEvent move;
  move.type = BackendEventType::MouseMove;
  move.window = w->backendWindow;
  move.pos = content;
  move.shift = layer.input.shift;
  move.ctrl = layer.input.ctrl;
  move.alt = layer.input.alt;
  layer.input.events.push_back(detail::PendingInput{move, true});
}

}  // namespace win
