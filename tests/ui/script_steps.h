// Steps that run while the program's own loops run (the message loop, a
// dialog's modal loop, the menu's): step n at the n-th look of a dialog
// probe. Input comes before timers, so a step sees everything the step
// before injected handled. A step can end the loop it runs in; the next
// one then runs in the loop that follows.
#pragma once

#include <cctype>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialog_probe.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/api/keys.h"
#include "platform/api/layer.h"
#include "platform/api/win_user.h"

namespace main_window_test {

// Looks after the last step do nothing.
inline DialogProbe ScriptSteps(std::vector<std::function<void()>> steps) {
  return DialogProbe([steps = std::move(steps)](int look) {
    if (static_cast<std::size_t>(look) < steps.size()) steps[static_cast<std::size_t>(look)]();
  });
}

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
