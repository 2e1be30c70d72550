/*
 * Turns one SDL event into one BackendEvent. TranslateEvent switches on the SDL type and passes
 * the matching union member to a helper, which first rejects what it cannot map and then calls
 * Begin to check the window and reset the output. Only after that are the specific fields filled
 * in, so a false return leaves `out` untouched. Quit skips Begin because it belongs to no window.
 */
#include "platform/backend/sdl2/sdl2_events.h"

#include <array>
#include <utility>

#include "platform/backend/sdl2/sdl2_keymap.h"
#include "platform/backend/sdl2/x11_key_names.h"

namespace win {
namespace {

// A resize is reported as Exposed, the same as a real expose. Window events not listed here are
// dropped by FromWindowEvent.
constexpr std::array<std::pair<Uint8, BackendEventType>, 5> kWindowEvents{{
    {SDL_WINDOWEVENT_CLOSE, BackendEventType::Close},
    {SDL_WINDOWEVENT_EXPOSED, BackendEventType::Exposed},
    {SDL_WINDOWEVENT_SIZE_CHANGED, BackendEventType::Exposed},
    {SDL_WINDOWEVENT_FOCUS_GAINED, BackendEventType::FocusGained},
    {SDL_WINDOWEVENT_FOCUS_LOST, BackendEventType::FocusLost},
}};

constexpr std::array<std::pair<Uint8, MouseButton>, 3> kButtons{{
    {SDL_BUTTON_LEFT, MouseButton::Left},
    {SDL_BUTTON_MIDDLE, MouseButton::Middle},
    {SDL_BUTTON_RIGHT, MouseButton::Right},
}};

POINT LogicalPoint(int x, int y, int scale) { return {ToLogical(x, scale), ToLogical(y, scale)}; }

// Events for a window that has been destroyed may still be queued.
bool Begin(BackendEventType type, Uint32 windowId, Uint32 timestamp, BackendEvent& out) {
  if (SDL_GetWindowFromID(windowId) == nullptr) return false;
  // `out` may still hold the previous event, so clearing it keeps stale text, keys or wheel counts
  // from leaking into this one. Callers must therefore set their own fields after Begin.
  out = BackendEvent{};
  out.type = type;
  out.window = windowId;
  out.time = timestamp;
  return true;
}

// Each KMOD_ mask covers the left and the right key, so either one sets the flag.
void SetModifiers(Uint16 mod, BackendEvent& out) {
  out.shift = (mod & KMOD_SHIFT) != 0;
  out.ctrl = (mod & KMOD_CTRL) != 0;
  out.alt = (mod & KMOD_ALT) != 0;
}

bool FromWindowEvent(const SDL_WindowEvent& e, BackendEvent& out) {
  for (const auto& [id, type] : kWindowEvents) {
    if (id == e.event) return Begin(type, e.windowID, e.timestamp, out);
  }
  return false;
}

bool FromMotion(const SDL_MouseMotionEvent& e, int scale, BackendEvent& out) {
  if (!Begin(BackendEventType::MouseMove, e.windowID, e.timestamp, out)) return false;
  out.pos = LogicalPoint(e.x, e.y, scale);
  // Mouse events carry no modifiers of their own, so the current keyboard state is asked; key
  // events use the state stored in the event.
  SetModifiers(SDL_GetModState(), out);
  return true;
}

bool FromButton(const SDL_MouseButtonEvent& e, int scale, BackendEvent& out) {
  for (const auto& [sdlButton, button] : kButtons) {
    // Buttons beyond the three in the table match nothing and fall through to false.
    if (sdlButton != e.button) continue;
    const auto type = e.type == SDL_MOUSEBUTTONDOWN ? BackendEventType::MouseDown : BackendEventType::MouseUp;
    if (!Begin(type, e.windowID, e.timestamp, out)) return false;
    out.pos = LogicalPoint(e.x, e.y, scale);
    out.button = button;
    SetModifiers(SDL_GetModState(), out);
    return true;
  }
  return false;
}

bool FromWheel(const SDL_MouseWheelEvent& e, int scale, BackendEvent& out) {
  // SDL reports the opposite sign for a flipped wheel, so negating it gives one meaning to the
  // sign: a flipped y of -1 becomes 1.
  const int notches = e.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.y : e.y;
  if (notches == 0) return false;  // a sideways scroll or a touchpad's fraction
  if (!Begin(BackendEventType::MouseWheel, e.windowID, e.timestamp, out)) return false;
  out.pos = LogicalPoint(e.mouseX, e.mouseY, scale);
  out.wheel = notches;
  SetModifiers(SDL_GetModState(), out);
  return true;
}

bool FromKey(const SDL_KeyboardEvent& e, BackendEvent& out) {
  const int vk = VirtualKeyFromSdl(e.keysym.sym, e.keysym.scancode);
  const XKeyName x = XKeyNameOf(e.keysym, SDL_GetWindowFromID(e.windowID));
  // A key without a virtual-key code still goes through if it has an X keysym, with `key` 0; it is
  // dropped only when both are missing.
  if (vk == 0 && x.keysym == 0) return false;
  const auto type = e.type == SDL_KEYDOWN ? BackendEventType::KeyDown : BackendEventType::KeyUp;
  if (!Begin(type, e.windowID, e.timestamp, out)) return false;
  out.key = vk;
  out.repeat = e.repeat != 0;
  SetModifiers(e.keysym.mod, out);
  out.keysym = x.keysym;
  out.keycode = x.keycode;
  out.keyModifiers = x.modifiers;
  return true;
}

bool FromText(const SDL_TextInputEvent& e, BackendEvent& out) {
  if (!Begin(BackendEventType::Text, e.windowID, e.timestamp, out)) return false;
  out.text = e.text;
  return true;
}

}  // namespace

int ToLogical(int device, int scale) {
  // Integer division truncates towards zero, so negatives are rounded on their magnitude. With
  // scale 2, -1 gives -((1 + 1) / 2) = -1 and -3 gives -2, while 3 gives 1. `scale` must be at
  // least 1.
  return device >= 0 ? device / scale : -((-device + scale - 1) / scale);
}

bool TranslateEvent(const SDL_Event& e, int scale, BackendEvent& out) {
  switch (e.type) {
    case SDL_WINDOWEVENT:
      return FromWindowEvent(e.window, out);
    case SDL_MOUSEMOTION:
      return FromMotion(e.motion, scale, out);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return FromButton(e.button, scale, out);
    case SDL_MOUSEWHEEL:
      return FromWheel(e.wheel, scale, out);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return FromKey(e.key, out);
    case SDL_TEXTINPUT:
      return FromText(e.text, out);
    case SDL_QUIT:
      out = BackendEvent{};
      out.type = BackendEventType::Quit;
      out.time = e.quit.timestamp;
      return true;
    default:
      return false;
  }
}

}  // namespace win
