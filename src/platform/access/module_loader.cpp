/*
 * Works out the folder of the running executable, tries to load the accessibility module from
 * there and then from a second path built on that folder, and hands the host to the module's entry
 * function. Only a failed load moves on to the second path; once a library loads, its answer is
 * final. On failure the last reason is printed.
 */
#include "platform/access/module_loader.h"

#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "platform/api/module_file.h"

namespace win::access {

namespace {

std::string ExecutableFolder() {
  char path[4096];
  const int length = GetModuleFileName(HINSTANCE(), path, sizeof path);
  if (length <= 0 || length >= static_cast<int>(sizeof path)) return {};
  std::string folder(path, static_cast<std::size_t>(length));
  // The trailing slash stays, so names are appended directly: "/opt/app/bin/game" gives
  // "/opt/app/bin/".
  return folder.substr(0, folder.rfind('/') + 1);
}

}  // namespace

std::unique_ptr<Module> OpenModule(Host& host) {
  const std::string folder = ExecutableFolder();
  std::string error;
  // Appended, not joined with +: GCC 12 warns wrongly (-Wrestrict) of the
  // operator+ chain.
  const std::string installed = std::string(folder).append(VORREL_ACCESS_FROM_BIN "/").append(kModuleFileName);
  for (const std::string& path : {folder + kModuleFileName, installed}) {
    // GLib's types cannot be unloaded, so neither can the module.
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!library) {
      error = dlerror();
      continue;
    }
    auto open = reinterpret_cast<OpenModuleFunction>(dlsym(library, kOpenModuleSymbol));
    Module* module = open ? open(&host) : nullptr;
    if (module) return std::unique_ptr<Module>(module);
    error = open ? "the accessibility bus could not be reached" : dlerror();
    break;
  }
  std::fprintf(stderr, "vorrel: accessibility: %s\n", error.c_str());
  return nullptr;
}

}  // namespace win::access
