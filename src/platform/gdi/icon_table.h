// Inside the layer: the picture behind an icon handle, for DrawIcon.
#pragma once

#include "platform/wm/surface.h"
#include "platform/api/win_types.h"

namespace win::detail {

// nullptr for a null or stale handle.
const Image* FindIconImage(HICON icon);

}  // namespace win::detail
