#include <algorithm>

#include "platform/raster/ellipse_rows.h"

namespace win::raster {

namespace detail {
namespace {

// Straight sides with corners cut by the four quarters of a corner ellipse,
// rasterised at device resolution. The top rows take the ellipse's top
// half, the bottom rows its bottom half, the rows between are full.
class RoundRectRows final : public FigureRows {
 public:
  RoundRectRows(const RECT& box, int cornerWidth, int cornerHeight)
      : FigureRows(box),
        cornerWidth_(std::clamp(cornerWidth, 0, width())),
        cornerHeight_(std::clamp(cornerHeight, 0, height())) {}

 private:
  Span RowInBox(int row) const override {
    if (cornerWidth_ == 0 || cornerHeight_ == 0) return Span{0, width()};
    const int half = cornerHeight_ / 2;
    int cornerRow = -1;
    if (row < half) {
      cornerRow = row;
    } else if (row >= height() - half) {
      cornerRow = cornerHeight_ - (height() - row);
    }
    if (cornerRow < 0) return Span{0, width()};
    const Span corner = EllipseRow(cornerWidth_, cornerHeight_, cornerRow);
    return Span{corner.left, width() - (cornerWidth_ - corner.right)};
  }

  int cornerWidth_;
  int cornerHeight_;
};

}  // namespace
}  // namespace detail

void Rectangle(Surface& s, Clip clip, const RECT& r, const Pen& pen, const Brush& brush, Rop rop) {
  const detail::RectangleRows figure(detail::FigureBox(s, r, pen));
  detail::DrawFigure(s, clip, figure, pen, brush, rop);
}

void RoundRect(Surface& s, Clip clip, const RECT& r, int ellipseWidth, int ellipseHeight,
               const Pen& pen, const Brush& brush, Rop rop) {
  // A corner larger than the figure is cut to it anyway; the bound only
  // keeps the multiplication by the scale in range.
  const int limit = 1 << 22;
  const detail::RoundRectRows figure(detail::FigureBox(s, r, pen),
                                     std::clamp(ellipseWidth, 0, limit) * s.scale,
                                     std::clamp(ellipseHeight, 0, limit) * s.scale);
  detail::DrawFigure(s, clip, figure, pen, brush, rop);
}

}  // namespace win::raster
