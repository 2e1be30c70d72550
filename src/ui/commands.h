// The main window's commands: the menu's items, the action button, the
// keys that post commands, and the program's own posted commands.
#pragma once

#include <cstdint>

#include "platform/api/win_types.h"

// Command identifiers of WM_COMMAND's wParam.
constexpr win::WPARAM AboutCommand = 200;
constexpr win::WPARAM ColorsCommand = 202;
constexpr win::WPARAM ExitCommand = 203;
constexpr win::WPARAM HelpContentsCommand = 204;  // also F1
constexpr win::WPARAM HelpOnHelpCommand = 205;
constexpr win::WPARAM HelpSearchCommand = 206;
constexpr win::WPARAM HighScoresCommand = 209;
constexpr win::WPARAM StartGameCommand = 211;   // posted after the current command
constexpr win::WPARAM NewPlayersCommand = 212;  // lParam non-zero: the players are not asked for
constexpr win::WPARAM SubtotalHelpCommand = 213;
constexpr win::WPARAM DefaultPlayersCommand = 214;
constexpr win::WPARAM NewGameCommand = 215;  // also F2: counts the game in progress

// What RunModalDialog gives when the dialog could not be made.
constexpr std::int16_t DialogNotMade = -1;

// The main window's WM_COMMAND. Identifiers without a command do nothing.
void DispatchCommand(win::HWND mainWindow, win::WPARAM command, win::LPARAM lParam);

// Runs the named dialog modally over its owner; the value EndDialog gave,
// or DialogNotMade.
std::int16_t RunModalDialog(win::HWND owner, const char* templateName, win::DLGPROC procedure);

// WM_INITMENUPOPUP, for any popup: the check marks of "Default players"
// and "Subtotal help" show the option bits as they are now.
void CheckOptionItems(win::HWND mainWindow);
