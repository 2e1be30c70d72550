// Text inside the program is single-byte Windows-1252; the world outside
// (settings files on disk, typed text, window titles) speaks UTF-8. These two
// conversions sit at that edge.
#pragma once

#include <string>
#include <string_view>

namespace win::profile {

// Each byte becomes its code point's UTF-8 form. The five bytes that
// Windows-1252 leaves unassigned keep their C1 code points, so every byte
// string survives a round trip through ToCp1252.
std::string ToUtf8(std::string_view cp1252);

// Well-formed UTF-8 sequences become their Windows-1252 byte, or '?' when the
// code page has none; every byte that is not part of a well-formed sequence
// is taken as a Windows-1252 byte itself, so hand-edited files in the old
// code page read as they were meant.
std::string ToCp1252(std::string_view utf8);

}  // namespace win::profile
