// Rasterisation of the drawing primitives into a Surface, following the
// original platform's rules: right and bottom edges exclusive, lines
// without their end point, symmetric ellipses, R2_NOT inverting every
// covered pixel exactly once.
//
// All coordinates are logical pixels of the surface (a DC's origin is
// already applied). `clip` is a set of disjoint rectangles in the same
// coordinates, already inside the surface; nothing outside it is touched.
// At scale s every logical pixel is s x s device pixels, a one-pixel line
// is s pixels wide, and curves are rasterised at device resolution.
//
// Inverting flips the colour bits of a pixel (0x00RRGGBB ^ 0x00FFFFFF), so
// inverting twice gives back the very same pixel.
#pragma once

#include <span>

#include "platform/geometry/rect.h"
#include "platform/wm/surface.h"

namespace win::raster {

enum class Rop { CopyPen, Not };

struct Pen {
  bool null = false;
  int width = 1;  // logical; 0 draws as 1
  Pixel color = 0;
};

struct Brush {
  bool null = false;
  Pixel color = 0;
};

using Clip = std::span<const RECT>;

// FillRect and InvertRect do nothing for an empty or inverted rectangle.
void FillRect(Surface& s, Clip clip, const RECT& r, Pixel color);
void InvertRect(Surface& s, Clip clip, const RECT& r);
// A frame one logical pixel wide just inside r.
void FrameRect(Surface& s, Clip clip, const RECT& r, Pixel color);

// The filled figures: Rectangle, RoundRect and Ellipse.
// - r may have its corners in either order; the figure stays inside
//   Ordered(r), and with a pen it fills all of it (right and bottom edges
//   excluded, as always).
// - The pen's outline, `width` logical pixels wide, lies inside the figure's
//   edge; the brush fills the rest. Outline and interior never overlap.
// - A null pen draws no outline, and then the figure is one pixel smaller
//   on the right and at the bottom: it is drawn on r less its last column
//   and row, as the original platform did.
// - With Rop::Not every pixel of the outline, and of the interior unless
//   the brush is null, is inverted exactly once, whatever the colours.
void Rectangle(Surface& s, Clip clip, const RECT& r, const Pen& pen, const Brush& brush, Rop rop);
// The corners are quarters of an ellipseWidth x ellipseHeight ellipse
// (each clamped to the rectangle's size; 0 gives square corners).
void RoundRect(Surface& s, Clip clip, const RECT& r, int ellipseWidth, int ellipseHeight,
               const Pen& pen, const Brush& brush, Rop rop);
// The ellipse inscribed in r: it touches every side of r and is symmetric
// about both of r's middle lines.
void Ellipse(Surface& s, Clip clip, const RECT& r, const Pen& pen, const Brush& brush, Rop rop);

// From `from` to `to`, excluding `to`. A pixel is lit in each column of an
// x-major line (each row of a y-major one) nearest to the true line; a tie
// goes to the smaller coordinate, so a line covers the same pixels in
// either direction apart from its ends. A pen `width` pixels wide repeats
// each pixel across the minor axis, centred on it. Lines are rasterised in
// logical pixels and each one becomes s x s device pixels.
void Line(Surface& s, Clip clip, POINT from, POINT to, const Pen& pen, Rop rop);
// A rectangle holding every pixel that Line(from, to, pen) may touch.
RECT LineBounds(POINT from, POINT to, const Pen& pen);

// The image's top-left at `at`; alpha 0 leaves the surface as it was, any
// other alpha draws the pixel's colour.
void DrawImage(Surface& s, Clip clip, POINT at, const Image& image);

}  // namespace win::raster
