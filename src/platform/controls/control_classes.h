// Inside the layer: the standard control classes ("button", "static",
// "edit"), registered when the layer starts.
#pragma once

#include "platform/api/win_user.h"

namespace win::controls {

LRESULT ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// "combobox" and its dropped list.
void RegisterComboClasses();

void RegisterControlClasses();

}  // namespace win::controls
