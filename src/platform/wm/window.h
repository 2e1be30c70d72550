// Inside the layer: the record behind a window handle and its class.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/wm/surface.h"
#include "platform/api/win_user.h"

namespace win::detail {

struct WindowClass {
  std::string name;
  UINT style = 0;
  WNDPROC proc = nullptr;
  HINSTANCE instance;
  HICON icon;
  HCURSOR cursor;
  HBRUSH background;
  std::string menuName;  // empty: no class menu
};

// Widths of a window's frame around its client area.
struct Insets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

struct Window {
  HWND self;
  WindowClass* windowClass = nullptr;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  HWND parent;                 // child windows
  HWND owner;                  // top-level windows
  std::vector<HWND> children;  // the top of the z-order first
  WORD id = 0;
  std::string text;
  // Outer rectangle: in the parent's client coordinates for a child; for a
  // top-level window its size only, its position being the backend's.
  RECT rect;
  Insets frame;    // everything between the outer and the client rectangle
  Insets wmFrame;  // the part of `frame` that the window manager draws
  int menuBarHeight = 0;
  HMENU menu;

  RECT update;  // client coordinates; empty: nothing to paint
  bool eraseBackground = false;
  bool frameDirty = false;
  std::vector<HDC> openPaintDcs;  // BeginPaint without its EndPaint yet
  bool destroying = false;

  // Top-level windows own the surface their family draws into.
  BackendWindow backendWindow = 0;
  Surface surface;
  RECT pendingPresent;  // surface coordinates drawn but not yet shown
  // Every DC drawing into the surface that is not yet released or ended.
  std::vector<HDC> surfaceDcs;

  bool isChild() const { return (style & WS_CHILD) != 0; }
  bool isTransient() const { return !isChild() && (windowClass->style & CS_SAVEBITS) != 0; }
  bool visibleFlag() const { return (style & WS_VISIBLE) != 0; }
  bool enabledFlag() const { return (style & WS_DISABLED) == 0; }
  // The layer draws a frame or menu bar strip for it (WM_NCPAINT).
  bool hasLayerFrame() const {
    return frame.left > wmFrame.left || frame.top > wmFrame.top || menuBarHeight > 0;
  }
  int clientWidth() const { return rect.right - rect.left - frame.left - frame.right; }
  int clientHeight() const { return rect.bottom - rect.top - frame.top - frame.bottom; }
};

// nullptr for a null handle; a stale one is reported first.
Window* WindowRecord(HWND hwnd, const char* call);
// nullptr for a null or stale handle, without a report: for handles the
// layer keeps itself, whose windows may be gone.
Window* LookupWindow(HWND hwnd);

WindowClass* FindClass(const char* name);

// Hides a visible window: a child uncovers its parent, a top-level window
// hands activation to its owner.
void HideWindow(Window& w);

HWND TopLevelOf(HWND hwnd);
// The window and all its ancestors are visible.
bool IsShowing(HWND hwnd);
// The window and all its ancestors are enabled.
bool IsEnabledChain(HWND hwnd);
bool IsSelfOrDescendant(HWND ancestor, HWND hwnd);

// Coordinates: a window's client origin in its top-level surface and on
// the screen, and its client rectangle in surface coordinates.
POINT ClientOriginInSurface(HWND hwnd);
POINT ClientOriginOnScreen(HWND hwnd);
RECT ClientRectInSurface(HWND hwnd);
RECT WindowRectInSurface(HWND hwnd);
RECT SurfaceBounds(const Window& top);

}  // namespace win::detail
