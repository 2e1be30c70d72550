// Inside the layer: the "button" class's state and the looks of its kinds
// (push buttons, radio buttons, group boxes).
#pragma once

#include "platform/controls/control_base.h"

namespace win::controls {

struct ButtonState : ControlState {
  bool checked = false;
  bool pushed = false;     // drawn pushed in
  bool focused = false;
  bool tracking = false;   // the left mouse button went down on it
  bool spaceHeld = false;  // the space bar went down on it
};

void DrawPushButton(HWND hwnd, const ButtonState& state, HDC dc);
void DrawRadioButton(HWND hwnd, const ButtonState& state, HDC dc);
void DrawGroupBox(HWND hwnd, const ButtonState& state, HDC dc);

// Checks the radio button and clears the other radio buttons of its
// group: the siblings from the nearest one before it (or itself) that
// starts a group (WS_GROUP) up to the next that starts one.
void CheckInGroup(HWND hwnd);

}  // namespace win::controls
