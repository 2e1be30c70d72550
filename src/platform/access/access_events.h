// Inside the layer: what the layer's rooms tell the accessibility module
// when something on the screen changes. While no module runs (the usual
// case) each call is one check of a pointer; the work is done only for a
// running module, in access_events.cpp.
#pragma once

#include "platform/access/access_runtime.h"
#include "platform/api/win_types.h"

namespace win::access {

// The node that has the keyboard now, as Host::Focused answers.
NodeId FocusedNode();

namespace events {
void Shown(HWND hwnd);
void Hidden(HWND hwnd);
void Destroyed(HWND hwnd);
void TextChanged(HWND hwnd);
void StatesChanged(HWND hwnd);
void Activated(HWND old, HWND now);
void FocusMoved(HWND previous);
void CaretMoved(HWND edit);
void ComboSelected(HWND combo, int old);
void ListHotMoved(HWND combo, int old);
void MenuHighlightMoved();
void MenuClosed();
void HelpPageChanged(HWND viewer);
void HelpFocusMoved(HWND viewer);
}  // namespace events

// A window became visible (ShowWindow), or stopped being so (hidden, or
// about to be destroyed).
inline void NotifyShown(HWND hwnd) { if (TheModule()) events::Shown(hwnd); }
inline void NotifyHidden(HWND hwnd) { if (TheModule()) events::Hidden(hwnd); }
// Every window of a destroyed tree, before its handle is freed.
inline void NotifyDestroyed(HWND hwnd) { if (TheModule()) events::Destroyed(hwnd); }
// Its text changed (WM_SETTEXT's default, which typing goes through too).
inline void NotifyTextChanged(HWND hwnd) { if (TheModule()) events::TextChanged(hwnd); }
// Enabled, checked or pushed changed.
inline void NotifyStates(HWND hwnd) { if (TheModule()) events::StatesChanged(hwnd); }
// The active top-level window changed (`now` null: none of ours).
inline void NotifyActivation(HWND old, HWND now) { if (TheModule()) events::Activated(old, now); }
// SetFocus moved the keyboard from `previous`.
inline void NotifyFocusMoved(HWND previous) { if (TheModule()) events::FocusMoved(previous); }
// An edit field's caret or selection moved.
inline void NotifyCaretMoved(HWND edit) { if (TheModule()) events::CaretMoved(edit); }
// A combo box's selection changed from `old`.
inline void NotifyComboSelection(HWND combo, int old) { if (TheModule()) events::ComboSelected(combo, old); }
// The dropped list's hot item moved from `old`.
inline void NotifyListHot(HWND combo, int old) { if (TheModule()) events::ListHotMoved(combo, old); }
// The running menu's highlighted title or item changed, or a popup
// opened or closed.
inline void NotifyMenuHighlight() { if (TheModule()) events::MenuHighlightMoved(); }
// The menu stopped running: the keyboard is back with the focus window.
inline void NotifyMenuClosed() { if (TheModule()) events::MenuClosed(); }
// The help viewer shows another page or opens or closes its search, or
// its focused link or chosen match moved.
inline void NotifyHelpPage(HWND viewer) { if (TheModule()) events::HelpPageChanged(viewer); }
inline void NotifyHelpFocus(HWND viewer) { if (TheModule()) events::HelpFocusMoved(viewer); }
// A key pressed or released, before the program sees it: true when a
// screen reader took it for itself.
inline bool NotifyKey(const Key& key) {
  Module* module = TheModule();
  return module && module->KeyEvent(key);
}

}  // namespace win::access
