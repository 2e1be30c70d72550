// Rectangles, rounded rectangles, ellipses and lines through a DC: the DC's
// origin and clip applied, its pen, brush and raster operation used, what
// was touched recorded as damage.
#include <algorithm>

#include "platform/gdi/gdi_state.h"
#include "platform/geometry/rect.h"

namespace win {
namespace {

using detail::DeviceContext;

// Runs draw(dc, surfaceRect) on a DC that draws, for a rectangle that is
// not empty once `order` has put its corners in order.
template <typename Draw>
BOOL DrawInRect(HDC dc, const char* call, const RECT& rect, RECT (*order)(const RECT&), Draw draw) {
  DeviceContext* found = detail::FindDrawingDc(dc, call);
  if (!found) return FALSE;
  RECT r = detail::ToSurface(*found, rect);
  if (geometry::IsEmpty(order(r))) return FALSE;
  draw(*found, r);
  detail::AddDamage(found->target, order(r));
  return TRUE;
}

RECT AsGiven(const RECT& r) { return r; }

// Figures take their corners in either order, as they always did; a
// figure, outline included, stays inside its rectangle.
template <typename Shape>
BOOL DrawShape(HDC dc, const char* call, const RECT& rect, Shape shape) {
  return DrawInRect(dc, call, rect, geometry::Ordered, [&](DeviceContext& d, const RECT& r) {
    shape(*d.target.surface, raster::Clip(d.target.clip), r, detail::PenOf(d), detail::BrushOf(d),
          detail::RopOf(d));
  });
}

template <typename Fill>
int FillWithBrush(HDC dc, const char* call, const RECT* rect, HBRUSH brush, Fill fill) {
  if (!rect) return 0;
  std::optional<raster::Brush> b = detail::FillBrush(brush, call);
  if (!b) return 0;
  return DrawInRect(dc, call, *rect, AsGiven, [&](DeviceContext& d, const RECT& r) {
    if (!b->null) fill(*d.target.surface, raster::Clip(d.target.clip), r, b->color);
  });
}

}  // namespace

int FillRect(HDC dc, const RECT* rect, HBRUSH brush) {
  return FillWithBrush(dc, __func__, rect, brush, raster::FillRect);
}

int FrameRect(HDC dc, const RECT* rect, HBRUSH brush) {
  return FillWithBrush(dc, __func__, rect, brush, raster::FrameRect);
}

int InvertRect(HDC dc, const RECT* rect) {
  if (!rect) return 0;
  return DrawInRect(dc, __func__, *rect, AsGiven, [](DeviceContext& d, const RECT& r) {
    raster::InvertRect(*d.target.surface, raster::Clip(d.target.clip), r);
  });
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
  return DrawShape(dc, __func__, RECT{left, top, right, bottom}, raster::Rectangle);
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
  return DrawShape(dc, __func__, RECT{left, top, right, bottom}, raster::Ellipse);
}

BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int ellipseWidth,
               int ellipseHeight) {
  int w = std::clamp(ellipseWidth, 0, 32767);
  int h = std::clamp(ellipseHeight, 0, 32767);
  return DrawShape(dc, __func__, RECT{left, top, right, bottom},
                   [&](Surface& s, raster::Clip clip, const RECT& r, const raster::Pen& pen,
                       const raster::Brush& brush, raster::Rop rop) {
                     raster::RoundRect(s, clip, r, w, h, pen, brush, rop);
                   });
}

BOOL LineTo(HDC dc, int x, int y) {
  DeviceContext* found = detail::FindDc(dc, __func__);
  if (!found) return FALSE;
  POINT from = found->position;
  found->position = POINT{detail::ClampCoordinate(x), detail::ClampCoordinate(y)};
  if (!found->target.surface) return FALSE;
  POINT a = detail::ToSurface(*found, from);
  POINT b = detail::ToSurface(*found, found->position);
  raster::Pen pen = detail::PenOf(*found);
  raster::Line(*found->target.surface, found->target.clip, a, b, pen, detail::RopOf(*found));
  detail::AddDamage(found->target, raster::LineBounds(a, b, pen));
  return TRUE;
}

}  // namespace win
