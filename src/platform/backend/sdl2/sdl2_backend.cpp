#include "platform/backend/sdl2/sdl2_backend.h"

#include <SDL.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <climits>
#include <utility>

#include "platform/backend/sdl2/hang_up.h"
#include "platform/backend/sdl2/sdl2_beep.h"
#include "platform/backend/sdl2/sdl2_events.h"
#include "platform/backend/sdl2/sdl2_images.h"
#include "platform/backend/sdl2/sdl2_popup_focus.h"
#include "platform/backend/sdl2/video_drivers.h"
#include "platform/backend/sdl2/x11_errors.h"
#include "platform/geometry/rect.h"

// SDL's D-Bus connection (input methods) leaves libdbus holding buffers
// until exit, as libdbus does until dbus_shutdown, which SDL never calls;
// sanitizer builds of every program on this backend must not count them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace win {
namespace {

constexpr std::array<std::pair<const char*, const char*>, 5> kHints{{
    // Present through the window's own software surface: a GL context
    // would cost ten times the memory of the whole program.
    {SDL_HINT_FRAMEBUFFER_ACCELERATION, "0"},
    // A card game has no reason to keep the screen saver away.
    {SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"},
    {SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0"},
    // Closing a window is the program's decision; the session ends by Quit
    // only when the desktop ends it.
    {SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0"},
    // A click that activates a window also reaches it, as it did.
    {SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1"},
}};

// High density means at least 144 dpi (1.5 x 96, where 2 is the nearer
// scale) as the display reports it (desktops that scale set Xft.dpi), or a
// display at least 2000 pixels tall, since X servers often report 96 dpi
// or nothing for 4K panels.
int ScaleOfDisplay() {
  float verticalDpi = 0;
  if (SDL_GetDisplayDPI(0, nullptr, nullptr, &verticalDpi) != 0) verticalDpi = 0;
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(0, &bounds) != 0) bounds.h = 0;
  return verticalDpi >= 144.0f || bounds.h >= 2000 ? 2 : 1;
}

// Only drivers that show this program's windows on the player's desktop
// (video_drivers.h): without a display SDL would fall back to one that
// draws nowhere, and the game would run unseen. The list is set over the
// environment's, since it is the user's list already sifted. Returns
// false with the reason in `error`.
bool StartVideo(std::string& error) {
  const VideoDriverChoice choice = ChooseVideoDrivers(SDL_getenv("SDL_VIDEODRIVER"));
  std::string sdlError;
  if (!choice.drivers.empty()) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, choice.drivers.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    sdlError = SDL_GetError();
  }
  error = NoDisplayReason(choice, sdlError, SDL_getenv("WAYLAND_DISPLAY") != nullptr);
  return false;
}

// X11 coordinates and sizes are 16-bit: logical values are held where
// their device value still fits, which also keeps bad input from
// overflowing when scaled.
constexpr int kLogicalLimit = 16383;
int Limited(int logical) { return std::clamp(logical, -kLogicalLimit, kLogicalLimit); }

bool TakesFocus(SDL_Window* window) { return (SDL_GetWindowFlags(window) & SDL_WINDOW_POPUP_MENU) == 0; }

// Raising alone activates a window only where a window manager runs; the
// focus is set too, so that a bare X server sends the keys to it.
void Activate(SDL_Window* window) {
  SDL_RaiseWindow(window);
  if (TakesFocus(window)) SDL_SetWindowInputFocus(window);
}

Uint32 FlagsFor(const BackendWindowDesc& desc) {
  Uint32 flags = SDL_WINDOW_HIDDEN;
  if (desc.owner != 0) flags |= SDL_WINDOW_SKIP_TASKBAR;
  if (!desc.decorated) flags |= SDL_WINDOW_BORDERLESS;
  // A menu or dropped list is override-redirect on X11: the window manager
  // leaves it alone and it never takes the focus. A caption-less dialog is
  // a utility window, which window managers keep with its owner.
  if (desc.noActivate) {
    flags |= SDL_WINDOW_POPUP_MENU;
  } else if (!desc.decorated) {
    flags |= SDL_WINDOW_UTILITY;
  }
  return flags;
}

}  // namespace

std::unique_ptr<Sdl2Backend> Sdl2Backend::Open(std::string* error, int forcedScale, const char* windowClass) {
  for (const auto& [name, value] : kHints) SDL_SetHint(name, value);
  // SDL 2.26 reads the class from the environment only; a class the user
  // set there wins.
  if (windowClass != nullptr) setenv("SDL_VIDEO_X11_WMCLASS", windowClass, 0);
  IgnoreErrorsOfVanishedWindows();
  if (std::string reason; !StartVideo(reason)) {
    if (error != nullptr) *error = "no display: " + reason;
    SDL_Quit();
    return nullptr;
  }
  EndOnLostConnection();
  HangUpAsQuit();
  const int scale = forcedScale == 1 || forcedScale == 2 ? forcedScale : ScaleOfDisplay();
  return std::unique_ptr<Sdl2Backend>(new Sdl2Backend(scale));
}

Sdl2Backend::Sdl2Backend(int scale)
    : scale_(scale),
      wakeEvent_(SDL_RegisterEvents(1)),
      cursors_(std::make_unique<CursorCache>(scale)),
      tone_(std::make_unique<BeepTone>()),
      trips_(std::make_unique<PopupFocusTrips>()) {}

Sdl2Backend::~Sdl2Backend() {
  cursors_.reset();
  tone_.reset();
  SDL_Quit();
  RestoreHangUp();
}

// The milliseconds since the system started, suspend included, as the
// name says: the dice are seeded from it, and a count from the process's
// start gave every start nearly the same seed.
std::uint32_t Sdl2Backend::TickCount() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const auto ms = static_cast<std::uint64_t>(now.tv_sec) * 1000 + static_cast<std::uint64_t>(now.tv_nsec) / 1000000;
  return static_cast<std::uint32_t>(ms);
}

SIZE Sdl2Backend::ScreenSize() const {
  SDL_Rect bounds{};
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return {640 / scale_, 480 / scale_};
  return {bounds.w / scale_, bounds.h / scale_};
}

BackendWindow Sdl2Backend::CreateWindow(const BackendWindowDesc& desc) {
  const int x = desc.x == kDefaultPosition ? SDL_WINDOWPOS_UNDEFINED : Limited(desc.x) * scale_;
  const int y = desc.y == kDefaultPosition ? SDL_WINDOWPOS_UNDEFINED : Limited(desc.y) * scale_;
  const int width = std::clamp(desc.width, 1, kLogicalLimit / scale_) * scale_;
  const int height = std::clamp(desc.height, 1, kLogicalLimit / scale_) * scale_;
  SDL_Window* window = SDL_CreateWindow(desc.title.c_str(), x, y, width, height, FlagsFor(desc));
  if (window == nullptr) return 0;
  if (SDL_Window* owner = SDL_GetWindowFromID(desc.owner)) SDL_SetWindowModalFor(window, owner);
  if (desc.icon != nullptr) {
    if (SDL_Surface* icon = SurfaceFromImage(*desc.icon, 1)) {
      SDL_SetWindowIcon(window, icon);
      SDL_FreeSurface(icon);
    }
  }
  return SDL_GetWindowID(window);
}

void Sdl2Backend::DestroyWindow(BackendWindow w) {
  if (SDL_Window* window = SDL_GetWindowFromID(w)) SDL_DestroyWindow(window);
}

void Sdl2Backend::ShowWindow(BackendWindow w, BackendShow show) {
  SDL_Window* window = SDL_GetWindowFromID(w);
  if (window == nullptr) return;
  switch (show) {
    case BackendShow::Hidden:
      SDL_HideWindow(window);
      break;
    case BackendShow::Normal: {
      SDL_Window* focused = SDL_GetKeyboardFocus();
      if ((SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) SDL_RestoreWindow(window);
      SDL_ShowWindow(window);
      Activate(window);
      // Without a window manager SDL gives the focus to every window it
      // shows, a popup too: the window that had it takes it straight back
      // (the layer never hears of that round trip, see sdl2_popup_focus.h).
      if (!TakesFocus(window) && focused != nullptr && focused != window) SDL_SetWindowInputFocus(focused);
      break;
    }
    case BackendShow::Minimized:
      SDL_MinimizeWindow(window);
      break;
  }
}

void Sdl2Backend::RaiseWindow(BackendWindow w) {
  if (SDL_Window* window = SDL_GetWindowFromID(w)) Activate(window);
}

void Sdl2Backend::SetTitle(BackendWindow w, const std::string& utf8) {
  if (SDL_Window* window = SDL_GetWindowFromID(w)) SDL_SetWindowTitle(window, utf8.c_str());
}

void Sdl2Backend::MoveWindow(BackendWindow w, int x, int y) {
  if (SDL_Window* window = SDL_GetWindowFromID(w)) {
    SDL_SetWindowPosition(window, Limited(x) * scale_, Limited(y) * scale_);
  }
}

POINT Sdl2Backend::WindowPosition(BackendWindow w) const {
  SDL_Window* window = SDL_GetWindowFromID(w);
  if (window == nullptr) return {};
  int x = 0;
  int y = 0;
  SDL_GetWindowPosition(window, &x, &y);
  return {ToLogical(x, scale_), ToLogical(y, scale_)};
}

void Sdl2Backend::Present(BackendWindow w, const Surface& surface, const RECT& rect) {
  const int width = surface.deviceWidth();
  const int height = surface.deviceHeight();
  assert(surface.pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  if (surface.pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return;
  SDL_Window* window = SDL_GetWindowFromID(w);
  SDL_Surface* target = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (target == nullptr) return;

  // Clipped to the buffer in logical pixels first, so scaling cannot
  // overflow, then to the window's surface in device pixels.
  const int s = surface.scale;
  const RECT logical = geometry::Intersect(rect, RECT{0, 0, surface.width, surface.height});
  const RECT device = geometry::Intersect(
      RECT{logical.left * s, logical.top * s, logical.right * s, logical.bottom * s}, RECT{0, 0, target->w, target->h});
  if (geometry::IsEmpty(device)) return;

  // The buffer's 0x00RRGGBB is SDL's RGB888; SDL converts if the window's
  // surface differs (a 16-bit or palette display).
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(surface.pixels.data()), width, height,
                                                           32, width * 4, SDL_PIXELFORMAT_RGB888);
  if (source == nullptr) return;
  SDL_Rect area{device.left, device.top, device.right - device.left, device.bottom - device.top};
  SDL_Rect destination = area;
  SDL_BlitSurface(source, &area, target, &destination);
  SDL_FreeSurface(source);
  SDL_UpdateWindowSurfaceRects(window, &area, 1);
}

bool Sdl2Backend::WaitEvent(BackendEvent& out, std::uint32_t timeoutMs) {
  const std::uint32_t start = TickCount();
  for (;;) {
    const std::uint32_t now = TickCount();
    tone_->CloseIfDone(now);
    const std::uint32_t elapsed = now - start;
    const std::uint32_t left = timeoutMs == UINT32_MAX ? UINT32_MAX : timeoutMs - std::min(elapsed, timeoutMs);
    // A playing beep shortens the wait so that its device closes on time.
    const std::uint32_t wait = std::min(left, tone_->MsUntilDone(now));
    SDL_Event e;
    const int sdlWait = wait == UINT32_MAX ? -1 : static_cast<int>(std::min<std::uint32_t>(wait, INT_MAX));
    if (SDL_WaitEventTimeout(&e, sdlWait) != 0) {
      if (e.type == wakeEvent_) return false;
      if (!trips_->Swallows(e) && TranslateEvent(e, scale_, out)) return true;
    } else if (wait == left) {
      return false;
    }
  }
}

// SDL's queue takes events from any thread and wakes its waiter.
void Sdl2Backend::Wake() {
  SDL_Event e{};
  e.type = wakeEvent_;
  SDL_PushEvent(&e);
}

void Sdl2Backend::SetCursor(const Image* cursor) {
  if (cursor == nullptr) {
    SDL_ShowCursor(SDL_DISABLE);
    return;
  }
  if (SDL_Cursor* made = cursors_->Get(*cursor)) SDL_SetCursor(made);
  SDL_ShowCursor(SDL_ENABLE);
}

void Sdl2Backend::WarpPointer(BackendWindow w, POINT pos) {
  if (SDL_Window* window = SDL_GetWindowFromID(w)) {
    SDL_WarpMouseInWindow(window, Limited(pos.x) * scale_, Limited(pos.y) * scale_);
  }
}

void Sdl2Backend::Beep() { tone_->Play(TickCount()); }

std::string Sdl2Backend::ClipboardText() {
  char* text = SDL_GetClipboardText();
  if (text == nullptr) return {};
  std::string result = text;
  SDL_free(text);
  return result;
}

void Sdl2Backend::SetClipboardText(const std::string& utf8) { SDL_SetClipboardText(utf8.c_str()); }

}  // namespace win
