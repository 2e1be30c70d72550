// Private profile (INI) files: the calls the program stores its settings
// with, keeping the original platform's semantics. Names and values are
// Windows-1252 text; paths are file-system bytes, passed on unchanged.
#pragma once

#include <string>

#include "platform/api/win_types.h"

namespace win {

// Copies the trimmed value of `key` in `section` into `buffer`, cut to fit
// with its terminator, or `defaultText` (nullptr: empty) when the file, the
// section or the key is missing. Sections and keys match regardless of
// letter case. Returns the number of characters copied, terminator excluded.
int GetPrivateProfileString(const char* section, const char* key, const char* defaultText, char* buffer,
                            int size, const char* path);

// The value's leading decimal digits as a number: 0 for a value that does
// not begin with a digit (a negative one included), `defaultValue` only when
// the file, the section or the key is missing.
UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path);

// Creates the file, the section and the key as needed and sets the value;
// every other line of the file keeps its bytes and the file keeps its line
// endings. The file is replaced atomically under the file's lock, keeps its
// mode, and is written through a symbolic link to its target; in a
// directory that takes no new file it is rewritten in place instead. Refuses
// (FALSE, nothing written) a section, key or value with a line break, a
// read-only file, and any write that fails; the old file then stays whole.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* path);

// Holds the advisory lock of a profile file for as long as it lives, so that
// a read-modify-write sequence of several calls is not interleaved with
// another process's writes. Writes take it themselves; one process may nest
// it, naming the file by the same path. Locking creates a missing file,
// empty, and removes the temporary files that writes killed part way left
// beside it. Held() is false when the file cannot be opened or created;
// writes then fail.
class ProfileLock {
 public:
  explicit ProfileLock(const char* path);
  ~ProfileLock();
  ProfileLock(const ProfileLock&) = delete;
  ProfileLock& operator=(const ProfileLock&) = delete;

  bool Held() const { return !target_.empty(); }
  // The locked file: the path with symbolic links followed.
  const std::string& Target() const { return target_; }

 private:
  std::string target_;
};

// Removes, under the file's lock, the temporary files that writes killed
// part way left beside an existing profile file; a missing file stays
// missing. For start-up, before any write has taken the lock.
void RemoveProfileLeftovers(const char* path);

}  // namespace win
