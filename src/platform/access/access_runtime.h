// Inside the layer: whether the accessibility module runs, and the loop's
// part in serving it. Off (the usual case) every call here is a check of
// one pointer. The desktop's switch (org.a11y.Status on the session bus) is
// watched while the layer runs; when it turns on, the module is loaded and
// from then on hears of every change.
#pragma once

#include <memory>
#include <vector>

#include "platform/access/access_module.h"

namespace win::access {

// The running module, or nullptr: the layer's rooms call it only through
// the Notify functions of access_events.h.
Module* TheModule();

// Installs a module for the rest of the session: the loaded one, or a
// test's recording one. The host is the layer's (MakeLayerHost).
void UseModule(std::unique_ptr<Module> module);

// The layer's side of the tree, over its windows (layer_host.cpp).
std::unique_ptr<Host> MakeLayerHost();
Host& TheHost();

// Starts watching the desktop's switch (InitLayer), and ends it and the
// module (ShutdownLayer).
void StartAccess();
void EndAccess();

// The message loop, before it waits: serves what the watched descriptors
// brought (the desktop's switch, the module's bus). True when it did, so
// the loop looks for messages again before it waits.
bool ServeAccess();
// The descriptors of the watch that fired, while the module's Dispatch
// runs (Host::ReadyDescriptors).
const std::vector<Host::Descriptor>& FiredDescriptors();

}  // namespace win::access
