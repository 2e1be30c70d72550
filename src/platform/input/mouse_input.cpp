// Mouse events become messages for the window under the pointer (or the
// one that captured the mouse), in its client coordinates.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/input/cursor.h"
#include "platform/wm/focus.h"
#include "platform/input/input.h"
#include "platform/raster/raster.h"

namespace win::detail {

namespace {

constexpr DWORD kDoubleClickMs = 500;
constexpr int kDoubleClickDistance = 4;

struct ButtonRule {
  MouseButton button;
  WPARAM flag;
  UINT down;
  UINT up;
};

constexpr std::array<ButtonRule, 3> kButtons{{
    {MouseButton::Left, MK_LBUTTON, WM_LBUTTONDOWN, WM_LBUTTONUP},
    {MouseButton::Right, MK_RBUTTON, WM_RBUTTONDOWN, WM_RBUTTONUP},
    {MouseButton::Middle, MK_MBUTTON, WM_MBUTTONDOWN, WM_MBUTTONUP},
}};

const ButtonRule& RuleFor(MouseButton button) {
  for (const ButtonRule& rule : kButtons) {
    if (rule.button == button) return rule;
  }
  return kButtons[0];
}

struct Hit {
  HWND hwnd;
  bool client = true;
  WPARAM area = HTCLIENT;
};

// A window that answers WM_NCHITTEST with HTTRANSPARENT (a group box, a
// static control) leaves the point to the windows beneath it.
bool IsTransparent(HWND hwnd, const Window& top, POINT p) {
  POINT content = Layer().backend->WindowPosition(top.backendWindow);
  LPARAM screen = MAKELONG(static_cast<WORD>(content.x + p.x), static_cast<WORD>(content.y + p.y));
  return SendMessage(hwnd, WM_NCHITTEST, 0, screen) == HTTRANSPARENT;
}

// The deepest visible window under a point of the top-level surface; a
// disabled child leaves the point to its parent.
Hit HitTest(Window& top, POINT p) {
  RECT client = ClientRectInSurface(top.self);
  if (!PtInRect(&client, p)) {
    bool menu = top.menuBarHeight > 0 && p.y < client.top && p.y >= client.top - top.menuBarHeight;
    return Hit{top.self, false, menu ? HTMENU : HTBORDER};
  }
  Window* w = &top;
  for (bool deeper = true; deeper;) {
    deeper = false;
    for (HWND child : w->children) {
      Window* c = LookupWindow(child);
      RECT r = WindowRectInSurface(child);
      if (!c->visibleFlag() || !PtInRect(&r, p) || IsTransparent(child, top, p)) continue;
      if (c->enabledFlag()) {
        w = c;
        deeper = true;
      }
      break;
    }
  }
  return Hit{w->self};
}

WPARAM KeyFlags(const InputState& in) {
  return in.buttons | (in.shift ? MK_SHIFT : 0) | (in.ctrl ? MK_CONTROL : 0);
}

// A second press soon and near the first on a class that asks for it.
bool IsDoubleClick(InputState& in, HWND target, UINT message, DWORD time, POINT screen) {
  const Window* w = LookupWindow(target);
  bool wanted = (w->windowClass->style & CS_DBLCLKS) != 0;
  bool twice = wanted && in.lastClickWindow == target && in.lastClickMessage == message &&
               time - in.lastClickTime <= kDoubleClickMs &&
               std::abs(screen.x - in.lastClickPos.x) <= kDoubleClickDistance &&
               std::abs(screen.y - in.lastClickPos.y) <= kDoubleClickDistance;
  in.lastClickWindow = twice ? HWND() : target;
  in.lastClickMessage = message;
  in.lastClickTime = time;
  in.lastClickPos = screen;
  return twice;
}

// Motion to where the pointer was warped, perhaps before later warps:
// taking the logical pointer back there would undo those.
bool IsWarpEcho(InputState& in, POINT screen) {
  auto target = std::find(in.warpTargets.begin(), in.warpTargets.end(), screen);
  if (target == in.warpTargets.end()) {
    in.warpTargets.clear();
    return false;
  }
  in.warpTargets.erase(in.warpTargets.begin(), target + 1);
  return true;
}

}  // namespace

std::optional<MSG> MouseMessage(const PendingInput& input) {
  LayerState& layer = Layer();
  InputState& in = layer.input;
  const BackendEvent& event = input.event;
  Window* top = TopLevelForBackend(event.window);
  if (!top) return std::nullopt;
  POINT content = layer.backend->WindowPosition(top->backendWindow);
  POINT screen{content.x + event.pos.x, content.y + event.pos.y};
  bool move = event.type == BackendEventType::MouseMove;
  // A warp's echo, or motion that moved nothing.
  if (move && !input.synthetic && (IsWarpEcho(in, screen) || screen == in.cursorPos)) return std::nullopt;
  in.cursorPos = screen;
  in.shift = event.shift;
  in.ctrl = event.ctrl;
  in.alt = event.alt;
  const ButtonRule& button = RuleFor(event.button);
  if (event.type == BackendEventType::MouseDown) in.buttons |= button.flag;
  if (event.type == BackendEventType::MouseUp) in.buttons &= ~button.flag;

  HWND capture = LookupWindow(layer.capture) ? layer.capture : HWND();
  Hit hit = capture ? Hit{capture} : HitTest(*top, event.pos);
  if (!capture && !IsEnabledChain(hit.hwnd)) {
    SetCursor(ArrowCursor());
    return std::nullopt;
  }
  if (event.type == BackendEventType::MouseDown && top->self != layer.active) {
    ActivateWindow(top->self, WA_CLICKACTIVE);
    if (!IsWindow(hit.hwnd)) return std::nullopt;
  }
  if (!capture) {
    HCURSOR classCursor = LookupWindow(hit.hwnd)->windowClass->cursor;
    // Over the menu bar the arrow; in the client area the class cursor,
    // and none leaves the shape to the program.
    HCURSOR shape = hit.client ? classCursor : ArrowCursor();
    if (shape) SetCursor(shape);
  }

  MSG msg;
  msg.hwnd = hit.hwnd;
  msg.message = move ? WM_MOUSEMOVE : event.type == BackendEventType::MouseDown ? button.down : button.up;
  if (!hit.client) {
    if (button.button != MouseButton::Left) return std::nullopt;
    msg.message = msg.message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    msg.wParam = hit.area;
    msg.lParam = MAKELONG(static_cast<WORD>(screen.x), static_cast<WORD>(screen.y));
    return msg;
  }
  POINT origin = ClientOriginOnScreen(hit.hwnd);
  POINT p{screen.x - origin.x, screen.y - origin.y};
  if (event.type == BackendEventType::MouseDown &&
      IsDoubleClick(in, hit.hwnd, msg.message, event.time, screen))
    msg.message = msg.message - WM_LBUTTONDOWN + WM_LBUTTONDBLCLK;
  msg.wParam = KeyFlags(in);
  msg.lParam = MAKELONG(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
  return msg;
}

}  // namespace win::detail
