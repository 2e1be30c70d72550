// The main window's commands: the menu's items, the action button, the
// keys that post commands, and the program's own posted commands.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

// Command identifiers of WM_COMMAND's wParam.
constexpr win::WPARAM StartGameCommand = 211;   // posted after the current command
constexpr win::WPARAM NewPlayersCommand = 212;  // lParam non-zero: the players are not asked for

// The main window's WM_COMMAND. Identifiers without a command do nothing.
void DispatchCommand(win::HWND mainWindow, win::WPARAM command, win::LPARAM lParam);

// Runs the named dialog modally over its owner; the value EndDialog gave,
// or -1 when the dialog could not be made.
std::int16_t RunModalDialog(win::HWND owner, const char* templateName, win::DLGPROC procedure);
