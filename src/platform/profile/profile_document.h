// The text of a private profile (INI) file: section heads in brackets,
// key=value lines, and anything else (comments, blank lines, stray text),
// which is kept as it is. Lookups follow the original platform: sections and
// keys match without regard to letter case, names and values are trimmed,
// and the first matching key wins. Names and values passed in and out are
// Windows-1252; the file's bytes are UTF-8 (or, where they are not valid
// UTF-8, Windows-1252).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace win::profile {

class ProfileDocument {
 public:
  explicit ProfileDocument(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& Bytes() const { return bytes_; }

  // The trimmed value of the first `key` in a section named `section`,
  // cut at a NUL byte, or nothing when no such key exists.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

  // Replaces the first matching key's line, or adds the key at the end of
  // the first section of that name, or adds the section at the end of the
  // file. Every other line keeps its bytes; a new line takes the file's
  // line ending (LF in a file that has none yet).
  // Requires AcceptsEntry(section, key, value).
  void Set(std::string_view section, std::string_view key, std::string_view value);

 private:
  std::string bytes_;
};

// Whether a section, key and value can be written so that they read back
// as written and change no other line: no line break anywhere, a non-empty
// key without '=' that does not look like a comment or a section head, and
// a non-empty section name without ']'.
bool AcceptsEntry(std::string_view section, std::string_view key, std::string_view value);

}  // namespace win::profile
