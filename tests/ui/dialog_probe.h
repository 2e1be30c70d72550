// Looks at a modal dialog while its own loop runs: a hidden window of the
// test whose timer calls the look 250 ms after the probe is made and every
// 500 ms after that, half-way between the ticks of the dialogs' 500 ms and
// 1000 ms timers.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/api/layer.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_user.h"

namespace main_window_test {

class DialogProbe {
 public:
  // A dialog still open after `limit` looks fails the test and is ended,
  // so a dialog that does not close cannot hang it.
  explicit DialogProbe(std::function<void(int look)> look, int limit = 200)
      : look_(std::move(look)), limit_(limit) {
    win::WNDCLASS wc;
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = ClassName;
    win::RegisterClass(&wc);
    current_ = this;
    window_ = win::CreateWindow(ClassName, "", win::WS_POPUP, 0, 0, 0, 0, win::HWND(), win::HMENU(),
                                win::HINSTANCE(), nullptr);
    win::SetTimer(window_, Timer, FirstLookMs, nullptr);
  }
  // A probe may outlive the layer it looked at.
  ~DialogProbe() {
    if (win::LayerRunning()) win::DestroyWindow(window_);
    current_ = nullptr;
  }
  DialogProbe(const DialogProbe&) = delete;
  DialogProbe& operator=(const DialogProbe&) = delete;

 private:
  static constexpr const char* ClassName = "DialogProbe";
  static constexpr win::UINT Timer = 1;
  static constexpr win::UINT FirstLookMs = 250;
  static constexpr win::UINT LookMs = 500;

  static win::LRESULT Proc(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    if (message != win::WM_TIMER || !current_) return win::DefWindowProc(hwnd, message, wParam, lParam);
    current_->Tick();
    return 0;
  }

  void Tick() {
    win::SetTimer(window_, Timer, LookMs, nullptr);
    if (looks_ < limit_) {
      look_(looks_++);
      return;
    }
    ADD_FAILURE() << "the dialog is still open after " << limit_ << " looks";
    win::EndDialog(win::GetActiveWindow(), 0);
  }

  static inline DialogProbe* current_ = nullptr;
  std::function<void(int)> look_;
  int limit_;
  int looks_ = 0;
  win::HWND window_;
};

}  // namespace main_window_test
