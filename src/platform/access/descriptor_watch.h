// Inside the layer: the one thread the accessibility room keeps. It waits
// on descriptors the loop's thread hands it (the session bus while the
// desktop's switch is watched, the accessibility bus once the module
// runs) and wakes the loop when one is ready or the time is up; it reads
// nothing itself, so everything on those connections happens on the
// loop's thread. A watch fires once: the loop re-arms it after serving.
#pragma once

#include <vector>

#include "platform/access/access_module.h"

namespace win::access {

// Replaces the watch (timeoutMs -1: none). The thread starts at the first
// watch of the session.
void ArmDescriptorWatch(std::vector<Host::Descriptor> descriptors, int timeoutMs);
// Whether the armed watch fired; if so, hands over its descriptors with
// their revents and leaves nothing armed.
bool TakeFiredWatch(std::vector<Host::Descriptor>& fired);
// Stops the thread (EndAccess).
void EndDescriptorWatch();

}  // namespace win::access
