// The one narrow interface between the windowing layer and what shows its
// windows: SDL2 for the real screen, a headless one for tests. Everything
// here is in logical pixels; a backend applies its display scale itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/wm/surface.h"

namespace win {

using BackendWindow = std::uint32_t;  // 0 is none
constexpr int kDefaultPosition = 0x8000;  // let the backend place the window

struct BackendWindowDesc {
  int x = kDefaultPosition;  // screen position of the content's top-left
  int y = kDefaultPosition;
  int width = 0;   // content size: menu bar plus client area, or the popup
  int height = 0;
  std::string title;      // UTF-8
  bool decorated = true;  // false: popup (dialog, dropped list, menu)
  BackendWindow owner = 0;  // kept above its owner
  // A menu popup or a dropped list: shown above everything without taking
  // the focus from its owner.
  bool noActivate = false;
  const Image* icon = nullptr;
};

enum class BackendEventType {
  None,
  MouseMove,
  MouseDown,
  MouseUp,
  MouseWheel,
  KeyDown,
  KeyUp,
  Text,      // typed characters, UTF-8
  Close,     // the window manager asks to close
  Exposed,   // content must be presented again
  FocusGained,
  FocusLost,
  Quit,      // the session ends
};

enum class MouseButton { Left, Middle, Right };

struct BackendEvent {
  BackendEventType type = BackendEventType::None;
  BackendWindow window = 0;
  POINT pos;  // content coordinates (mouse events)
  MouseButton button = MouseButton::Left;
  int wheel = 0;         // +1 up, -1 down
  int key = 0;           // a VK_ code (key events)
  bool repeat = false;
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  std::string text;      // UTF-8 (Text events)
  std::uint32_t time = 0;
  // Key events, as the desktop names the key to a screen reader: X's
  // keysym, hardware keycode and modifier mask; 0 where unknown. A key
  // without a VK_ code (key 0) still comes, for the reader alone.
  std::uint32_t keysym = 0;
  std::uint16_t keycode = 0;
  std::uint16_t keyModifiers = 0;
};

enum class BackendShow { Hidden, Normal, Minimized };

class Backend {
 public:
  virtual ~Backend() = default;

  // 32-bit millisecond count that wraps.
  virtual std::uint32_t TickCount() = 0;
  // 1, or 2 on a high-density display.
  virtual int DisplayScale() const = 0;
  virtual SIZE ScreenSize() const = 0;
  virtual bool MousePresent() const = 0;

  virtual BackendWindow CreateWindow(const BackendWindowDesc& desc) = 0;
  virtual void DestroyWindow(BackendWindow w) = 0;
  virtual void ShowWindow(BackendWindow w, BackendShow show) = 0;
  virtual void RaiseWindow(BackendWindow w) = 0;
  virtual void SetTitle(BackendWindow w, const std::string& utf8) = 0;
  virtual void MoveWindow(BackendWindow w, int x, int y) = 0;
  // Screen position of the window content's top-left.
  virtual POINT WindowPosition(BackendWindow w) const = 0;

  // Shows `rect` (logical, clipped to the surface) of the window's buffer.
  virtual void Present(BackendWindow w, const Surface& surface, const RECT& rect) = 0;

  // Takes the next event; waits up to `timeoutMs` (0: do not wait,
  // UINT32_MAX: wait for ever). Returns false when none came.
  virtual bool WaitEvent(BackendEvent& out, std::uint32_t timeoutMs) = 0;
  // Any thread may call this: the WaitEvent under way, or else the next
  // one, returns false at once.
  virtual void Wake() = 0;
  // Whether the loop takes in now what other threads have posted. A
  // backend that replays a fixed course of events may hold such messages
  // back to a point of that course, so that a thread's speed cannot change
  // what the program does.
  virtual bool TakesOtherThreadsPosts() { return true; }

  virtual void SetCursor(const Image* cursor) = 0;  // nullptr hides it
  virtual void WarpPointer(BackendWindow w, POINT pos) = 0;
  virtual void Beep() = 0;
  virtual std::string ClipboardText() = 0;
  virtual void SetClipboardText(const std::string& utf8) = 0;
};

}  // namespace win
