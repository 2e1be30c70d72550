// A backend without a screen, for tests: a virtual clock, injected input,
// and read-back of what each window last presented.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace win {

struct HeadlessOptions {
  std::uint32_t startTick = 0;
  int displayScale = 1;
  SIZE screen{1024, 768};
  bool mousePresent = true;
  // Messages other threads post wait until the test lets them in
  // (LetOtherThreadsPostsIn), and their wake is not seen: a worker's speed
  // then cannot change the course of a replayed run.
  bool holdOtherThreadsPosts = false;
};

// What the headless backend knows of one of its windows.
struct HeadlessWindow {
  BackendWindowDesc desc;
  POINT position;  // screen position of the content's top-left
  BackendShow show = BackendShow::Hidden;
  Surface presented;             // the pixels as last presented
  std::size_t presentCount = 0;  // rectangles presented in all
  std::deque<RECT> recentPresents;  // the latest of them, oldest first, a bounded number
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(HeadlessOptions options = {});

  // The clock: every read advances it by 1 ms, so that a busy wait on the
  // tick count ends; a wait advances it by the time waited.
  std::uint32_t TickCount() override;
  std::uint32_t Now() const { return now_; }
  void Advance(std::uint32_t ms) { now_ += ms; }

  int DisplayScale() const override { return options_.displayScale; }
  SIZE ScreenSize() const override { return options_.screen; }
  bool MousePresent() const override { return options_.mousePresent; }

  BackendWindow CreateWindow(const BackendWindowDesc& desc) override;
  void DestroyWindow(BackendWindow w) override;
  void ShowWindow(BackendWindow w, BackendShow show) override;
  void RaiseWindow(BackendWindow w) override;
  void SetTitle(BackendWindow w, const std::string& utf8) override;
  void MoveWindow(BackendWindow w, int x, int y) override;
  POINT WindowPosition(BackendWindow w) const override;
  void Present(BackendWindow w, const Surface& surface, const RECT& rect) override;
  // Injected events come first, then a wake. A wait for ever with neither
  // asks the idle handler for events; without one the test has a bug and
  // is ended.
  bool WaitEvent(BackendEvent& out, std::uint32_t timeoutMs) override;
  void Wake() override;
  bool TakesOtherThreadsPosts() override;
  void SetCursor(const Image* cursor) override { cursor_ = cursor; }
  void WarpPointer(BackendWindow w, POINT pos) override;
  void Beep() override { ++beeps_; }
  std::string ClipboardText() override { return clipboard_; }
  void SetClipboardText(const std::string& utf8) override { clipboard_ = utf8; }

  // Input, in content coordinates of the window. Modifier keys pressed
  // with PressKey stay held, for mouse and key events alike, until released.
  void Inject(BackendEvent event);
  void MoveMouse(BackendWindow w, POINT pos);
  void PressMouse(BackendWindow w, POINT pos, MouseButton button = MouseButton::Left);
  void ReleaseMouse(BackendWindow w, POINT pos, MouseButton button = MouseButton::Left);
  void Click(BackendWindow w, POINT pos);
  void PressKey(BackendWindow w, int key, const std::string& text = {}, bool repeat = false);
  void ReleaseKey(BackendWindow w, int key);
  // Down, the typed text, up.
  void TypeKey(BackendWindow w, int key, const std::string& text = {});
  void RequestClose(BackendWindow w);
  std::size_t PendingEvents() const { return events_.size(); }
  void SetIdleHandler(std::function<void()> handler) { idle_ = std::move(handler); }
  // With holdOtherThreadsPosts: what other threads have posted by now joins
  // the queue at the loop's next look.
  void LetOtherThreadsPostsIn() { letPostsIn_ = true; }

  // Observations.
  const HeadlessWindow* Window(BackendWindow w) const;
  // Every window that exists, oldest first.
  std::vector<BackendWindow> Windows() const;
  // The rectangles the window presented since its presentCount was
  // `count`, in order (those still kept).
  std::vector<RECT> PresentsSince(BackendWindow w, std::size_t count) const;
  // The logical pixel (x, y) as last presented; CLR_INVALID outside.
  COLORREF PixelAt(BackendWindow w, int x, int y) const;
  // Writes the presented pixels as a PNG (for a failing test to show).
  bool WritePng(BackendWindow w, const std::string& path) const;
  const Image* Cursor() const { return cursor_; }
  const std::vector<std::pair<BackendWindow, POINT>>& Warps() const { return warps_; }
  int Beeps() const { return beeps_; }
  // Every window raised, in order.
  const std::vector<BackendWindow>& Raises() const { return raises_; }
  BackendWindow Raised() const { return raises_.empty() ? 0 : raises_.back(); }

  static constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

 private:
  BackendEvent Event(BackendEventType type, BackendWindow w) const;

  HeadlessOptions options_;
  std::uint32_t now_;
  std::map<BackendWindow, HeadlessWindow> windows_;
  BackendWindow nextWindow_ = 1;
  std::deque<BackendEvent> events_;
  std::function<void()> idle_;
  std::atomic<bool> woken_ = false;
  bool letPostsIn_ = false;
  int fruitlessIdles_ = 0;
  const Image* cursor_ = nullptr;
  std::vector<std::pair<BackendWindow, POINT>> warps_;
  int beeps_ = 0;
  std::vector<BackendWindow> raises_;
  std::string clipboard_;
  bool shift_ = false;
  bool ctrl_ = false;
  bool alt_ = false;
};

}  // namespace win
