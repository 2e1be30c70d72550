// Text inside the program is single-byte Windows-1252, so names and records
// keep their exact lengths; the world outside (settings and help files,
// typed text, window titles, the clipboard) speaks UTF-8, and glyph lookup
// needs code points. These conversions sit at that edge.
#pragma once

#include <string>
#include <string_view>

namespace win::text {

// The bytes 0x80..0x9F map as Windows-1252 assigns them; the five bytes it
// leaves unassigned keep their C1 code points, as do all other bytes.
char32_t CodePointFromCp1252(unsigned char byte);

// Each byte becomes its code point's UTF-8 form, so every byte string
// survives a round trip through ToCp1252.
std::string ToUtf8(std::string_view cp1252);

// Well-formed UTF-8 sequences become their Windows-1252 byte, or '?' when the
// code page has none; every byte that is not part of a well-formed sequence
// is taken as a Windows-1252 byte itself, so hand-edited files in the old
// code page read as they were meant.
std::string ToCp1252(std::string_view utf8);

}  // namespace win::text
