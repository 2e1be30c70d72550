#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/raster/ellipse_rows.h"

namespace win::raster {

namespace detail {

namespace {

// The widest |2x+1-w| over the row's pixel centres inside the curve, in
// integers: a pixel centre (2x+1-w, 2y+1-h) lies inside when
// (2x+1-w)^2 h^2 + (2y+1-h)^2 w^2 <= w^2 h^2. Int must hold (w h)^2.
template <typename Int>
long long Reach(int width, int height, int dy) {
  const Int w = width;
  const Int h = height;
  const Int room = w * w * (h * h - Int(dy) * dy);
  // Estimate, then settle exactly.
  long long reach = static_cast<long long>(
      static_cast<double>(width) * std::sqrt(static_cast<double>(h * h - Int(dy) * dy)) / height);
  while (reach > 0 && Int(reach) * reach * h * h > room) --reach;
  while (Int(reach + 1) * (reach + 1) * h * h <= room) ++reach;
  return reach;
}

}  // namespace

Span EllipseRow(int width, int height, int row) {
  assert(width > 0 && height > 0 && row >= 0 && row < height);
  const int dy = 2 * row + 1 - height;
  // The curve meets the left and right sides on the middle line.
  if (dy >= -1 && dy <= 1) return Span{0, width};
  // Boxes up to 2^21 device pixels need 128 bits; the usual ones need 64.
  constexpr int kNarrow = 1 << 15;
  long long reach = width < kNarrow && height < kNarrow ? Reach<long long>(width, height, dy)
                                                        : Reach<__int128>(width, height, dy);
  // Offsets of pixel centres share the parity of width - 1.
  if ((reach - (width - 1)) % 2 != 0) --reach;
  const int fewest = width % 2 == 1 ? 1 : 2;
  const int count = std::clamp(static_cast<int>(reach) + 1, fewest, width);
  return Span{(width - count) / 2, (width + count) / 2};
}

namespace {

class EllipseFigure final : public FigureRows {
 public:
  using FigureRows::FigureRows;

 private:
  Span RowInBox(int row) const override { return EllipseRow(width(), height(), row); }
};

}  // namespace

}  // namespace detail

void Ellipse(Surface& s, Clip clip, const RECT& r, const Pen& pen, const Brush& brush, Rop rop) {
  const detail::EllipseFigure figure(detail::FigureBox(s, r, pen));
  detail::DrawFigure(s, clip, figure, pen, brush, rop);
}

}  // namespace win::raster
