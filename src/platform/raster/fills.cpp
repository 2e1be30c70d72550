/*
 * Fills and inversions go straight to PaintLogicalRect, while a frame goes through DrawFigure as a
 * one-pixel pen outline with a null brush, which leaves the interior untouched.
 */
#include "platform/raster/figure.h"

namespace win::raster {

void FillRect(Surface& s, Clip clip, const RECT& r, Pixel color) {
  detail::PaintLogicalRect(s, clip, r, detail::Ink{false, color});
}

void InvertRect(Surface& s, Clip clip, const RECT& r) {
  detail::PaintLogicalRect(s, clip, r, detail::Ink{true, 0});
}

void FrameRect(Surface& s, Clip clip, const RECT& r, Pixel color) {
  if (geometry::IsEmpty(r)) return;
  const Pen pen{false, 1, color};
  const detail::RectangleRows frame(detail::FigureBox(s, r, pen));
  detail::DrawFigure(s, clip, frame, pen, Brush{true, 0}, Rop::CopyPen);
}

}  // namespace win::raster
