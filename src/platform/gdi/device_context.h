// Inside the layer: how window code makes the device contexts that the
// drawing calls use. A DC draws into one surface, with its own origin and
// a clip of disjoint rectangles in surface coordinates.
#pragma once

#include <vector>

#include "platform/wm/surface.h"
#include "platform/api/win_types.h"

namespace win::detail {

struct DcTarget {
  Surface* surface = nullptr;  // nullptr: an information context, draws nothing
  POINT origin;                // where the DC's (0, 0) lies in the surface
  std::vector<RECT> clip;      // disjoint, surface coordinates, inside the surface
  HWND window;                 // the window the DC belongs to, if any
  // Drawing calls add the surface rectangle they touched; window code
  // presents it (at ReleaseDC, EndPaint, GdiFlush) and clears it.
  RECT damaged;
};

// A fresh DC with the default state: black pen, white brush, system font,
// black text on a white opaque background, R2_COPYPEN, position (0, 0).
HDC CreateDeviceContext(DcTarget target);
// The DC's target, or nullptr for a null or stale handle.
DcTarget* FindDcTarget(HDC dc);
// Forgets the DC; the objects selected into it become deletable.
void DestroyDeviceContext(HDC dc);

// The screen's size in logical pixels, as GetDeviceCaps reports HORZRES
// and VERTRES; window code sets it from the backend at start-up.
void SetScreenSize(SIZE size);

}  // namespace win::detail
