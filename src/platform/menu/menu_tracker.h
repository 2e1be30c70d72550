// Inside the layer: running a window's menu. The menu runs in a nested
// message loop that keeps delivering painting, timers and posted messages
// while it takes the keyboard and the mouse for itself; a chosen item's
// WM_COMMAND is posted to the window once the popup has closed.
#pragma once

#include <optional>

#include "platform/menu/menu_table.h"

namespace win::detail {

// From the keyboard: with `mnemonic` 0 the first title is selected and no
// popup opens (Alt, F10); otherwise the popup of the title with that
// mnemonic opens with its first item selected, and an unknown letter only
// beeps.
void TrackMenuByKey(HWND hwnd, char mnemonic);
// From a press on the menu bar at a screen point: that title's popup opens.
void TrackMenuByMouse(HWND hwnd, POINT screen);

// The popup window the running menu shows, or null.
HWND TrackedPopup();

class MenuTracker {
 public:
  MenuTracker(HWND owner, HMENU bar);
  ~MenuTracker();
  MenuTracker(const MenuTracker&) = delete;
  MenuTracker& operator=(const MenuTracker&) = delete;

  // Selects a title; with `open` its popup opens (after WM_INITMENUPOPUP),
  // with its first choosable item selected when `selectFirst`.
  void SelectTitle(int title, bool open, bool selectFirst);
  void PressButton() { buttonDown_ = true; }
  // The nested loop; returns the chosen command, if any.
  std::optional<WORD> Run();
  HWND popup() const { return popup_; }
  HWND owner() const { return owner_; }
  void Cancel() { done_ = true; }

 private:
  // Input, as the loop hands it on; false for a message to dispatch.
  bool TakeInput(MSG& msg);
  void KeyDown(const MSG& msg);
  void KeyUp(const MSG& msg);
  void Character(const MSG& msg);
  void MouseMove(const MSG& msg);
  void ButtonDown(const MSG& msg);
  void ButtonUp(const MSG& msg);
  void Ignore(const MSG&) {}

  // What the keys do.
  void NextTitle() { StepTitle(1); }
  void PreviousTitle() { StepTitle(-1); }
  void NextItem() { StepItem(1); }
  void PreviousItem() { StepItem(-1); }
  void Enter();
  void Escape();
  void Leave() { done_ = true; }

  bool StillRunning() const;
  Menu* Bar() const { return LookupMenu(bar_); }
  Menu* Popup() const { return LookupMenu(popupMenu_); }
  void StepTitle(int step);
  void StepItem(int step);
  void OpenPopup(bool selectFirst);
  void ClosePopup();
  void SelectItem(int item);
  void Choose(int item);
  bool InPopup(POINT screen) const;

  HWND owner_;
  HMENU bar_;
  int title_ = -1;
  HWND popup_;
  HMENU popupMenu_;
  int item_ = -1;
  bool buttonDown_ = false;
  // Enter was pressed on an item: it is chosen when Enter is released, so
  // that the release does not reach the window after the menu closed.
  bool enterHeld_ = false;
  bool done_ = false;
  std::optional<WORD> chosen_;
};

}  // namespace win::detail
