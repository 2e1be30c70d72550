// ATK and GLib, for every file of the module. The layer's types come
// first: GLib defines TRUE and FALSE as macros, which would break the
// layer's constants of those names if they came later.
#pragma once

#include "platform/access/access_module.h"

#include <atk/atk.h>
