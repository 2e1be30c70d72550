// The system colours: the original platform's default scheme.
#include "platform/api/win_gdi.h"

namespace win {
namespace {

struct SysColor {
  int index;
  COLORREF color;
};

constexpr SysColor kSysColors[] = {
    {COLOR_SCROLLBAR, RGB(192, 192, 192)},
    {COLOR_MENU, RGB(255, 255, 255)},
    {COLOR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWFRAME, RGB(0, 0, 0)},
    {COLOR_MENUTEXT, RGB(0, 0, 0)},
    {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
    {COLOR_HIGHLIGHT, RGB(0, 0, 128)},
    {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
    {COLOR_BTNFACE, RGB(192, 192, 192)},
    {COLOR_BTNSHADOW, RGB(128, 128, 128)},
    {COLOR_GRAYTEXT, RGB(128, 128, 128)},
    {COLOR_BTNTEXT, RGB(0, 0, 0)},
    {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
};

}  // namespace

// An index outside the scheme reads as black.
COLORREF GetSysColor(int index) {
  for (const SysColor& entry : kSysColors) {
    if (entry.index == index) return entry.color;
  }
  return RGB(0, 0, 0);
}

}  // namespace win
