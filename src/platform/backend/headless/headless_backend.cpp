/*
 * Keeps windows, clock and input in memory, so that a test can drive a program and look at the
 * result. The input helpers stamp each event with the held modifiers and the current tick and add
 * it to one queue, which WaitEvent empties from the front. Present copies pixels into a surface
 * per window, which the observers read back. Calls that look up an id with no window change
 * nothing or return an empty value.
 */
#include "platform/backend/headless/headless_backend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/api/keys.h"
#include "platform/geometry/rect.h"

namespace win {

namespace {

// Where windows without a position of their own open, one below another.
constexpr POINT kFirstDefaultPosition{40, 30};
constexpr int kCascadeStep = 24;
// Waits for ever in a row with nothing delivered, after which the test is
// taken to be stuck.
constexpr int kFruitlessIdleLimit = 1000;
// Presented rectangles kept per window: far more than one operation
// presents, while a long run keeps its memory flat.
constexpr std::size_t kKeptPresents = 1024;

}  // namespace

HeadlessBackend::HeadlessBackend(HeadlessOptions options) : options_(options), now_(options.startTick) {}

std::uint32_t HeadlessBackend::TickCount() { return now_++; }

BackendWindow HeadlessBackend::CreateWindow(const BackendWindowDesc& desc) {
  // Ids count up and are not given out again after DestroyWindow, so a late call with an old id
  // finds nothing; 0 stays free for "none".
  BackendWindow id = nextWindow_++;
  HeadlessWindow& w = windows_[id];
  w.desc = desc;
  // The cascade starts over after eight ids: id 1 opens at (40, 30), id 4 at (112, 102), id 9 at
  // (40, 30) again.
  int step = static_cast<int>(id - 1) % 8 * kCascadeStep;
  w.position = desc.x == kDefaultPosition ? POINT{kFirstDefaultPosition.x + step, kFirstDefaultPosition.y + step}
                                          : POINT{desc.x, desc.y};
  w.presented = Surface(desc.width, desc.height, options_.displayScale);
  return id;
}

void HeadlessBackend::DestroyWindow(BackendWindow w) { windows_.erase(w); }

void HeadlessBackend::ShowWindow(BackendWindow w, BackendShow show) {
  if (auto it = windows_.find(w); it != windows_.end()) it->second.show = show;
}

void HeadlessBackend::RaiseWindow(BackendWindow w) { raises_.push_back(w); }

void HeadlessBackend::SetTitle(BackendWindow w, const std::string& utf8) {
  if (auto it = windows_.find(w); it != windows_.end()) it->second.desc.title = utf8;
}

void HeadlessBackend::MoveWindow(BackendWindow w, int x, int y) {
  if (auto it = windows_.find(w); it != windows_.end()) it->second.position = POINT{x, y};
}

POINT HeadlessBackend::WindowPosition(BackendWindow w) const {
  auto it = windows_.find(w);
  return it == windows_.end() ? POINT{} : it->second.position;
}

void HeadlessBackend::Present(BackendWindow w, const Surface& surface, const RECT& rect) {
  auto it = windows_.find(w);
  if (it == windows_.end()) return;
  HeadlessWindow& window = it->second;
  // Counted and kept as given, before clipping, so an empty or outside rectangle still shows up in
  // PresentsSince.
  ++window.presentCount;
  window.recentPresents.push_back(rect);
  if (window.recentPresents.size() > kKeptPresents) window.recentPresents.pop_front();
  Surface& shown = window.presented;
  if (shown.width != surface.width || shown.height != surface.height || shown.scale != surface.scale) {
    shown = Surface(surface.width, surface.height, surface.scale);
  }
  // Clipped in logical pixels before scaling, so the copy stays inside both surfaces. At scale 2,
  // a rect from (-5, 0) to (10, 4) starts at x = 0 and fills device columns 0 to 19, rows 0 to 7.
  RECT r = geometry::Intersect(rect, RECT{0, 0, surface.width, surface.height});
  if (geometry::IsEmpty(r)) return;
  int s = surface.scale;
  for (int y = r.top * s; y < r.bottom * s; ++y) {
    std::copy(surface.row(y) + r.left * s, surface.row(y) + r.right * s, shown.row(y) + r.left * s);
  }
}

bool HeadlessBackend::WaitEvent(BackendEvent& out, std::uint32_t timeoutMs) {
  // A wake is used up only when the queue is empty, so one that comes along with events ends a
  // later wait. Several wakes before that count as one.
  if (events_.empty() && woken_.exchange(false)) return false;
  if (events_.empty() && timeoutMs == UINT32_MAX) {
    // The count goes up before the handler runs and is reset below once an event is there or the
    // wait has a limit, so the 1001st fruitless wait in a row aborts.
    if (!idle_ || ++fruitlessIdles_ > kFruitlessIdleLimit) {
      std::fprintf(stderr, "headless backend: waiting for ever with nothing to deliver\n");
      std::abort();
    }
    idle_();
    // The idle handler may have given the loop something else to do.
    if (events_.empty()) return false;
  }
  fruitlessIdles_ = 0;
  if (events_.empty()) {
    // Nothing sleeps: a wait of 500 ms at tick 1000 returns at once, with the clock at 1500.
    now_ += timeoutMs;
    return false;
  }
  out = std::move(events_.front());
  events_.pop_front();
  return true;
}

void HeadlessBackend::Wake() {
  if (!options_.holdOtherThreadsPosts) woken_ = true;
}

bool HeadlessBackend::TakesOtherThreadsPosts() {
  if (!options_.holdOtherThreadsPosts) return true;
  // One permission is good for one look; for later posts the test must call LetOtherThreadsPostsIn
  // again.
  return std::exchange(letPostsIn_, false);
}

void HeadlessBackend::WarpPointer(BackendWindow w, POINT pos) { warps_.emplace_back(w, pos); }

BackendEvent HeadlessBackend::Event(BackendEventType type, BackendWindow w) const {
  BackendEvent e;
  e.type = type;
  e.window = w;
  e.shift = shift_;
  e.ctrl = ctrl_;
  e.alt = alt_;
  // Reads now_ directly, since TickCount would move the clock; the three events of a Click share
  // one tick.
  e.time = now_;
  return e;
}

void HeadlessBackend::Inject(BackendEvent event) { events_.push_back(std::move(event)); }

void HeadlessBackend::MoveMouse(BackendWindow w, POINT pos) {
  BackendEvent e = Event(BackendEventType::MouseMove, w);
  e.pos = pos;
  Inject(e);
}

void HeadlessBackend::PressMouse(BackendWindow w, POINT pos, MouseButton button) {
  BackendEvent e = Event(BackendEventType::MouseDown, w);
  e.pos = pos;
  e.button = button;
  Inject(e);
}

void HeadlessBackend::ReleaseMouse(BackendWindow w, POINT pos, MouseButton button) {
  BackendEvent e = Event(BackendEventType::MouseUp, w);
  e.pos = pos;
  e.button = button;
  Inject(e);
}

void HeadlessBackend::Click(BackendWindow w, POINT pos) {
  MoveMouse(w, pos);
  PressMouse(w, pos);
  ReleaseMouse(w, pos);
}

void HeadlessBackend::PressKey(BackendWindow w, int key, const std::string& text, bool repeat) {
  // Modifiers change before the event is built: the key-down of Shift already carries shift set,
  // and its key-up in ReleaseKey carries it cleared.
  if (key == VK_SHIFT) shift_ = true;
  if (key == VK_CONTROL) ctrl_ = true;
  if (key == VK_MENU) alt_ = true;
  BackendEvent e = Event(BackendEventType::KeyDown, w);
  e.key = key;
  e.repeat = repeat;
  Inject(e);
  if (!text.empty()) {
    BackendEvent typed = Event(BackendEventType::Text, w);
    typed.text = text;
    Inject(typed);
  }
}

void HeadlessBackend::ReleaseKey(BackendWindow w, int key) {
  if (key == VK_SHIFT) shift_ = false;
  if (key == VK_CONTROL) ctrl_ = false;
  if (key == VK_MENU) alt_ = false;
  BackendEvent e = Event(BackendEventType::KeyUp, w);
  e.key = key;
  Inject(e);
}

void HeadlessBackend::TypeKey(BackendWindow w, int key, const std::string& text) {
  PressKey(w, key, text);
  ReleaseKey(w, key);
}

void HeadlessBackend::RequestClose(BackendWindow w) { Inject(Event(BackendEventType::Close, w)); }

// The pointer survives the coming and going of other windows, as map entries do not move, but not
// DestroyWindow of its own.
const HeadlessWindow* HeadlessBackend::Window(BackendWindow w) const {
  auto it = windows_.find(w);
  return it == windows_.end() ? nullptr : &it->second;
}

std::vector<RECT> HeadlessBackend::PresentsSince(BackendWindow w, std::size_t count) const {
  const HeadlessWindow* window = Window(w);
  if (!window || count >= window->presentCount) return {};
  // The check above keeps this subtraction from wrapping. With 1500 presented, count 1497 gives
  // the last 3; count 100 asks for 1400 but gets the 1024 still kept.
  const std::size_t wanted = std::min(window->presentCount - count, window->recentPresents.size());
  return std::vector<RECT>(window->recentPresents.end() - static_cast<std::ptrdiff_t>(wanted),
                           window->recentPresents.end());
}

std::vector<BackendWindow> HeadlessBackend::Windows() const {
  std::vector<BackendWindow> all;
  for (const auto& entry : windows_) all.push_back(entry.first);
  return all;
}

COLORREF HeadlessBackend::PixelAt(BackendWindow w, int x, int y) const {
  const HeadlessWindow* window = Window(w);
  if (!window || x < 0 || y < 0 || x >= window->presented.width || y >= window->presented.height)
    return CLR_INVALID;
  return ColorFromPixel(window->presented.at(x, y));
}

}  // namespace win
