// Any bytes as a settings file: lookups never fail, a write reads back as
// written, leaves every other line as it was and changes no other key, and
// Windows-1252 text survives the trip through UTF-8.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "platform/profile/profile_document.h"
#include "platform/text/cp1252.h"

namespace {

using win::profile::ProfileDocument;

struct Entry {
  const char* section;
  const char* key;
};
constexpr Entry kEntries[] = {
    {"Players", "Name1"}, {"players", "NUMBER"}, {"Options", "Options"}, {"High Scores", "Score1"}};

void Require(bool condition) {
  if (!condition) std::abort();
}

// The bytes outside one line's text are kept: what the edit took away lies
// within a single line.
void RequireOneLineChanged(std::string_view before, std::string_view after) {
  std::size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) ++prefix;
  std::size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  Require(before.substr(prefix, before.size() - prefix - suffix).find('\n') == std::string_view::npos);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  Require(win::text::ToCp1252(win::text::ToUtf8(bytes)) == bytes);

  const ProfileDocument document(bytes);
  std::optional<std::string> found[std::size(kEntries)];
  for (std::size_t i = 0; i < std::size(kEntries); ++i) {
    found[i] = document.Find(kEntries[i].section, kEntries[i].key);
    Require(!found[i] || found[i]->find('\0') == std::string::npos);
  }

  const std::size_t target = size % std::size(kEntries);
  const std::string value = "Zo\xEB " + std::to_string(size);
  ProfileDocument edited(bytes);
  edited.Set(kEntries[target].section, kEntries[target].key, value);
  Require(edited.Find(kEntries[target].section, kEntries[target].key) == value);
  for (std::size_t i = 0; i < std::size(kEntries); ++i) {
    if (i != target) Require(edited.Find(kEntries[i].section, kEntries[i].key) == found[i]);
  }
  RequireOneLineChanged(bytes, edited.Bytes());
  return 0;
}
