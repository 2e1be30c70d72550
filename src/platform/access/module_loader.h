// Inside the layer: finds and opens the accessibility module. It lies
// beside the executable in a build, and in the installed library folder
// (as the executable's folder sees it, so a moved prefix still finds it).
#pragma once

#include <memory>

#include "platform/access/access_module.h"

namespace win::access {

// nullptr when the module is missing or its bridge cannot start; the
// reason goes to standard error once.
std::unique_ptr<Module> OpenModule(Host& host);

}  // namespace win::access
