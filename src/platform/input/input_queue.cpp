// The input source of the message loop: backend events taken one at a
// time and turned into messages. Events for a disabled window (the owner
// of a modal dialog) are dropped here, not kept for later; keys go to the
// focus window wherever they were seen.
#include <algorithm>
#include <array>

#include "platform/wm/focus.h"
#include "platform/input/input.h"
#include "platform/wm/painting.h"
#include "platform/text/cp1252.h"
#include "platform/core/quit_request.h"

namespace win::detail {

namespace {

std::optional<MSG> CloseRequest(const PendingInput& input) {
  Window* top = TopLevelForBackend(input.event.window);
  if (!top || !IsEnabledChain(top->self)) return std::nullopt;
  MSG msg;
  msg.hwnd = top->self;
  msg.message = WM_CLOSE;
  return msg;
}

std::optional<MSG> SessionEnd(const PendingInput&) {
  RequestQuit();
  return std::nullopt;
}

std::optional<MSG> Exposed(const PendingInput& input) {
  if (Window* top = TopLevelForBackend(input.event.window)) {
    AddPendingPresent(*top, SurfaceBounds(*top));
    PresentWindow(*top);
  }
  return std::nullopt;
}

std::optional<MSG> FocusGained(const PendingInput& input) {
  Window* top = TopLevelForBackend(input.event.window);
  HWND target = top ? ActivationTarget(top->self) : HWND();
  if (!target) return std::nullopt;
  // The modal dialog in front of its owner takes the focus back.
  if (target != top->self) Layer().backend->RaiseWindow(LookupWindow(target)->backendWindow);
  ActivateWindow(target, WA_ACTIVE, ActivatedBy::WindowSystem);
  return std::nullopt;
}

std::optional<MSG> FocusLost(const PendingInput& input) {
  Window* top = TopLevelForBackend(input.event.window);
  if (top && top->self == Layer().active) DeactivateAll();
  return std::nullopt;
}

// Characters typed without a key press before them (an input method):
// they go to the focus window as they are.
std::optional<MSG> LoneText(const PendingInput& input) {
  HWND focus = Layer().focus;
  if (!focus || !IsEnabledChain(TopLevelOf(focus))) return std::nullopt;
  for (char c : text::ToCp1252(input.event.text)) {
    PostMessage(focus, WM_CHAR, static_cast<BYTE>(c), 1);
  }
  return std::nullopt;
}

// The wheel turns the top-level window under the pointer, not the focus
// window: a help viewer in the background scrolls where the player looks.
std::optional<MSG> WheelMessage(const PendingInput& input) {
  Window* top = TopLevelForBackend(input.event.window);
  if (!top || !IsEnabledChain(top->self)) return std::nullopt;
  POINT content = Layer().backend->WindowPosition(top->backendWindow);
  MSG msg;
  msg.hwnd = top->self;
  msg.message = WM_MOUSEWHEEL;
  msg.wParam = static_cast<WPARAM>(std::clamp(input.event.wheel * WHEEL_DELTA, -32768, 32767));
  msg.lParam = MAKELONG(static_cast<WORD>(content.x + input.event.pos.x),
                        static_cast<WORD>(content.y + input.event.pos.y));
  return msg;
}

using Converter = std::optional<MSG> (*)(const PendingInput&);

struct EventRule {
  BackendEventType type;
  Converter convert;
};

constexpr std::array<EventRule, 12> kEventRules{{
    {BackendEventType::MouseMove, MouseMessage},
    {BackendEventType::MouseDown, MouseMessage},
    {BackendEventType::MouseUp, MouseMessage},
    {BackendEventType::MouseWheel, WheelMessage},
    {BackendEventType::KeyDown, KeyMessage},
    {BackendEventType::KeyUp, KeyMessage},
    {BackendEventType::Text, LoneText},
    {BackendEventType::Close, CloseRequest},
    {BackendEventType::Exposed, Exposed},
    {BackendEventType::FocusGained, FocusGained},
    {BackendEventType::FocusLost, FocusLost},
    {BackendEventType::Quit, SessionEnd},
}};

std::optional<MSG> Convert(const PendingInput& input) {
  for (const EventRule& rule : kEventRules) {
    if (rule.type == input.event.type) return rule.convert(input);
  }
  return std::nullopt;
}

}  // namespace

std::optional<MSG> TakeInput(bool remove) {
  InputState& in = Layer().input;
  if (in.peeked) {
    std::optional<MSG> msg = in.peeked;
    if (remove) in.peeked.reset();
    return msg;
  }
  for (;;) {
    if (in.events.empty()) {
      BackendEvent event;
      if (!Layer().backend->WaitEvent(event, 0)) return std::nullopt;
      in.events.push_back(PendingInput{std::move(event), false});
    }
    PendingInput input = std::move(in.events.front());
    in.events.pop_front();
    if (std::optional<MSG> msg = Convert(input)) {
      if (!remove) in.peeked = msg;
      return msg;
    }
  }
}

Window* TopLevelForBackend(BackendWindow backendWindow) {
  LayerState& layer = Layer();
  if (backendWindow == 0) return LookupWindow(layer.active);
  for (HWND hwnd : layer.topLevels) {
    Window* w = LookupWindow(hwnd);
    if (w->backendWindow == backendWindow) return w;
  }
  return nullptr;
}

HWND TopLevelAtScreenPoint(POINT screen) {
  LayerState& layer = Layer();
  auto contains = [&](HWND hwnd) {
    const Window* w = LookupWindow(hwnd);
    if (!w || !w->visibleFlag()) return false;
    POINT at = layer.backend->WindowPosition(w->backendWindow);
    RECT content{at.x, at.y, at.x + w->surface.width, at.y + w->surface.height};
    return PtInRect(&content, screen) != 0;
  };
  if (contains(layer.active)) return layer.active;
  for (auto it = layer.topLevels.rbegin(); it != layer.topLevels.rend(); ++it) {
    if (contains(*it)) return *it;
  }
  return HWND();
}

}  // namespace win::detail
