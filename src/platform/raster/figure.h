// Inside the rasteriser: the filled figures (rectangle, rounded rectangle,
// ellipse) are convex, so each is a single run of pixels per device row.
// One routine splits those rows into the pen's outline and the brush's
// interior, which therefore never overlap: under R2_NOT each pixel is
// inverted exactly once.
#pragma once

#include "platform/raster/device_painter.h"

namespace win::raster::detail {

// Device columns [left, right) of one row.
struct Span {
  int left = 0;
  int right = 0;
  bool empty() const { return right <= left; }
};

// A convex figure filling the device box `box` (it meets every side).
class FigureRows {
 public:
  explicit FigureRows(const RECT& box) : box_(box) {}
  virtual ~FigureRows() = default;
  const RECT& box() const { return box_; }
  // The figure's pixels on device row y; empty outside the box.
  Span Row(int y) const;

 protected:
  int width() const { return box_.right - box_.left; }
  int height() const { return box_.bottom - box_.top; }

 private:
  // Row `row` (0 at the box's top), in columns counted from the box's left.
  virtual Span RowInBox(int row) const = 0;
  RECT box_;
};

class RectangleRows final : public FigureRows {
 public:
  using FigureRows::FigureRows;

 private:
  Span RowInBox(int) const override { return Span{0, width()}; }
};

// The device box of a figure drawn on logical r: corners ordered, and with
// a null pen the last logical column and row left out.
RECT FigureBox(const Surface& s, const RECT& r, const Pen& pen);
// Outline with the pen just inside the figure's edge, the rest with the
// brush; a null pen draws the whole figure with the brush.
void DrawFigure(Surface& s, Clip clip, const FigureRows& figure, const Pen& pen,
                const Brush& brush, Rop rop);

}  // namespace win::raster::detail
