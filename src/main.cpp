// The program on the real screen: the SDL2 backend under the windowing
// layer, then the game's own start-up. The program reads no command line;
// of the environment only XDG_CONFIG_HOME and HOME, which place an
// installed game's settings (storage/file_places.h). Its windows' class is
// its application id, the name of its desktop entry and icon.
#include <cstdio>
#include <string>

#include "platform/backend/sdl2/sdl2_backend.h"
#include "platform/api/layer.h"
#include "platform/api/win_styles.h"
#include "ui/start_up.h"

namespace {

// One module, so one instance; any non-null value names it.
const win::HINSTANCE ProgramInstance(1);

}  // namespace

int main() {
  std::string error;
  auto backend = win::Sdl2Backend::Open(&error, 0, VORREL_APP_ID);
  if (!backend) {
    std::fprintf(stderr, "vorrel: %s\n", error.c_str());
    return 1;
  }
  win::InitLayer(std::move(backend));
  const int exitCode = WinMain(ProgramInstance, win::HINSTANCE(), nullptr, win::SW_SHOWNORMAL);
  win::ShutdownLayer();
  return exitCode;
}
