// Steps that run while the program's own loops run (the message loop, a
// dialog's modal loop): one on each tick of a hidden window's timer. Input
// comes before timers, so a step sees everything the step before injected
// handled. A step can end the loop it runs in; the next one then runs in
// the loop that follows.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/keys.h"
#include "platform/layer.h"
#include "platform/win_user.h"

namespace main_window_test {

class ScriptSteps {
 public:
  using Step = std::function<void()>;

  // The layer must be running; the steps start on the first tick.
  explicit ScriptSteps(std::vector<Step> steps) : steps_(std::move(steps)) {
    win::WNDCLASS windowClass;
    windowClass.lpfnWndProc = Procedure;
    windowClass.lpszClassName = ClassName;
    win::RegisterClass(&windowClass);  // fails harmlessly once registered
    running = this;
    window_ = win::CreateWindow(ClassName, "", win::WS_POPUP, 0, 0, 1, 1, win::HWND(), win::HMENU(),
                                win::HINSTANCE(), nullptr);
    win::SetTimer(window_, TimerId, TickMs, nullptr);
  }
  ~ScriptSteps() {
    if (win::IsWindow(window_)) win::DestroyWindow(window_);
    running = nullptr;
  }
  ScriptSteps(const ScriptSteps&) = delete;
  ScriptSteps& operator=(const ScriptSteps&) = delete;

  bool Done() const { return next_ == steps_.size(); }

 private:
  static constexpr const char* ClassName = "ScriptSteps";
  static constexpr win::UINT TimerId = 1;
  static constexpr win::UINT TickMs = 10;

  static win::LRESULT Procedure(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
    if (message != win::WM_TIMER || !running) return win::DefWindowProc(hwnd, message, wParam, lParam);
    ScriptSteps& script = *running;
    if (script.Done()) {
      win::KillTimer(hwnd, TimerId);
      return 0;
    }
    script.steps_[script.next_++]();
    return 0;
  }

  static inline ScriptSteps* running = nullptr;
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  win::HWND window_;
};

// Keys for the active window (a dialog while it runs): a key, with a held
// modifier if one is given, and text typed key by key.
inline void TypeKey(win::HeadlessBackend& headless, int key, int modifier = 0) {
  const win::BackendWindow active = win::GetBackendWindow(win::GetActiveWindow());
  if (modifier) headless.PressKey(active, modifier);
  headless.TypeKey(active, key);
  if (modifier) headless.ReleaseKey(active, modifier);
}

// One key per character; punctuation and letters beyond ASCII come from a
// key without a name of its own.
inline void TypeText(win::HeadlessBackend& headless, const std::string& utf8) {
  constexpr int PunctuationKey = 0xBA;
  const win::BackendWindow active = win::GetBackendWindow(win::GetActiveWindow());
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t end = at + 1;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
    const auto first = static_cast<unsigned char>(utf8[at]);
    const int key = first == ' ' ? win::VK_SPACE : std::isalnum(first) ? std::toupper(first) : PunctuationKey;
    headless.TypeKey(active, key, utf8.substr(at, end - at));
    at = end;
  }
}

}  // namespace main_window_test
