// Modal dialogs on the headless backend: a shown main window as owner, a
// dialog procedure that records its commands, and a script of steps that
// run while the dialog's modal loop runs.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "layer_fixture.h"
#include "platform/api/win_controls.h"
#include "platform/api/win_dialogs.h"

namespace win::test {

// The dialog procedure hands every message to this handler; nullopt
// answers FALSE.
inline std::function<std::optional<BOOL>(HWND, UINT, WPARAM, LPARAM)> onDialog;

inline BOOL TestDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (loggedMessages.count(message)) messageLog.push_back(WindowName(hwnd) + " " + MessageName(message));
  if (onDialog) {
    if (std::optional<BOOL> result = onDialog(hwnd, message, wParam, lParam)) return *result;
  }
  return FALSE;
}

class DialogTest : public LayerTest {
 protected:
  // What a step does, and what must hold once the input it injected has
  // been handled.
  struct Step {
    std::function<void()> act = {};
    std::function<void()> check = {};
  };

  static constexpr UINT kStepTimer = 77;
  // DialogBox's result when the script ran out before the dialog ended.
  static constexpr int kScriptDone = 99;

  void SetUp() override {
    LayerTest::SetUp();
    main = MakeMain();
    ShowWindow(main, SW_SHOWNORMAL);
    Pump();
  }
  void TearDown() override {
    onDialog = nullptr;
    LayerTest::TearDown();
  }

  // Runs the dialog. The steps run one per tick of a timer of the dialog,
  // each once every message the one before caused has been handled; a
  // step's check runs before the next step, or after DialogBox when the
  // dialog has ended. IDOK and IDCANCEL end the dialog with their id. The
  // owner is the main window unless another is given.
  int Run(LPCSTR name, std::vector<Step> script, std::optional<HWND> owner = std::nullopt) {
    std::size_t next = 0;
    std::function<void()> pendingCheck;
    commands.clear();
    commandWindows.clear();
    onDialog = [&](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<BOOL> {
      if (handler) {
        if (std::optional<BOOL> result = handler(hwnd, message, wParam, lParam)) return result;
      }
      if (message == WM_INITDIALOG) {
        dialog = hwnd;
        SetTimer(hwnd, kStepTimer, 50, nullptr);
        return init ? init(hwnd) : TRUE;
      }
      if (message == WM_TIMER && wParam == kStepTimer) {
        if (pendingCheck) std::exchange(pendingCheck, nullptr)();
        if (next == script.size()) {
          EndDialog(hwnd, kScriptDone);
        } else {
          Step& step = script[next++];
          if (step.act) step.act();
          pendingCheck = step.check;
        }
        return TRUE;
      }
      auto lp = static_cast<std::uint32_t>(lParam);
      if (message == WM_COMMAND && !IsEditNotification(HIWORD(lp))) {
        commands.push_back(std::to_string(wParam) + " " + std::to_string(HIWORD(lp)));
        commandWindows.push_back(WindowFromWord(LOWORD(lp)));
        if (wParam == IDOK || wParam == IDCANCEL) EndDialog(hwnd, wParam);
        return TRUE;
      }
      return std::nullopt;
    };
    int result = DialogBox(HINSTANCE(), name, owner.value_or(main), TestDialogProc);
    if (pendingCheck) pendingCheck();
    return result;
  }

  // The edit fields' focus and change notices are left out of `commands`.
  static bool IsEditNotification(WORD code) { return code == EN_SETFOCUS || code == EN_KILLFOCUS || code == EN_CHANGE; }

  BackendWindow DialogWindow() const { return GetBackendWindow(dialog); }
  HWND Item(int id) const { return GetDlgItem(dialog, id); }
  int FocusId() const { return GetFocus() ? GetDlgCtrlID(GetFocus()) : 0; }

  void Key(int key, const std::string& text = {}) { headless->TypeKey(DialogWindow(), key, text); }
  void KeyWith(int modifier, int key) {
    headless->PressKey(DialogWindow(), modifier);
    headless->TypeKey(DialogWindow(), key);
    headless->ReleaseKey(DialogWindow(), modifier);
  }

  HWND main;
  HWND dialog;
  // WM_INITDIALOG's answer; without it TRUE.
  std::function<BOOL(HWND)> init;
  // Handles a dialog message before the script's procedure does.
  std::function<std::optional<BOOL>(HWND, UINT, WPARAM, LPARAM)> handler;
  // "<id> <notification code>" of each WM_COMMAND, and the control it named.
  std::vector<std::string> commands;
  std::vector<HWND> commandWindows;
};

}  // namespace win::test
