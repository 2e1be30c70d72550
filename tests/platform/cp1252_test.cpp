// The conversions between the program's Windows-1252 text and UTF-8 that
// the settings and help files, typed text, window titles and the clipboard
// go through.
#include <gtest/gtest.h>

#include <string>

#include "platform/text/cp1252.h"

namespace {

using win::text::ToCp1252;
using win::text::ToUtf8;

// Cases marked both ways convert back from Windows-1252 to the same UTF-8.
TEST(Cp1252, LettersAndMalformedUtf8) {
  const struct {
    const char* name;
    std::string utf8;
    std::string cp1252;
    bool bothWays;
  } cases[] = {
      {"ASCII", "Player 1", "Player 1", true},
      {"Latin-1 letter", "Zo\xC3\xAB", "Zo\xEB", true},
      {"euro sign from the 0x80 row", "\xE2\x82\xAC", "\x80", true},
      {"last byte of the 0x80 row", "\xC5\xB8", "\x9F", true},
      {"unassigned bytes keep their C1 code points", "\xC2\x81\xC2\x9D", "\x81\x9D", true},
      {"top byte", "\xC3\xBF", "\xFF", true},
      {"letter outside the code page", "a\xE6\x97\xA5z", "a?z", false},
      {"four-byte letter", "\xF0\x9F\x8E\xB2", "?", false},
      {"overlong form kept as bytes", "\xC0\xAF", "\xC0\xAF", false},
      {"cut sequence kept as bytes", "x\xE2\x82", "x\xE2\x82", false},
      {"surrogate kept as bytes", "\xED\xA0\x80", "\xED\xA0\x80", false},
      {"lone continuation byte", "\x80", "\x80", false},
      {"old code page text", "Zo\xEB", "Zo\xEB", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ToCp1252(c.utf8), c.cp1252);
    if (c.bothWays) {
      EXPECT_EQ(ToUtf8(c.cp1252), c.utf8);
    }
  }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(ToCp1252(ToUtf8(all)), all);
}

}  // namespace
