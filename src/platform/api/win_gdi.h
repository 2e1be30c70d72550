// Drawing calls of the windowing layer with the original platform's names:
// device contexts and their state, pens, brushes and fonts, shapes, text,
// information contexts and device capabilities.
//
// Coordinates are the DC's logical pixels. Rectangles exclude their right
// and bottom edges. A null or stale handle makes a call a harmless no-op
// that returns 0 / FALSE.
#pragma once

#include <string_view>

#include "platform/api/win_types.h"

namespace win {

// Stock objects (GetStockObject).
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int SYSTEM_FONT = 13;

// Pen styles (CreatePen).
constexpr int PS_SOLID = 0;
constexpr int PS_NULL = 5;

// Raster operations of pens (SetROP2).
constexpr int R2_NOT = 6;
constexpr int R2_COPYPEN = 13;

// Background modes (SetBkMode).
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// DrawText formats.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_NOPREFIX = 0x0800;

// System colours (GetSysColor).
constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_BTNHIGHLIGHT = 20;

// Device capabilities (GetDeviceCaps).
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// Font weights and qualities (CreateFont).
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr int DEFAULT_QUALITY = 0;
constexpr int DRAFT_QUALITY = 1;
constexpr int PROOF_QUALITY = 2;

constexpr int LF_FACESIZE = 32;

struct LOGFONT {
  int lfHeight = 0;  // > 0 cell height, < 0 character height, 0 default
  int lfWidth = 0;   // 0: the face's natural width
  int lfEscapement = 0;
  int lfOrientation = 0;
  int lfWeight = 0;
  BYTE lfItalic = 0;
  BYTE lfUnderline = 0;
  BYTE lfStrikeOut = 0;
  BYTE lfCharSet = 0;
  BYTE lfOutPrecision = 0;
  BYTE lfClipPrecision = 0;
  BYTE lfQuality = 0;
  BYTE lfPitchAndFamily = 0;
  char lfFaceName[LF_FACESIZE] = {};
};

struct TEXTMETRIC {
  int tmHeight = 0;  // ascent + descent
  int tmAscent = 0;
  int tmDescent = 0;
  int tmInternalLeading = 0;
  int tmExternalLeading = 0;
  int tmAveCharWidth = 0;
  int tmMaxCharWidth = 0;
  int tmWeight = 0;
};

// Objects.
HBRUSH CreateSolidBrush(COLORREF color);
// PS_SOLID or PS_NULL; another style makes no pen. Width 0 draws one pixel.
HPEN CreatePen(int style, int width, COLORREF color);
HFONT CreateFontIndirect(const LOGFONT* logFont);
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                 BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                 BYTE quality, BYTE pitchAndFamily, const char* faceName);
// Stock objects live for ever; an unknown index gives the null handle.
HGDIOBJ GetStockObject(int index);
// Returns the previously selected object of the same kind, or null.
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);
HPEN SelectObject(HDC dc, HPEN pen);
HBRUSH SelectObject(HDC dc, HBRUSH brush);
HFONT SelectObject(HDC dc, HFONT font);
// FALSE while the object is selected into a DC; TRUE (doing nothing) for a
// stock object.
BOOL DeleteObject(HGDIOBJ object);
COLORREF GetSysColor(int index);

// DC state.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF SetBkColor(HDC dc, COLORREF color);
int SetBkMode(HDC dc, int mode);  // previous mode; 0 for an unknown mode
int SetROP2(HDC dc, int rop);     // previous operation; 0 for an unknown one
// Returns the previous position: x in the low word, y in the high word.
DWORD MoveTo(HDC dc, int x, int y);

// Shapes. FillRect and FrameRect also take a system colour index + 1 as
// the brush, as window classes do.
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
int InvertRect(HDC dc, const RECT* rect);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth,
               int ellipseHeight);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
// Draws from the current position up to, not including, (x, y), which
// becomes the current position.
BOOL LineTo(HDC dc, int x, int y);
// The icon's 32x32 picture with its top-left at (x, y).
BOOL DrawIcon(HDC dc, int x, int y, HICON icon);

// Text, single-byte Windows-1252. TextOut draws with the cell's top-left
// at (x, y); in OPAQUE mode the cell box is filled with the background
// colour first.
BOOL TextOut(HDC dc, int x, int y, const char* text, int count);
BOOL TextOut(HDC dc, int x, int y, std::string_view text);
// One line in the rectangle; count -1 reads up to the terminating NUL.
// '&' underlines the next character ("&&" is one '&') unless DT_NOPREFIX.
// Returns the height of the text, 0 on failure.
int DrawText(HDC dc, const char* text, int count, const RECT* rect, UINT format);
int DrawText(HDC dc, std::string_view text, const RECT* rect, UINT format);
// Width in the low word, height in the high word.
DWORD GetTextExtent(HDC dc, const char* text, int count);
DWORD GetTextExtent(HDC dc, std::string_view text);
BOOL GetTextExtentPoint(HDC dc, const char* text, int count, SIZE* size);
BOOL GetTextMetrics(HDC dc, TEXTMETRIC* metrics);

// Information contexts and device capabilities. Only the "DISPLAY" driver
// exists; its information context measures text but draws nothing.
HDC CreateIC(const char* driver, const char* device, const char* output, const void* initData);
// Deletes an information context; a window's DC is released, not deleted.
BOOL DeleteDC(HDC dc);
int GetDeviceCaps(HDC dc, int index);  // 0 for an unknown index
// The mapping mode is always the identity: the points stay as they are.
BOOL DPtoLP(HDC dc, POINT* points, int count);

// Selects an object for the guard's lifetime, then selects back the object
// it replaced.
class SelectGuard {
 public:
  SelectGuard(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~SelectGuard() {
    if (previous_) SelectObject(dc_, previous_);
  }
  SelectGuard(const SelectGuard&) = delete;
  SelectGuard& operator=(const SelectGuard&) = delete;

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

}  // namespace win
