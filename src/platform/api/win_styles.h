// Window and class styles, show commands and the other small constants
// that window creation and the window calls take.
#pragma once

#include "platform/api/win_types.h"

namespace win {

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_MINIMIZE = 0x20000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_DISABLED = 0x08000000;
constexpr DWORD WS_CAPTION = 0x00C00000;  // WS_BORDER | WS_DLGFRAME
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_DLGFRAME = 0x00400000;
constexpr DWORD WS_VSCROLL = 0x00200000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_GROUP = 0x00020000;
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;

// Class styles.
constexpr UINT CS_DBLCLKS = 0x0008;
// A DC of a window of the class draws with the parent's clip: the
// standard controls draw their frames and pictures past their rectangle.
constexpr UINT CS_PARENTDC = 0x0080;
// A transient popup (a dropped list, a menu): shown above its owner
// without taking the activation or the focus.
constexpr UINT CS_SAVEBITS = 0x0800;

// The x of CreateWindow that lets the system place a top-level window.
constexpr int CW_USEDEFAULT = 0x8000;

// ShowWindow's commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

// GetWindow's relations.
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// GetWindowLong and SetWindowLong. The procedure is a pointer, wider than
// a LONG here, so its index is a type of its own and the calls that take
// it carry the procedure itself.
constexpr int GWL_STYLE = -16;
struct WindowProcIndex {};
constexpr WindowProcIndex GWL_WNDPROC{};

// SetClassWord's index of the class brush; a brush handle is wider than a
// WORD here, so the call carries the handle itself.
struct ClassBrushIndex {};
constexpr ClassBrushIndex GCW_HBRBACKGROUND{};

}  // namespace win
