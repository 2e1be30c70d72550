/*
 * Gives the controls their common ways to notify a parent, read their text and client area,
 * measure text and paint. Colours are passed as system colour indexes, which SysColorBrush turns
 * into brush arguments for the fill helpers. The functions keep nothing between calls; FontGuard
 * alone holds something, a font selected into a DC while it lives.
 */
#include "platform/controls/control_base.h"

#include <string>

#include "platform/text/mnemonic.h"
#include "platform/wm/window.h"

namespace win::controls {

void Notify(HWND hwnd, WORD code) {
  SendMessage(GetParent(hwnd), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(hwnd)),
              MAKELONG(WindowWord(hwnd), code));
}

std::string_view ControlText(HWND hwnd) {
  const detail::Window* w = detail::LookupWindow(hwnd);
  return w ? std::string_view(w->text) : std::string_view();
}

RECT ClientRectOf(HWND hwnd) {
  RECT r;
  GetClientRect(hwnd, &r);
  return r;
}

// FillRect takes a system colour as its index plus one, which keeps index 0 apart from a null
// brush.
HBRUSH SysColorBrush(int index) { return HBRUSH(static_cast<std::uint32_t>(index + 1)); }

void FillSysColor(HDC dc, const RECT& rect, int index) { FillRect(dc, &rect, SysColorBrush(index)); }

void FillParentBackground(HWND hwnd, HDC dc, const RECT& rect) {
  HWND parent = GetParent(hwnd);
  HBRUSH brush = parent ? GetClassWord(parent, GCW_HBRBACKGROUND) : HBRUSH();
  FillRect(dc, &rect, brush ? brush : SysColorBrush(COLOR_WINDOW));
}

COLORREF TextColor(HWND hwnd, int index) {
  return GetSysColor(IsWindowEnabled(hwnd) ? index : COLOR_GRAYTEXT);
}

int ShownTextWidth(HDC dc, std::string_view text, bool noPrefix) {
  return LOWORD(GetTextExtent(dc, noPrefix ? std::string(text) : text::ResolvePrefixes(text).text));
}

int LineHeight(HDC dc) {
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  return tm.tmHeight;
}

void DrawFocusRect(HDC dc, const RECT& r) {
  auto dot = [&](int x, int y) {
    if ((x - r.left + y - r.top) % 2 != 0) return;
    RECT pixel{x, y, x + 1, y + 1};
    InvertRect(dc, &pixel);
  };
  if (r.right <= r.left || r.bottom <= r.top) return;
  for (int x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    // In a rectangle one pixel high the top and bottom rows are the same, and inverting a dot
    // twice would erase it. The right column below is guarded likewise.
    if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
  }
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    if (r.right - 1 > r.left) dot(r.right - 1, y);
  }
}

FontGuard::FontGuard(HDC dc, HFONT font)
    : guard_(dc, font ? HGDIOBJ(font) : GetStockObject(SYSTEM_FONT)) {}

}  // namespace win::controls
