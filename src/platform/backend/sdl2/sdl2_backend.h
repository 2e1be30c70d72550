// The backend for the real screen: one SDL2 window per top-level window,
// presented through its software surface. This header does not include SDL,
// so the program's start-up can make one without seeing SDL.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/backend.h"

namespace win {

class CursorCache;
class BeepTone;
class PopupFocusTrips;

class Sdl2Backend final : public Backend {
 public:
  // Starts SDL's video on X11 (Xwayland on Wayland desktops, where pointer
  // warping works), or on the drivers the user names in SDL_VIDEODRIVER
  // but SDL's Wayland driver, which cannot show this program's windows
  // (video_drivers.h). `forcedScale` 1 or 2 overrides the display's
  // density; 0 decides from the display. Returns nullptr, with the reason
  // in `error` ("no display: ..."), when no display can be opened.
  // `windowClass`, when given, is the windows' class (WM_CLASS, which
  // Xwayland hands on as the application id), by which the desktop finds
  // the program's desktop entry and icon.
  static std::unique_ptr<Sdl2Backend> Open(std::string* error = nullptr, int forcedScale = 0,
                                           const char* windowClass = nullptr);
  ~Sdl2Backend() override;
  Sdl2Backend(const Sdl2Backend&) = delete;
  Sdl2Backend& operator=(const Sdl2Backend&) = delete;

  std::uint32_t TickCount() override;
  int DisplayScale() const override { return scale_; }
  SIZE ScreenSize() const override;
  // SDL cannot tell whether a mouse is attached, and a desktop has one.
  bool MousePresent() const override { return true; }

  BackendWindow CreateWindow(const BackendWindowDesc& desc) override;
  void DestroyWindow(BackendWindow w) override;
  void ShowWindow(BackendWindow w, BackendShow show) override;
  void RaiseWindow(BackendWindow w) override;
  void SetTitle(BackendWindow w, const std::string& utf8) override;
  void MoveWindow(BackendWindow w, int x, int y) override;
  POINT WindowPosition(BackendWindow w) const override;

  void Present(BackendWindow w, const Surface& surface, const RECT& rect) override;
  bool WaitEvent(BackendEvent& out, std::uint32_t timeoutMs) override;
  void Wake() override;

  // Cursors are made once per Image, so an Image given here must outlive
  // the backend (the program's cursors are static pictures).
  void SetCursor(const Image* cursor) override;
  void WarpPointer(BackendWindow w, POINT pos) override;
  void Beep() override;
  std::string ClipboardText() override;
  void SetClipboardText(const std::string& utf8) override;

 private:
  explicit Sdl2Backend(int scale);

  int scale_;
  std::uint32_t wakeEvent_;  // an SDL event type of our own
  std::unique_ptr<CursorCache> cursors_;
  std::unique_ptr<BeepTone> tone_;
  std::unique_ptr<PopupFocusTrips> trips_;
};

}  // namespace win
