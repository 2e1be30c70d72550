// How ATK and the bridge see this program: its toolkit's name and version,
// the root of its objects and its keys. ATK asks through class functions
// without a context, so the root and the key listeners are held here, one
// set per process.
#pragma once

#include "platform/access/atk/atk_headers.h"

namespace win::access::atk {

// Names the program and the toolkit (once per process) and makes root what
// atk_get_root answers; null when the module ends.
void UseToolkitRoot(AtkObject* root);

// Hands a key to the listeners (the bridge's); true when one took it.
bool TellKeyListeners(const Key& key);

}  // namespace win::access::atk
