// The main window's commands: the menu's items, the action button, the
// keys that post commands, and the program's own posted commands.
#pragma once

#include <cstdint>

#include "platform/api/win_types.h"
#include "res/resource_ids.h"

// What RunModalDialog gives when the dialog could not be made.
constexpr std::int16_t DialogNotMade = -1;

// The main window's WM_COMMAND, with a command of res/resource_ids.h.
// Identifiers without a command do nothing.
void DispatchCommand(win::HWND mainWindow, win::WPARAM command, win::LPARAM lParam);

// Runs the named dialog modally over its owner; the value EndDialog gave,
// or DialogNotMade.
std::int16_t RunModalDialog(win::HWND owner, const char* templateName, win::DLGPROC procedure);

// WM_INITMENUPOPUP, for any popup: the check marks of "Default players",
// "Subtotal help" and "Computer plays player 2" show the option bits as
// they are now, and one of Beginner, Good and Perfect the computer's
// strength; "Review last game" is enabled once a game has finished.
void CheckOptionItems(win::HWND mainWindow);
