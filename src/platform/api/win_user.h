// The window manager's calls of the original platform, as the program uses
// them: window classes and windows, messages and the message loop, timers,
// painting, focus, the pointer and the system's metrics.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/api/win_messages.h"
#include "platform/api/win_styles.h"
#include "platform/api/win_types.h"

namespace win {

using ATOM = WORD;
using LPCSTR = const char*;
using LPSTR = char*;

// A resource named by a number instead of a string.
inline LPCSTR MAKEINTRESOURCE(WORD id) { return reinterpret_cast<LPCSTR>(static_cast<std::uintptr_t>(id)); }
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(32512);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(32514);

struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  HINSTANCE hInstance;
  HICON hIcon;
  HCURSOR hCursor;       // null: the pointer's shape is left alone
  HBRUSH hbrBackground;  // null: WM_ERASEBKGND erases nothing
  LPCSTR lpszMenuName = nullptr;
  LPCSTR lpszClassName = nullptr;
};

// What WM_CREATE's lParam stands for (see LParamPointer).
struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance;
  HMENU hMenu;
  HWND hwndParent;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  DWORD style = 0;
  LPCSTR lpszName = nullptr;
  LPCSTR lpszClass = nullptr;
};

struct PAINTSTRUCT {
  HDC hdc;
  BOOL fErase = FALSE;  // the background still needs erasing
  RECT rcPaint;         // client coordinates
};

// A pointer does not fit the 32-bit LPARAM, so a message whose lParam
// points at something (WM_CREATE, WM_SETTEXT, WM_GETTEXT, WM_DRAWITEM, ...)
// carries a token that stands for the pointer while this object lives.
// Tokens nest: the newest one must end first.
class LParamPointer {
 public:
  explicit LParamPointer(const void* pointer);
  ~LParamPointer();
  LParamPointer(const LParamPointer&) = delete;
  LParamPointer& operator=(const LParamPointer&) = delete;
  LPARAM lParam() const { return token_; }

 private:
  LPARAM token_;
};
// The pointer behind a live token, or nullptr.
void* PointerFromLParam(LPARAM lParam);
template <typename T>
T* LParamTo(LPARAM lParam) {
  return static_cast<T*>(PointerFromLParam(lParam));
}

// A window handle travels in 16 bits inside messages (WM_COMMAND's lParam,
// WM_SETFOCUS's wParam); these convert between the two forms.
WORD WindowWord(HWND hwnd);
HWND WindowFromWord(WORD word);

// Window classes.
ATOM RegisterClass(const WNDCLASS* wc);
HBRUSH GetClassWord(HWND hwnd, ClassBrushIndex);
// Replaces the class brush; returns the previous one.
HBRUSH SetClassWord(HWND hwnd, ClassBrushIndex, HBRUSH brush);

// Windows. For a child window `menu` carries the control identifier.
HWND CreateWindow(LPCSTR className, LPCSTR windowName, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu, HINSTANCE instance, void* param);
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
HWND GetParent(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);

BOOL SetWindowText(HWND hwnd, LPCSTR text);
// Copies at most maxCount - 1 characters and a terminator; returns the
// number of characters copied.
int GetWindowText(HWND hwnd, LPSTR buffer, int maxCount);
int GetWindowTextLength(HWND hwnd);

// Returns TRUE when the window was disabled before.
BOOL EnableWindow(HWND hwnd, BOOL enable);
BOOL IsWindowEnabled(HWND hwnd);
// The window and all its ancestors are visible.
BOOL IsWindowVisible(HWND hwnd);
// Returns TRUE when the window was visible before.
BOOL ShowWindow(HWND hwnd, int command);

LONG GetWindowLong(HWND hwnd, int index);
LONG SetWindowLong(HWND hwnd, int index, LONG value);
WNDPROC GetWindowLong(HWND hwnd, WindowProcIndex);
WNDPROC SetWindowLong(HWND hwnd, WindowProcIndex, WNDPROC proc);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

BOOL GetClientRect(HWND hwnd, RECT* rect);
// The outer rectangle in screen coordinates.
BOOL GetWindowRect(HWND hwnd, RECT* rect);
void ClientToScreen(HWND hwnd, POINT* point);
void ScreenToClient(HWND hwnd, POINT* point);
// A child moves and resizes within its parent; a top-level window only
// moves, its size being fixed at creation.
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);

// Rectangles; right and bottom edges are outside.
BOOL PtInRect(const RECT* rect, POINT point);
void SetRect(RECT* rect, int left, int top, int right, int bottom);
void CopyRect(RECT* to, const RECT* from);
void InflateRect(RECT* rect, int dx, int dy);
void OffsetRect(RECT* rect, int dx, int dy);
BOOL IsRectEmpty(const RECT* rect);
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);

// Focus, activation and mouse capture.
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
HWND SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();
// Negative (bit 0x8000 set) while the key is down.
int GetKeyState(int virtualKey);

// Messages.
constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Every other call belongs to the thread that started the layer; this one
// may also come from a worker thread, to hand the loop a result. Such a
// post wakes the loop, and it goes nowhere if its window has gone by then.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// The task reads all its messages: `hwnd` must be null and the filter 0, 0.
// Returns FALSE for WM_QUIT.
BOOL GetMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax);
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT removeFlags);
// Posts WM_CHAR (WM_SYSCHAR with Alt) for a key that types a character.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);

// Timers. Ticks arrive as WM_TIMER with the identifier in wParam; there is
// no timer procedure.
UINT SetTimer(HWND hwnd, UINT id, UINT elapseMs, std::nullptr_t timerProc);
BOOL KillTimer(HWND hwnd, UINT id);
DWORD GetTickCount();

// Painting. Rectangles are in client coordinates.
void InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
void ValidateRect(HWND hwnd, const RECT* rect);
void UpdateWindow(HWND hwnd);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
void EndPaint(HWND hwnd, const PAINTSTRUCT* paint);
// A DC of the client area (null window: an information context of the
// screen). GetWindowDC covers the whole window, its frame and menu bar.
HDC GetDC(HWND hwnd);
HDC GetWindowDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
// Shows on screen everything drawn so far.
BOOL GdiFlush();

// The pointer and icons.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor);
int ShowCursor(BOOL show);
BOOL GetCursorPos(POINT* point);
void SetCursorPos(int x, int y);
HICON LoadIcon(HINSTANCE instance, LPCSTR name);

// The system.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYMENU = 15;
constexpr int SM_MOUSEPRESENT = 19;
int GetSystemMetrics(int index);
void MessageBeep(UINT type);
// A dialog procedure has the same type here (BOOL and LRESULT are both
// 32-bit ints), so these serve DLGPROC too.
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance);
void FreeProcInstance(FARPROC proc);

// Ends the modal loop of a dialog after the current message with `result`.
BOOL EndDialog(HWND dialog, int result);

}  // namespace win
