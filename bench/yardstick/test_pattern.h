// The demonstration's picture: the sixteen palette colours as bars, a
// one-pixel checkerboard and a grey ramp, so a screenshot shows at a
// glance whether colours, single pixels and the display scale come out.
#pragma once

#include "platform/wm/surface.h"

namespace win {

Surface PaintTestPattern(int width, int height, int scale);

}  // namespace win
