#include "storage/executable_path.h"

#include <cstring>
#include <string_view>

#include "platform/api/module_file.h"

namespace {
// Room an 8.3 file name takes after the separator, with its terminator.
constexpr std::size_t ShortNameRoom = 13;
}  // namespace

void PlaceBesideModule(char (&path)[PathBufferSize], int moduleLength, const char* fileName) {
  // A cut path would name an ancestor directory: better none at all.
  if (moduleLength <= 0 || static_cast<std::size_t>(moduleLength) >= PathBufferSize) {
    path[0] = '\0';
    return;
  }
  const std::size_t separator = std::string_view(path, static_cast<std::size_t>(moduleLength)).rfind('/');
  const std::size_t directoryLength = separator == std::string_view::npos ? 0 : separator + 1;
  path[directoryLength] = '\0';
  const bool fits = directoryLength + ShortNameRoom <= PathBufferSize &&
                    directoryLength + std::strlen(fileName) < PathBufferSize;
  if (fits) win::lstrcat(path, fileName);
}

void PathBesideExecutable(const char* fileName, char (&path)[PathBufferSize]) {
  const int length = win::GetModuleFileName(nullptr, path, static_cast<int>(PathBufferSize));
  PlaceBesideModule(path, length, fileName);
}
