// The file side of the profile calls: reading a whole file, and replacing
// a locked one atomically where its directory allows.
#pragma once

#include <string>
#include <string_view>

namespace win::profile {

enum class ReadStatus { Read, Missing, Failed };

struct FileContents {
  ReadStatus status = ReadStatus::Missing;
  std::string bytes;
};

// Reads a regular file whole. Anything that is not one (a directory, a
// device, a pipe) counts as Failed, as does a read error.
FileContents ReadProfileFile(const char* path);

// Writes `bytes` to a temporary file beside `target`, flushes it, gives it
// the target's mode and renames it over the target, moving the lock that
// ProfileLock holds on the target onto the new file. Fails, removing the
// temporary file, when the target is read-only or any step fails. Where no
// temporary file can be made (a directory the player may not write), the
// target itself is rewritten whole and flushed.
bool ReplaceLockedFile(const std::string& target, std::string_view bytes);

}  // namespace win::profile
