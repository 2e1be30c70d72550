#include "platform/access/access_runtime.h"

#include <cstdlib>
#include <cstring>

#include "platform/access/descriptor_watch.h"
#include "platform/access/module_loader.h"
#include "platform/access/status_watch.h"
#include "platform/api/layer.h"
#include "platform/core/layer_state.h"

namespace win::access {

namespace {

struct AccessRecord {
  bool wanted = false;   // the program asked to be on the bus when the desktop is
  bool started = false;  // the status watch was tried
  StatusWatch status;
  std::unique_ptr<Host> host;
  std::unique_ptr<Module> module;
  std::vector<Host::Descriptor> fired;
};

AccessRecord& Record() { return detail::RoomRecord<AccessRecord>(); }

// GTK's switch for programs that must stay off the bus.
bool RefusedByEnvironment() {
  const char* no = std::getenv("NO_AT_BRIDGE");
  return no && std::strcmp(no, "1") == 0;
}

void StartModule(AccessRecord& record) {
  record.status.Stop();
  if (std::unique_ptr<Module> module = OpenModule(TheHost())) UseModule(std::move(module));
}

}  // namespace

Module* TheModule() { return LayerRunning() ? detail::Layer().accessModule : nullptr; }

void UseModule(std::unique_ptr<Module> module) {
  AccessRecord& record = Record();
  record.module = std::move(module);
  detail::Layer().accessModule = record.module.get();
}

Host& TheHost() {
  AccessRecord& record = Record();
  if (!record.host) record.host = MakeLayerHost();
  return *record.host;
}

void StartAccess() {
  if (!RefusedByEnvironment()) Record().wanted = true;
}

void EndAccess() {
  EndDescriptorWatch();
  AccessRecord& record = Record();
  detail::Layer().accessModule = nullptr;
  record.module.reset();
  record.status.Stop();
}

bool ServeAccess() {
  detail::LayerState& layer = detail::Layer();
  AccessRecord& record = Record();
  if (layer.accessModule) {
    if (!TakeFiredWatch(record.fired)) return false;
    layer.accessModule->Dispatch();
    return true;
  }
  if (!record.wanted) return false;
  if (!record.started) {
    // At the first wait, once the window is on the screen: the watch adds
    // nothing to the time the game takes to appear.
    record.started = true;
    record.status.Start();
    return false;
  }
  if (!record.status.Watching() || !TakeFiredWatch(record.fired)) return false;
  if (record.status.Serve()) StartModule(record);
  return true;
}

const std::vector<Host::Descriptor>& FiredDescriptors() { return Record().fired; }

}  // namespace win::access
