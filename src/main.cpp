// The program on the real screen: the SDL2 backend under the windowing
// layer, then the game's own start-up. The command line is read here only:
// --help and --version answer without any display, anything else is
// refused before a window opens. Of the environment the program reads
// where an installed game keeps its files (storage/file_places.h) and
// which display to use (the backend). Its windows' class is its
// application id, the name of its desktop entry and icon.
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/backend/sdl2/sdl2_backend.h"
#include "platform/api/layer.h"
#include "platform/api/win_styles.h"
#include "res/version.h"
#include "ui/start_up.h"

namespace {

// One module, so one instance; any non-null value names it.
const win::HINSTANCE ProgramInstance(1);

constexpr const char* Usage =
    "usage: vorrel [--help | --version]\n"
    "\n"
    "A dice game for one or two players. Without an option it opens its window.\n"
    "\n"
    "  --help     show this text and exit\n"
    "  --version  show the version and exit\n"
    "\n"
    "Keys: Tab and the arrows move between the dice and the rows, Space marks a\n"
    "die or chooses a row, 1 to 5 mark a die, Enter rolls or scores, H gives a\n"
    "hint, S tells a screen reader where the game stands, F2 starts a new game,\n"
    "F1 opens help, Escape minimizes, Alt or F10 opens the menu.\n"
    "More in the manual page vorrel(6) and in the game's help (F1).\n";

// What the command line asks for: nothing (play), or an answer and the
// exit status it ends with.
struct CommandLineAnswer {
  bool answered = false;
  int status = 0;
};

bool Is(const char* argument, const char* option) { return std::strcmp(argument, option) == 0; }

// An answer that could not be written (a full disk, a closed pipe) is a
// failure, as for any command-line tool.
CommandLineAnswer Written() { return {true, std::fflush(stdout) == 0 ? 0 : 1}; }

CommandLineAnswer AnswerCommandLine(int argc, char** argv) {
  if (argc < 2) return {};
  const bool known = Is(argv[1], "--help") || Is(argv[1], "--version");
  if (argc == 2 && Is(argv[1], "--help")) {
    std::fputs(Usage, stdout);
    return Written();
  }
  if (argc == 2 && Is(argv[1], "--version")) {
    std::printf("vorrel %s\n", VersionNumber);
    return Written();
  }
  std::fprintf(stderr, "vorrel: unrecognized argument '%s'\n%s", known ? argv[2] : argv[1], Usage);
  return {true, 2};
}

}  // namespace

int main(int argc, char** argv) {
  if (const CommandLineAnswer answer = AnswerCommandLine(argc, argv); answer.answered) return answer.status;
  std::string error;
  auto backend = win::Sdl2Backend::Open(&error, 0, VORREL_APP_ID);
  if (!backend) {
    std::fprintf(stderr, "vorrel: %s\n", error.c_str());
    return 1;
  }
  win::InitLayer(std::move(backend));
  win::WatchAccessibility();
  const int exitCode = WinMain(ProgramInstance, win::HINSTANCE(), nullptr, win::SW_SHOWNORMAL);
  win::ShutdownLayer();
  return exitCode;
}
