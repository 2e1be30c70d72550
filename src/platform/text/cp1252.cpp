/*
 * Converts text between Windows-1252 and UTF-8 by way of code points. Going out, each byte is
 * looked up and then encoded; coming in, a decoder takes one sequence at a time off the front and
 * a reverse lookup finds its byte. One table serves both directions, so they agree on 0x80 to
 * 0x9F.
 */
#include "platform/text/cp1252.h"

#include <array>

namespace win::text {
namespace {

constexpr std::array<char32_t, 32> kBytes80To9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Unicode has no character for the five bytes Windows-1252 leaves
// unassigned; they map to themselves, so every code point is found here.
char ByteOf(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  // The index is the byte's distance from 0x80, so U+201C at index 19 gives 0x93.
  for (std::size_t i = 0; i < kBytes80To9F.size(); ++i) {
    if (kBytes80To9F[i] == cp) return static_cast<char>(0x80 + i);
  }
  return '?';
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Three bytes are enough because the table's largest value is 0x2122; U+20AC becomes E2 82 AC.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Length of the well-formed UTF-8 sequence at the start of `bytes` and its
// code point, or length 0 when the first byte does not begin one.
struct Sequence {
  std::size_t length = 0;
  char32_t codePoint = 0;
};

// Needs at least one byte, since the lead is read before the size is checked.
Sequence DecodeSequence(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  std::size_t length;
  char32_t cp;
  char32_t smallest;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, cp = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, cp = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, cp = lead & 0x07, smallest = 0x10000;
  } else {
    return {};
  }
  if (bytes.size() < length) return {};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(bytes[i]);
    if ((next & 0xC0) != 0x80) return {};
    cp = (cp << 6) | (next & 0x3F);
  }
  const bool surrogate = cp >= 0xD800 && cp <= 0xDFFF;
  // An overlong form passes the bit checks above: E0 80 80 decodes to 0, below the 0x800 a
  // three-byte form must reach.
  if (cp < smallest || cp > 0x10FFFF || surrogate) return {};
  return {length, cp};
}

}  // namespace

char32_t CodePointFromCp1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kBytes80To9F[byte - 0x80];
  return byte;
}

std::string ToUtf8(std::string_view cp1252) {
  std::string out;
  out.reserve(cp1252.size());
  for (char c : cp1252) AppendUtf8(out, CodePointFromCp1252(static_cast<unsigned char>(c)));
  return out;
}

std::string ToCp1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const Sequence seq = DecodeSequence(utf8);
    if (seq.length == 0) {
      // Dropping only one byte lets decoding resume at the next, so E9 followed by plain letters
      // costs none of them.
      out += utf8[0];
      utf8.remove_prefix(1);
    } else {
      out += ByteOf(seq.codePoint);
      utf8.remove_prefix(seq.length);
    }
  }
  return out;
}

}  // namespace win::text
