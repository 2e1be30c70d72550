/*
 * Finds the running program's path by reading the /proc/self/exe link into a local array and
 * copying what fits, terminated, to the caller; a plain string append stands beside it.
 */
#include "platform/api/module_file.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace win {

int GetModuleFileName(HINSTANCE, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // One byte more than any path the caller can take, to see a cut.
  char path[PATH_MAX + 1];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0) {
    buffer[0] = '\0';
    return 0;
  }
  const auto fullLength = static_cast<std::size_t>(length);
  const auto room = static_cast<std::size_t>(size - 1);
  // readlink cuts silently and adds no terminator, so a completely filled array counts as cut too.
  const bool cut = fullLength > room || fullLength == sizeof path;
  const std::size_t copied = std::min(fullLength, room);
  std::memcpy(buffer, path, copied);
  buffer[copied] = '\0';
  // With size 5 and the path /bin/app, "/bin" is stored and 5 returned.
  return cut ? size : static_cast<int>(copied);
}

char* lstrcat(char* destination, const char* source) { return std::strcat(destination, source); }

}  // namespace win
