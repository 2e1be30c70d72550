// DefWindowProc: what a window does with the messages its procedure does
// not handle, including the window manager's part that a bare X server
// lacks (Alt+F4 closes).
#include <algorithm>
#include <cstring>

#include "platform/access/access_events.h"
#include "platform/text/cp1252.h"
#include "platform/api/keys.h"
#include "platform/core/layer_state.h"
#include "platform/menu/menu_keys.h"
#include "platform/wm/nonclient.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_message_table.h"

namespace win {

namespace {

LRESULT Close(HWND hwnd, WPARAM, LPARAM) {
  DestroyWindow(hwnd);
  return 0;
}

// BeginPaint clears the update region even though nothing is drawn. Without this pair the window
// would still need painting and FindWindowToPaint would find it again.
LRESULT Paint(HWND hwnd, WPARAM, LPARAM) {
  PAINTSTRUCT ps;
  BeginPaint(hwnd, &ps);
  EndPaint(hwnd, &ps);
  return 0;
}

// Fills with the class brush as it is now. The DC travels in 16 bits, so
// it is the window's open paint DC that wParam names.
LRESULT EraseBackground(HWND hwnd, WPARAM wParam, LPARAM) {
  detail::Window* w = detail::LookupWindow(hwnd);
  HBRUSH brush = w->windowClass->background;
  auto& open = w->openPaintDcs;
  // The search runs from the newest DC back, so with nested paints the innermost match is used.
  // Returning 0 tells BeginPaint that the background was not erased, which it passes on in fErase.
  auto dc = std::find_if(open.rbegin(), open.rend(), [&](HDC d) { return LOWORD(d.value) == wParam; });
  if (!brush || dc == open.rend()) return 0;
  RECT client{0, 0, w->clientWidth(), w->clientHeight()};
  FillRect(*dc, &client, brush);
  return 1;
}

LRESULT NonClientPaint(HWND hwnd, WPARAM, LPARAM) {
  detail::PaintNonClient(hwnd);
  return 0;
}

LRESULT SetText(HWND hwnd, WPARAM, LPARAM lParam) {
  detail::Window* w = detail::LookupWindow(hwnd);
  const char* text = LParamTo<const char>(lParam);
  w->text = text ? text : "";
  // Only a top-level window has a title to update; the stored text stays in Windows-1252 and just
  // the title is converted.
  if (!w->isChild()) detail::Layer().backend->SetTitle(w->backendWindow, win::text::ToUtf8(w->text));
  access::NotifyTextChanged(hwnd);
  return TRUE;
}

LRESULT GetText(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  const std::string& text = detail::LookupWindow(hwnd)->text;
  char* buffer = LParamTo<char>(lParam);
  if (!buffer || wParam == 0) return 0;
  // wParam counts the terminating zero: "Hello" with wParam 4 copies "Hel" and returns 3.
  std::size_t count = std::min<std::size_t>(text.size(), wParam - 1u);
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<LRESULT>(count);
}

LRESULT GetTextLength(HWND hwnd, WPARAM, LPARAM) {
  // The terminating zero is not counted, so a buffer for WM_GETTEXT needs one byte more than this.
  return static_cast<LRESULT>(detail::LookupWindow(hwnd)->text.size());
}

LRESULT Activate(HWND hwnd, WPARAM wParam, LPARAM) {
  if (wParam == WA_INACTIVE) detail::CancelMenu(hwnd);
  // A focus already inside the window is left where it is. ActivateWindow sets layer.active before
  // it sends this message, so SetFocus does not start a second activation.
  if (wParam != WA_INACTIVE && !detail::IsSelfOrDescendant(hwnd, GetFocus())) SetFocus(hwnd);
  return 0;
}

LRESULT SystemKeyDown(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  constexpr LPARAM kAltHeld = 1 << 29;
  detail::NoteMenuKeyDown(hwnd, wParam, lParam);
  // The key may reach a focused child, but the command goes to its top-level window. From there it
  // runs through WM_SYSCOMMAND and WM_CLOSE to DestroyWindow, and the window's procedure can step
  // in at either message.
  if (wParam == VK_F4 && (lParam & kAltHeld)) SendMessage(detail::TopLevelOf(hwnd), WM_SYSCOMMAND, SC_CLOSE, 0);
  return 0;
}

LRESULT SystemCommand(HWND hwnd, WPARAM wParam, LPARAM lParam) {
  if (wParam == SC_CLOSE) SendMessage(hwnd, WM_CLOSE, 0, 0);
  if (wParam == SC_MINIMIZE) ShowWindow(hwnd, SW_MINIMIZE);
  if (wParam == SC_KEYMENU) detail::MenuKeyCommand(hwnd, lParam);
  return 0;
}

// The handlers look up hwnd without a null check; they rely on DefWindowProc having found the
// window first. A message with no entry here returns 0.
constexpr HandlerEntry<WindowHandler> kDefaults[] = {
    {WM_CLOSE, Close},
    {WM_PAINT, Paint},
    {WM_ERASEBKGND, EraseBackground},
    {WM_NCPAINT, NonClientPaint},
    {WM_SETTEXT, SetText},
    {WM_GETTEXT, GetText},
    {WM_GETTEXTLENGTH, GetTextLength},
    {WM_ACTIVATE, Activate},
    {WM_SYSKEYDOWN, SystemKeyDown},
    {WM_SYSKEYUP, detail::MenuKeyUp},
    {WM_SYSCHAR, detail::MenuCharacter},
    {WM_NCLBUTTONDOWN, detail::MenuButtonDown},
    {WM_SYSCOMMAND, SystemCommand},
};

}  // namespace

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A procedure may pass a message on after destroying its window.
  if (!detail::LookupWindow(hwnd)) return 0;
  const WindowHandler handle = FindHandler(kDefaults, message);
  return handle ? handle(hwnd, wParam, lParam) : 0;
}

}  // namespace win
