// A seeded random player for the real program on the headless backend. A
// hidden window of its own ticks at random intervals of the virtual clock,
// in whatever loop runs (the main loop, a dialog's, the menu's, a dropped
// list's), and at each tick checks the game and the layer, then does one
// thing a person can do: a click or a pointer move anywhere in any window
// (also outside it), a key (handled by the program or not, with Alt, Shift
// or Ctrl), typed text (long, accented, control characters), or a paste.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "platform/api/layer.h"
#include "platform/api/win_types.h"
#include "platform/backend/headless/headless_backend.h"

namespace abuse {

class RandomPlayer {
 public:
  RandomPlayer(std::uint32_t seed, long events) : random_(seed), eventsLeft_(events) {}

  // Takes part in the session of the layer that runs now, until its events
  // are done or the program ends by itself; then the window goes.
  void Join(win::HeadlessBackend& headless);
  void Leave();

  long EventsLeft() const { return eventsLeft_; }
  long EventsDone() const { return eventsDone_; }
  // The first broken rule seen, with the event that came before it.
  const std::string& Fault() const { return fault_; }

 private:
  static win::LRESULT Proc(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
  void Tick();
  std::string CheckAll();
  void Act();
  void Click();
  void MovePointer();
  void PressKey();
  void TypeText();
  void Paste();
  void CloseWindow();

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::vector<win::BackendWindow> ShownWindows() const;
  win::BackendWindow Target();
  win::POINT PointIn(win::BackendWindow w);
  std::string RandomText();

  static inline RandomPlayer* current_ = nullptr;
  std::mt19937 random_;
  long eventsLeft_;
  long eventsDone_ = 0;
  std::string fault_;
  std::string lastEvent_ = "start";
  win::HeadlessBackend* headless_ = nullptr;
  win::HWND window_;
  bool baselineTaken_ = false;
  win::LayerCounts baseline_;
};

}  // namespace abuse
