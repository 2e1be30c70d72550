// Inside the layer: the desktop asking the program to end (SIGTERM,
// SIGINT, SIGHUP, the session ending). It is honoured in every state:
// each nested loop (a modal dialog, a menu, a dropped list) ends as
// cancelled, and once none runs, the top-level windows without an owner
// get WM_CLOSE as on Alt+F4. The request stays in force, so a dialog
// opened after it closes at once.
#pragma once

namespace win::detail {

void RequestQuit();
bool QuitRequested();

// Held by a nested message loop while it runs: the windows are closed
// only when the loops have unwound back to the program's own.
class NestedLoop {
 public:
  NestedLoop();
  ~NestedLoop();
  NestedLoop(const NestedLoop&) = delete;
  NestedLoop& operator=(const NestedLoop&) = delete;
};

// For GetMessage: closes the top-level windows, once, when a request
// waits and no nested loop runs.
void CloseWindowsOnQuit();

}  // namespace win::detail
