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
#pragma once

#include <span>

#include "platform/surface.h"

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

void FillRect(Surface& s, Clip clip, const RECT& r, Pixel color);
void InvertRect(Surface& s, Clip clip, const RECT& r);
// A frame one logical pixel wide just inside r.
void FrameRect(Surface& s, Clip clip, const RECT& r, Pixel color);
// Outline with the pen, interior with the brush; with Rop::Not both the
// outline and the interior (unless the brush is null) are inverted.
void Rectangle(Surface& s, Clip clip, const RECT& r, const Pen& pen, const Brush& brush, Rop rop);
void RoundRect(Surface& s, Clip clip, const RECT& r, int ellipseWidth, int ellipseHeight,
               const Pen& pen, const Brush& brush, Rop rop);
void Ellipse(Surface& s, Clip clip, const RECT& r, const Pen& pen, const Brush& brush, Rop rop);
// From `from` to `to`, excluding `to`.
void Line(Surface& s, Clip clip, POINT from, POINT to, const Pen& pen, Rop rop);
// The image's top-left at `at`; alpha 0 leaves the surface as it was.
void DrawImage(Surface& s, Clip clip, POINT at, const Image& image);
RECT Intersect(const RECT& a, const RECT& b);
bool IsEmpty(const RECT& r);

}  // namespace win::raster
