/*
 * Keeps a process-wide table of resources under their kind and upper-cased name, and builds images
 * from rows of text. Registration and lookup make their key the same way, so the case of a name
 * does not matter. The table stores bare pointers and owns nothing: registered data must outlive
 * its use.
 */
#include "platform/api/resources.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>
#include <map>
#include <string>
#include <utility>

namespace win {

namespace {

using Key = std::pair<ResourceKind, std::string>;

std::map<Key, const void*>& Registry() {
  // Built on first use, so a static initialiser in another source file can already register.
  static std::map<Key, const void*> registry;
  return registry;
}

Key KeyOf(ResourceKind kind, std::string_view name) { return Key{kind, CanonicalResourceName(name)}; }

struct Ink {
  char symbol;
  std::uint32_t argb;
};

constexpr std::array<Ink, 3> kInks{{
    {'.', 0x00000000},
    {'#', 0xFF000000},
    {'o', 0xFFFFFFFF},
}};

std::uint32_t InkOf(char symbol) {
  for (const Ink& ink : kInks) {
    if (ink.symbol == symbol) return ink.argb;
  }
  // With NDEBUG an unknown symbol comes out like '.'.
  assert(false && "unknown symbol in an image's rows");
  return 0;
}

}  // namespace

std::string CanonicalResourceName(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

void RegisterResource(ResourceKind kind, std::string_view name, const void* data) {
  // A later registration under the same key replaces the earlier pointer.
  Registry()[KeyOf(kind, name)] = data;
}

const void* FindRegisteredResource(ResourceKind kind, std::string_view name) {
  auto it = Registry().find(KeyOf(kind, name));
  return it == Registry().end() ? nullptr : it->second;
}

Image ImageFromRows(std::initializer_list<std::string_view> rows, POINT hotSpot) {
  Image image;
  image.height = static_cast<int>(rows.size());
  // The longest row sets the width; "#o" above "#" gives 2 by 2 pixels, the last one left 0.
  for (std::string_view row : rows) image.width = std::max(image.width, static_cast<int>(row.size()));
  image.argb.assign(static_cast<std::size_t>(image.width) * image.height, 0);
  int y = 0;
  for (std::string_view row : rows) {
    for (std::size_t x = 0; x < row.size(); ++x) {
      image.argb[static_cast<std::size_t>(y) * image.width + x] = InkOf(row[x]);
    }
    ++y;
  }
  image.hotSpot = hotSpot;
  return image;
}

}  // namespace win
