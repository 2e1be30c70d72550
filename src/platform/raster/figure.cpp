#include "platform/raster/figure.h"

#include <algorithm>
#include <vector>

namespace win::raster::detail {

namespace {

// Far beyond any window, small enough that device coordinates and the
// ellipse arithmetic cannot overflow.
constexpr int kCoordinateLimit = 1 << 20;
// How far above and below the visible rows the row cache reaches; a wider
// outline looks further rows up one at a time.
constexpr int kCacheMargin = 16;

int Limited(int v) { return std::clamp(v, -kCoordinateLimit, kCoordinateLimit); }

Span Meet(Span a, Span b) { return Span{std::max(a.left, b.left), std::min(a.right, b.right)}; }

// The figure's rows around the visible ones, each computed once although the
// outline looks at every row three times and several clip rectangles may
// share rows.
class RowCache {
 public:
  RowCache(const FigureRows& figure, int visibleTop, int visibleBottom, int reach)
      : figure_(figure),
        first_(std::max(figure.box().top, visibleTop - std::min(reach, kCacheMargin))),
        end_(std::min(figure.box().bottom, visibleBottom + std::min(reach, kCacheMargin))) {
    rows_.reserve(std::max(0, end_ - first_));
    for (int y = first_; y < end_; ++y) rows_.push_back(figure.Row(y));
  }

  Span Row(int y) const { return y >= first_ && y < end_ ? rows_[y - first_] : figure_.Row(y); }

  // The pixels whose k nearest neighbours left, right, up and down are all in
  // the figure. For a convex figure that is the row shrunk by k on each side
  // and cut to the rows k above and k below.
  Span Interior(int y, int k) const {
    const Span row = Row(y);
    return Meet(Span{row.left + k, row.right - k}, Meet(Row(y - k), Row(y + k)));
  }

 private:
  const FigureRows& figure_;
  int first_;
  int end_;
  std::vector<Span> rows_;
};

void PaintClipped(Surface& s, int y, Span span, const RECT& deviceClip, Ink ink) {
  PaintRun(s, y, std::max(span.left, deviceClip.left), std::min(span.right, deviceClip.right), ink);
}

}  // namespace

Span FigureRows::Row(int y) const {
  if (y < box_.top || y >= box_.bottom) return Span{};
  Span span = RowInBox(y - box_.top);
  return Span{box_.left + span.left, box_.left + span.right};
}

RECT FigureBox(const Surface& s, const RECT& r, const Pen& pen) {
  RECT box = geometry::Ordered(RECT{Limited(r.left), Limited(r.top), Limited(r.right), Limited(r.bottom)});
  if (pen.null) {
    box.right = std::max(box.left, box.right - 1);
    box.bottom = std::max(box.top, box.bottom - 1);
  }
  return ToDevice(box, s.scale);
}

void DrawFigure(Surface& s, Clip clip, const FigureRows& figure, const Pen& pen,
                const Brush& brush, Rop rop) {
  const RECT& box = figure.box();
  const RECT visible = geometry::Intersect(ToDevice(ClipBounds(s, clip), s.scale), box);
  if (geometry::IsEmpty(visible) || (pen.null && brush.null)) return;
  const int outline = pen.null ? 0 : std::clamp(pen.width, 1, kCoordinateLimit) * s.scale;
  const RowCache rows(figure, visible.top, visible.bottom, outline);
  const Ink penInk = InkFor(rop, pen.color);
  const Ink brushInk = InkFor(rop, brush.color);
  for (const RECT& c : clip) {
    const RECT dc = DeviceClip(s, c);
    const int bottom = std::min(dc.bottom, box.bottom);
    for (int y = std::max(dc.top, box.top); y < bottom; ++y) {
      const Span row = rows.Row(y);
      if (outline == 0) {
        PaintClipped(s, y, row, dc, brushInk);
        continue;
      }
      const Span inner = rows.Interior(y, outline);
      if (inner.empty()) {
        PaintClipped(s, y, row, dc, penInk);
        continue;
      }
      PaintClipped(s, y, Span{row.left, inner.left}, dc, penInk);
      PaintClipped(s, y, Span{inner.right, row.right}, dc, penInk);
      if (!brush.null) PaintClipped(s, y, inner, dc, brushInk);
    }
  }
}

}  // namespace win::raster::detail
