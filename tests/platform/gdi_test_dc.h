// A DC drawing into a surface the test owns, as window code makes them.
#pragma once

#include <utility>
#include <vector>

#include "platform/gdi/device_context.h"
#include "platform/wm/surface.h"

namespace gdi_test {

class TestDc {
 public:
  // Origin (0, 0), clipped to the whole surface.
  explicit TestDc(win::Surface s) : TestDc(std::move(s), {}, {}) {
    target().clip = {win::RECT{0, 0, surface.width, surface.height}};
  }
  TestDc(win::Surface s, win::POINT origin, std::vector<win::RECT> clip) : surface(std::move(s)) {
    win::detail::DcTarget t;
    t.surface = &surface;
    t.origin = origin;
    t.clip = std::move(clip);
    dc = win::detail::CreateDeviceContext(std::move(t));
  }
  ~TestDc() { win::detail::DestroyDeviceContext(dc); }
  TestDc(const TestDc&) = delete;
  TestDc& operator=(const TestDc&) = delete;

  win::detail::DcTarget& target() { return *win::detail::FindDcTarget(dc); }

  win::Surface surface;
  win::HDC dc;
};

// The DC of a window at (1,1)-(7,5) of an 8x6 surface whose child covers
// the window's top-right corner (5,1)-(7,3): the clip is two rectangles.
inline TestDc WindowWithChild(win::Surface s) {
  return TestDc(std::move(s), win::POINT{1, 1}, {win::RECT{1, 1, 5, 5}, win::RECT{5, 3, 7, 5}});
}

}  // namespace gdi_test
