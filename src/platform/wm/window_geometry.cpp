// Where windows lie: client and outer rectangles, in client, surface and
// screen coordinates, and moving a window.
#include "platform/core/layer_state.h"
#include "platform/raster/raster.h"

namespace win {

namespace detail {

// Derives positions on demand by climbing the tree. WindowRectInSurface asks for the parent's
// client origin, ClientOriginInSurface asks for that window's outer rectangle, and the two
// alternate until a top-level window ends the climb. Screen positions add the backend's content
// position. Since nothing is cached, changing a child's rect in MoveWindow moves all its
// descendants too.
RECT SurfaceBounds(const Window& top) { return RECT{0, 0, top.surface.width, top.surface.height}; }

RECT WindowRectInSurface(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  if (!w) return RECT{};
  int width = w->rect.right - w->rect.left;
  int height = w->rect.bottom - w->rect.top;
  // The surface begins inside the window manager's frame, so with 4 at the left and 24 on top the
  // outer corner is (-4, -24).
  POINT at{-w->wmFrame.left, -w->wmFrame.top};
  if (w->isChild()) {
    POINT parent = ClientOriginInSurface(w->parent);
    at = POINT{parent.x + w->rect.left, parent.y + w->rect.top};
  }
  return RECT{at.x, at.y, at.x + width, at.y + height};
}

POINT ClientOriginInSurface(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  if (!w) return POINT{};
  RECT outer = WindowRectInSurface(hwnd);
  // For a top-level window this leaves the part the layer draws: frame.top 44 and wmFrame.top 24
  // give y = 20.
  return POINT{outer.left + w->frame.left, outer.top + w->frame.top};
}

RECT ClientRectInSurface(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  if (!w) return RECT{};
  POINT o = ClientOriginInSurface(hwnd);
  return RECT{o.x, o.y, o.x + w->clientWidth(), o.y + w->clientHeight()};
}

POINT ClientOriginOnScreen(HWND hwnd) {
  Window* top = LookupWindow(TopLevelOf(hwnd));
  if (!top) return POINT{};
  POINT content = Layer().backend->WindowPosition(top->backendWindow);
  POINT o = ClientOriginInSurface(hwnd);
  return POINT{content.x + o.x, content.y + o.y};
}

}  // namespace detail

BOOL GetClientRect(HWND hwnd, RECT* rect) {
  detail::Window* w = detail::WindowRecord(hwnd, "GetClientRect");
  if (!w || !rect) return FALSE;
  *rect = RECT{0, 0, w->clientWidth(), w->clientHeight()};
  return TRUE;
}

BOOL GetWindowRect(HWND hwnd, RECT* rect) {
  if (!detail::WindowRecord(hwnd, "GetWindowRect") || !rect) return FALSE;
  detail::Window* top = detail::LookupWindow(detail::TopLevelOf(hwnd));
  POINT content = detail::Layer().backend->WindowPosition(top->backendWindow);
  *rect = detail::WindowRectInSurface(hwnd);
  // With the content at (104, 124), the corner (-4, -24) becomes (100, 100), the outer position on
  // screen.
  OffsetRect(rect, content.x, content.y);
  return TRUE;
}

void ClientToScreen(HWND hwnd, POINT* point) {
  if (!detail::WindowRecord(hwnd, "ClientToScreen") || !point) return;
  POINT o = detail::ClientOriginOnScreen(hwnd);
  point->x += o.x;
  point->y += o.y;
}

void ScreenToClient(HWND hwnd, POINT* point) {
  if (!detail::WindowRecord(hwnd, "ScreenToClient") || !point) return;
  POINT o = detail::ClientOriginOnScreen(hwnd);
  point->x -= o.x;
  point->y -= o.y;
}

BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint) {
  detail::Window* w = detail::WindowRecord(hwnd, "MoveWindow");
  if (!w || width < 0 || height < 0) return FALSE;
  RECT old = w->rect;
  bool resized = width != old.right - old.left || height != old.bottom - old.top;
  if (!w->isChild()) {
    // A top-level window can be moved but not resized; a new size fails before anything changes.
    if (resized) return FALSE;
    // The caller gives the outer corner, the backend takes the content's.
    detail::Layer().backend->MoveWindow(w->backendWindow, x + w->wmFrame.left, y + w->wmFrame.top);
    SendMessage(hwnd, WM_MOVE, 0, 0);
    return TRUE;
  }
  bool showing = detail::IsShowing(hwnd);
  w->rect = RECT{x, y, x + width, y + height};
  HWND parent = w->parent;
  if (showing && repaint) {
    // What the child uncovered shows its parent again.
    InvalidateRect(parent, &old, TRUE);
    InvalidateRect(hwnd, nullptr, TRUE);
    w->frameDirty = w->hasLayerFrame();
  }
  if (resized) {
    // The new rect is in place, so the handler sees the new size. It may destroy the window, so
    // nothing below reads w.
    SendMessage(hwnd, WM_SIZE, 0,
                MAKELONG(static_cast<WORD>(w->clientWidth()), static_cast<WORD>(w->clientHeight())));
  }
  SendMessage(hwnd, WM_MOVE, 0, MAKELONG(static_cast<WORD>(x), static_cast<WORD>(y)));
  return TRUE;
}

}  // namespace win
