// The main window's procedure, which hands each message to its handler,
// and the action button's subclass.
#pragma once

#include "platform/api/win_types.h"

win::LRESULT VLWNDPROC(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);

// Passes every message to the button's class procedure; after a click the
// keyboard focus goes back to the main window, which plays the keys.
win::LRESULT VLSUBCLASSPROC(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
