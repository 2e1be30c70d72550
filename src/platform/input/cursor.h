// Inside the layer: the pointer's start.
#pragma once

#include "platform/api/win_user.h"

namespace win::detail {

// The arrow, the pointer centred on the screen, the display count.
void InitPointer();
HCURSOR ArrowCursor();

}  // namespace win::detail
