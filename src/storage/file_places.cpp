/*
 * Picks full paths for the settings file, the journal and the help file, and makes the folders
 * above a file about to be written. Each Locate function gathers the executable's folder and the
 * environment, then leaves the decision to its Choose function, which takes them as parameters.
 * The settings path has to be settled first, because the journal's place depends on it.
 */
#include "storage/file_places.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

constexpr char SettingsFileName[] = "VORREL.INI";
constexpr char HelpFileName[] = "VORREL.HLP";
constexpr char JournalFileName[] = "games.txt";

bool IsAbsolute(const char* folder) { return folder != nullptr && folder[0] == '/'; }

// A path beside an executable whose folder left no room for the name is
// the bare folder, and names no file.
bool NamesFile(const char* path) { return path[0] != '\0' && path[std::strlen(path) - 1] != '/'; }

// The folder part of a path, its separator included; empty without one.
std::string FolderOf(const char* path) {
  // The separator stays on the folder, so a file name can follow directly: "/opt/vl/VORREL.INI"
  // gives "/opt/vl/".
  const char* separator = std::strrchr(path, '/');
  return separator == nullptr ? std::string() : std::string(path, static_cast<std::size_t>(separator - path + 1));
}

// A text that does not fit with its terminator leaves the buffer as it was, so callers set their
// fallback beforehand.
void Store(char (&path)[PathBufferSize], const std::string& chosen) {
  if (chosen.size() < PathBufferSize) std::memcpy(path, chosen.c_str(), chosen.size() + 1);
}

}  // namespace

void ChooseSettingsFile(char (&path)[PathBufferSize], const char* configHome, const char* home) {
  // A file already there wins even in a folder that takes no new files.
  if (NamesFile(path) && (access(path, F_OK) == 0 || access(FolderOf(path).c_str(), W_OK) == 0)) return;
  std::string folder;
  if (IsAbsolute(configHome)) {
    folder = configHome;
  } else if (IsAbsolute(home)) {
    folder = std::string(home) + "/.config";
  } else {
    return;
  }
  Store(path, folder + "/vorrel/" + SettingsFileName);
}

void LocateSettingsFile(char (&path)[PathBufferSize]) {
  PathBesideExecutable(SettingsFileName, path);
  ChooseSettingsFile(path, std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

void ChooseJournalFile(char (&path)[PathBufferSize], const char* settingsPath, const char* settingsBesideExecutable,
                       const char* stateHome, const char* home) {
  // Emptied first, so an exit without a stored path leaves the empty text; settingsPath must
  // therefore not be this same buffer.
  path[0] = '\0';
  if (NamesFile(settingsPath) && std::strcmp(settingsPath, settingsBesideExecutable) == 0) {
    Store(path, FolderOf(settingsPath) + JournalFileName);
  } else if (IsAbsolute(stateHome)) {
    Store(path, std::string(stateHome) + "/vorrel/" + JournalFileName);
  } else if (IsAbsolute(home)) {
    Store(path, std::string(home) + "/.local/state/vorrel/" + JournalFileName);
  }
}

void LocateJournalFile(char (&path)[PathBufferSize], const char* settingsPath) {
  char beside[PathBufferSize];
  PathBesideExecutable(SettingsFileName, beside);
  ChooseJournalFile(path, settingsPath, beside, std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

void ChooseHelpFile(char (&path)[PathBufferSize], const char* dataFolder) {
  if (!NamesFile(path) || access(path, F_OK) == 0) return;
  // The folder is joined and its ".." steps are resolved in the text alone: "/opt/bin/" with
  // "../share/vl" gives "/opt/share/vl/VORREL.HLP".
  const std::filesystem::path installed = FolderOf(path) + dataFolder + "/" + HelpFileName;
  Store(path, installed.lexically_normal().string());
}

void LocateHelpFile(char (&path)[PathBufferSize]) {
  PathBesideExecutable(HelpFileName, path);
  ChooseHelpFile(path, VORREL_DATA_FROM_BIN);
}

void MakeSettingsFolder(const char* path) {
  const std::string folder = FolderOf(path);
  // The folder text ends in '/', so the search below reaches the last folder too: "/a/b/" tries
  // "/a", then "/a/b". Starting at 1 skips the root.
  if (folder.empty() || access(folder.c_str(), F_OK) == 0) return;
  // Each missing folder from the top down; the ones that exist refuse.
  for (std::size_t end = folder.find('/', 1); end != std::string::npos; end = folder.find('/', end + 1)) {
    mkdir(folder.substr(0, end).c_str(), 0700);
  }
}
