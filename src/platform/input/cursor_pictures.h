// Inside the layer: the pictures of the system's pointers.
#pragma once

#include "platform/wm/surface.h"

namespace win::detail {

const Image& ArrowPicture();
const Image& IBeamPicture();
const Image& HourglassPicture();

}  // namespace win::detail
