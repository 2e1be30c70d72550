// A board laid out as on a 96 dpi display with a menu bar of 18 and a
// caption of 20, its drawing objects made from the settings' colour roles,
// and a DC on a client-sized surface filled with a colour no role uses.
#pragma once

#include <gtest/gtest.h>

#include "platform/wm/surface.h"
#include "platform/api/win_types.h"
#include "ui/board_layout.h"

inline constexpr DisplayMetrics WorkedExample{96, 96, 18, 20, 480};

// The client area of the worked example's 432 x 388 window.
inline constexpr win::RECT ClientRect{0, 0, 430, 349};

// Not in the palette, so every pixel the board draws shows.
inline constexpr win::Pixel Unpainted = 0x123456;

// Default role colours as device pixels.
inline constexpr win::Pixel Green = 0x008000;
inline constexpr win::Pixel White = 0xFFFFFF;
inline constexpr win::Pixel Black = 0x000000;

class BoardTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lays the board out again for other metrics and makes its fonts anew.
  void UseDisplay(const DisplayMetrics& display);
  // Makes the drawing objects again from the current roles.
  void RemakeDrawingSet();

  win::Pixel At(int x, int y) const { return surface.at(x, y); }
  // The bounding box of the pixels where two pictures differ; empty when
  // they are equal.
  static win::RECT Difference(const win::Surface& a, const win::Surface& b);
  // The bounding box of the pixels of that colour inside the area.
  static win::RECT InkIn(const win::Surface& s, const win::RECT& area, win::Pixel ink = Black);

  win::Surface surface{ClientRect.right, ClientRect.bottom, 1, Unpainted};
  win::HDC dc;
};
