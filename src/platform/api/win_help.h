// The help viewer's one entry point: WinHelp opens the layer's own viewer
// window on a help file (see docs/help-format.md).
#pragma once

#include "platform/api/win_types.h"

namespace win {

constexpr UINT HELP_QUIT = 0x0002;         // the program needs no more help: the viewer closes
constexpr UINT HELP_CONTENTS = 0x0003;     // the file's contents topic
constexpr UINT HELP_HELPONHELP = 0x0004;   // the viewer's own help; no file is needed
constexpr UINT HELP_PARTIALKEY = 0x0105;   // the search panel on a typed text

// For HELP_PARTIALKEY `data` is an LParamPointer token of the Windows-1252
// text to search for (0 or a dead token: an empty text). Returns FALSE
// when the file is missing or no help file, or for an unknown command.
BOOL WinHelp(HWND hwnd, const char* helpFile, UINT command, DWORD data);

}  // namespace win
