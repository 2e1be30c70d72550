// The running program with one stored player and a game started, and the
// player's hands on it: keys, pointer motion and clicks in client
// coordinates of the main window.
#pragma once

#include "main_window_fixture.h"

namespace main_window_test {

class BoardPlayTest : public MainWindowTest {
 protected:
  void Start() {
    window = StartProgram("[Players]\nNumber=1\n");
    ASSERT_TRUE(window);
  }

  // A key pressed and released, and what follows handled.
  void Press(int key) {
    headless->PressKey(Shown(window), key);
    headless->ReleaseKey(Shown(window), key);
    Pump();
  }

  // Real motion of the pointer to a client point.
  void MovePointer(win::POINT client) {
    headless->MoveMouse(Shown(window), ToContent(window, client));
    Pump();
  }

  static win::POINT Inside(const BoardRect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

  win::HWND window;
};

}  // namespace main_window_test
