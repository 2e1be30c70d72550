// How ATK and the bridge see this program: its toolkit's name and version
// and the root of its objects. ATK asks through class functions without a
// context, so the root is held here, one per process.
#pragma once

#include "platform/access/atk/atk_headers.h"

namespace win::access::atk {

// Names the program and the toolkit (once per process) and makes root what
// atk_get_root answers; null when the module ends.
void UseToolkitRoot(AtkObject* root);

}  // namespace win::access::atk
