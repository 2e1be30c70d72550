/*
 * Sets the width of a window's frame and paints the part that falls to the layer. SetFrame stores
 * two insets, the whole frame and the window manager's share, and PaintNonClient draws their
 * difference as rings, adds the menu bar and queues the area for presentation.
 */
#include "platform/wm/nonclient.h"

#include <array>

#include "platform/core/layer_state.h"
#include "platform/menu/menu_bar.h"
#include "platform/wm/painting.h"
#include "platform/raster/raster.h"

namespace win::detail {

namespace {

constexpr int kCaptionHeight = 20;  // the top border included
constexpr int kBorder = 1;
constexpr int kDialogFrame = 4;
constexpr int kMenuBarHeight = 18;

struct FrameRule {
  DWORD bits;         // the style's WS_BORDER and WS_DLGFRAME bits
  int width;          // on each side
  bool managerDraws;  // top-level windows only
};

constexpr std::array<FrameRule, 3> kFrameRules{{
    {WS_CAPTION, kBorder, true},
    {WS_DLGFRAME, kDialogFrame, false},
    {WS_BORDER, kBorder, false},
}};

const Pixel kBlack = PixelFromColor(RGB(0, 0, 0));
const Pixel kFrameBlue = PixelFromColor(RGB(0, 0, 128));

// The rings of a frame from the outside in.
void DrawFrame(Surface& s, const RECT& clip, RECT outer, int width) {
  raster::Clip clips{&clip, 1};
  for (int i = 0; i < width; ++i) {
    // A dialog frame of 4 comes out black, blue, blue, black; a border of 1 is just black.
    bool outline = i == 0 || i == width - 1;
    raster::FrameRect(s, clips, outer, outline ? kBlack : kFrameBlue);
    outer = RECT{outer.left + 1, outer.top + 1, outer.right - 1, outer.bottom - 1};
  }
}

}  // namespace

void SetFrame(Window& w, bool hasMenuBar) {
  w.frame = Insets{};
  w.wmFrame = Insets{};
  DWORD bits = w.style & WS_CAPTION;
  for (const FrameRule& rule : kFrameRules) {
    // WS_CAPTION is WS_BORDER and WS_DLGFRAME together, so the bits must match exactly.
    if (bits != rule.bits) continue;
    w.frame = Insets{rule.width, rule.width, rule.width, rule.width};
    if (rule.managerDraws && !w.isChild()) {
      w.frame.top = kCaptionHeight;
      w.wmFrame = w.frame;
    }
  }
  w.menuBarHeight = hasMenuBar && !w.isChild() ? kMenuBarHeight : 0;
  // Added after wmFrame was copied: a captioned window with a menu has frame.top 38 but
  // wmFrame.top 20.
  w.frame.top += w.menuBarHeight;
}

void PaintNonClient(HWND hwnd) {
  Window* w = LookupWindow(hwnd);
  Window* top = LookupWindow(TopLevelOf(hwnd));
  if (!w || !top || !IsShowing(hwnd)) return;
  RECT clip = VisibleWindowArea(hwnd);
  RECT outer = WindowRectInSurface(hwnd);
  // A captioned top-level window gives 1 - 1 = 0 and no ring; a captioned child gives 1.
  int ring = w->frame.left - w->wmFrame.left;
  if (ring > 0) DrawFrame(top->surface, clip, outer, ring);
  PaintMenuBar(hwnd);
  AddPendingPresent(*top, clip);
}

}  // namespace win::detail
