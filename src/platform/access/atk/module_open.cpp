// The module's one exported function, which the layer finds with dlsym.
#include <memory>

#include "platform/access/atk/atk_module.h"

extern "C" __attribute__((visibility("default"))) win::access::Module* vorrel_access_open(win::access::Host* host) {
  if (!host) return nullptr;
  auto module = std::make_unique<win::access::atk::AtkModule>(*host);
  return module->Start() ? module.release() : nullptr;
}
