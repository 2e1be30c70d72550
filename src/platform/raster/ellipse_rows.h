// Inside the rasteriser: the ellipse inscribed in a width x height box of
// device pixels, row by row. Ellipse draws it; RoundRect takes its corners
// from it.
#pragma once

#include "platform/raster/figure.h"

namespace win::raster::detail {

// Row `row` (0..height-1) of the ellipse, in columns 0..width. A pixel
// belongs to the ellipse when its centre lies inside or on the true curve;
// every row keeps at least its middle pixel (two when width is even) and
// the middle row (two when height is even) is always full, so the ellipse
// meets all four sides of its box even when very thin. Rows and columns
// are symmetric about the box's middle lines.
Span EllipseRow(int width, int height, int row);

}  // namespace win::raster::detail
