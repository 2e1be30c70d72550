#include <algorithm>
#include <cstdlib>

#include "platform/raster/device_painter.h"

namespace win::raster {

namespace {

using Wide = __int128;

// Wide enough for any window, small enough to keep the run rectangles'
// coordinates in range.
constexpr int kWidthLimit = 1 << 20;

int PenWidth(const Pen& pen) { return std::clamp(pen.width, 1, kWidthLimit); }

// The pixels before the true line across the minor axis when the pen is
// wider than one.
int Before(int width) { return (width - 1) / 2; }

Wide FloorDiv(Wide a, Wide b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// The line measured along its major axis ("along") and across it ("across").
struct Axes {
  bool xMajor;
  long long along0, across0;  // the start point
  long long length;           // pixels drawn: |major delta|
  int step;                   // +1 or -1 along the major axis
  long long acrossDelta;

  Axes(POINT from, POINT to) {
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    xMajor = std::llabs(dx) >= std::llabs(dy);
    along0 = xMajor ? from.x : from.y;
    across0 = xMajor ? from.y : from.x;
    const long long alongDelta = xMajor ? dx : dy;
    acrossDelta = xMajor ? dy : dx;
    length = std::llabs(alongDelta);
    step = alongDelta < 0 ? -1 : 1;
  }

  // The minor coordinate of the i-th pixel: the true line's value rounded
  // to the nearest integer, a tie going down, i.e. ceil(v - 1/2).
  long long Across(long long i) const {
    const Wide twice = Wide(2) * i * acrossDelta - length;
    return across0 - static_cast<long long>(FloorDiv(-twice, Wide(2) * length));
  }

  RECT Make(long long alongLo, long long alongHi, long long acrossLo, long long acrossHi) const {
    auto narrow = [](long long v) {
      return static_cast<int>(std::clamp<long long>(v, -kWidthLimit * 4LL, kWidthLimit * 4LL));
    };
    return xMajor ? RECT{narrow(alongLo), narrow(acrossLo), narrow(alongHi), narrow(acrossHi)}
                  : RECT{narrow(acrossLo), narrow(alongLo), narrow(acrossHi), narrow(alongHi)};
  }
};

}  // namespace

void Line(Surface& s, Clip clip, POINT from, POINT to, const Pen& pen, Rop rop) {
  if (pen.null || from == to) return;
  const RECT visible = detail::ClipBounds(s, clip);
  if (geometry::IsEmpty(visible)) return;
  const Axes axes(from, to);
  const int width = PenWidth(pen);
  const detail::Ink ink = detail::InkFor(rop, pen.color);

  // Only the stretch along the major axis that can reach the clip is walked.
  const long long lo = axes.xMajor ? visible.left : visible.top;
  const long long hi = axes.xMajor ? visible.right : visible.bottom;
  const long long first = axes.step > 0 ? std::max(0LL, lo - axes.along0)
                                        : std::max(0LL, axes.along0 - hi + 1);
  const long long end = axes.step > 0 ? std::min(axes.length, hi - axes.along0)
                                      : std::min(axes.length, axes.along0 - lo + 1);

  // Consecutive pixels at the same minor coordinate make one rectangle, as
  // thick as the pen across the line.
  long long i = first;
  while (i < end) {
    const long long across = axes.Across(i);
    long long j = i + 1;
    while (j < end && axes.Across(j) == across) ++j;
    const long long a = axes.along0 + axes.step * i;
    const long long b = axes.along0 + axes.step * (j - 1);
    const long long acrossLo = across - Before(width);
    detail::PaintLogicalRect(
        s, clip, axes.Make(std::min(a, b), std::max(a, b) + 1, acrossLo, acrossLo + width), ink);
    i = j;
  }
}

RECT LineBounds(POINT from, POINT to, const Pen& pen) {
  const Axes axes(from, to);
  const int width = PenWidth(pen);
  const long long alongEnd = axes.along0 + axes.step * axes.length;
  const long long acrossEnd = axes.across0 + axes.acrossDelta;
  const long long acrossLo = std::min(axes.across0, acrossEnd) - Before(width);
  return axes.Make(std::min(axes.along0, alongEnd), std::max(axes.along0, alongEnd) + 1, acrossLo,
                   std::max(axes.across0, acrossEnd) - Before(width) + width);
}

}  // namespace win::raster
