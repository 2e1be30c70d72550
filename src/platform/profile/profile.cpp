/*
 * Reads and writes single settings in INI files through C-style calls. Every call reads the whole
 * file afresh and nothing is cached, so a change on disk shows at the next call. Reading falls
 * back to the caller's default, while writing goes through a lock, a read, a change in memory and
 * a replacement of the file.
 */
#include "platform/api/profile.h"

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/profile/profile_document.h"
#include "platform/profile/profile_file.h"

namespace win {
namespace {

std::optional<std::string> Lookup(const char* section, const char* key, const char* path) {
  if (!section || !key || !path) return std::nullopt;
  profile::FileContents file = profile::ReadProfileFile(path);
  if (file.status != profile::ReadStatus::Read) return std::nullopt;
  return profile::ProfileDocument(std::move(file.bytes)).Find(section, key);
}

}  // namespace

int GetPrivateProfileString(const char* section, const char* key, const char* defaultText, char* buffer,
                            int size, const char* path) {
  if (!buffer || size <= 0) return 0;
  const std::optional<std::string> value = Lookup(section, key, path);
  const std::string_view text = value ? std::string_view(*value) : std::string_view(defaultText ? defaultText : "");
  // One byte is kept for the terminating NUL: with size 5, "abcdef" is copied as "abcd" and 4 is
  // returned.
  const std::size_t count = std::min(text.size(), static_cast<std::size_t>(size - 1));
  std::memcpy(buffer, text.data(), count);
  buffer[count] = '\0';
  return static_cast<int>(count);
}

UINT GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* path) {
  const std::optional<std::string> value = Lookup(section, key, path);
  // The default is for a missing key or an unreadable file only. A value that starts with no digit
  // gives 0, and "12ab" gives 12.
  if (!value) return static_cast<UINT>(defaultValue);
  // Wraps around like the original's digit loop; callers range-check.
  UINT number = 0;
  for (const char c : *value) {
    if (c < '0' || c > '9') break;
    number = number * 10 + static_cast<UINT>(c - '0');
  }
  return number;
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* path) {
  if (!section || !key || !value || !path || !profile::AcceptsEntry(section, key, value)) return FALSE;
  const ProfileLock lock(path);
  if (!lock.Held()) return FALSE;
  // Read under the lock, so that a change made by another holder of the lock before this one is
  // kept.
  profile::FileContents file = profile::ReadProfileFile(lock.Target().c_str());
  // Going on after a failed read would replace the file with one holding little more than the new
  // entry.
  if (file.status == profile::ReadStatus::Failed) return FALSE;
  profile::ProfileDocument document(std::move(file.bytes));
  document.Set(section, key, value);
  return profile::ReplaceLockedFile(lock.Target(), document.Bytes()) ? TRUE : FALSE;
}

}  // namespace win
