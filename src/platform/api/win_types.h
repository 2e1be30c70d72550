// Basic types of the windowing layer: integers of the 16-bit platform's
// names, typed handles, rectangles and points, colours, messages.
#pragma once

#include <cstddef>
#include <cstdint>

namespace win {

using BOOL = int;
using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using WPARAM = std::uint16_t;   // 16 bits, as on the original platform
using LPARAM = std::int32_t;
using LRESULT = std::int32_t;
using COLORREF = std::uint32_t;  // 0x00BBGGRR

constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;

constexpr WORD LOWORD(std::uint32_t v) { return static_cast<WORD>(v & 0xFFFF); }
constexpr WORD HIWORD(std::uint32_t v) { return static_cast<WORD>((v >> 16) & 0xFFFF); }
constexpr LPARAM MAKELONG(WORD lo, WORD hi) {
  return static_cast<LPARAM>(static_cast<std::uint32_t>(lo) | (static_cast<std::uint32_t>(hi) << 16));
}
constexpr COLORREF RGB(int r, int g, int b) {
  return static_cast<COLORREF>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(COLORREF c) { return c & 0xFF; }
constexpr int GetGValue(COLORREF c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(COLORREF c) { return (c >> 16) & 0xFF; }

// A handle is a small value indexing one of the layer's tables; its upper
// bits carry the slot's generation so that a stale handle is recognised.
// The value 0 is the null handle.
template <typename Tag>
struct Handle {
  std::uint32_t value = 0;
  constexpr Handle() = default;
  constexpr Handle(std::nullptr_t) {}
  constexpr explicit Handle(std::uint32_t v) : value(v) {}
  constexpr explicit operator bool() const { return value != 0; }
  friend constexpr bool operator==(Handle, Handle) = default;
};

using HWND = Handle<struct WindowTag>;
using HDC = Handle<struct DcTag>;
using HMENU = Handle<struct MenuTag>;
using HICON = Handle<struct IconTag>;
using HCURSOR = Handle<struct CursorTag>;
using HINSTANCE = Handle<struct InstanceTag>;
using HGDIOBJ = Handle<struct GdiObjectTag>;

// Pens, brushes and fonts share the table of GDI objects: each converts to
// HGDIOBJ, and an HGDIOBJ converts back explicitly, as a cast did.
template <typename Kind>
struct GdiHandle {
  std::uint32_t value = 0;
  constexpr GdiHandle() = default;
  constexpr GdiHandle(std::nullptr_t) {}
  constexpr explicit GdiHandle(std::uint32_t v) : value(v) {}
  constexpr explicit GdiHandle(HGDIOBJ h) : value(h.value) {}
  constexpr operator HGDIOBJ() const { return HGDIOBJ(value); }
  constexpr explicit operator bool() const { return value != 0; }
  friend constexpr bool operator==(GdiHandle, GdiHandle) = default;
};

using HPEN = GdiHandle<struct PenKind>;
using HBRUSH = GdiHandle<struct BrushKind>;
using HFONT = GdiHandle<struct FontKind>;

struct POINT {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(const POINT&, const POINT&) = default;
};

// Right and bottom edges are exclusive.
struct RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend constexpr bool operator==(const RECT&, const RECT&) = default;
};

struct SIZE {
  int cx = 0;
  int cy = 0;
  friend constexpr bool operator==(const SIZE&, const SIZE&) = default;
};

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using FARPROC = WNDPROC;

struct MSG {
  HWND hwnd;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};

}  // namespace win
