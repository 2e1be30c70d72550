// The program's text is single-byte Windows-1252; glyph lookup needs the
// Unicode code point of each byte.
#pragma once

namespace win::text {

// The bytes 0x80..0x9F map as Windows-1252 assigns them; the five bytes it
// leaves unassigned keep their C1 code points, as do all other bytes.
char32_t CodePointFromCp1252(unsigned char byte);

}  // namespace win::text
