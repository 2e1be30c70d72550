// A node's text as characters, and where its characters, words,
// sentences and lines begin and end, in ATK's two ways of asking.
#pragma once

#include "platform/access/atk/atk_headers.h"

#include <string>
#include <string_view>

namespace win::access::atk {

std::u32string Characters(const std::string& utf8);
std::string Utf8(std::u32string_view characters);

struct TextSpan {
  int start = 0;
  int end = 0;
};
// A span of the given boundary kind around the offset (atk_text_get_text_at_offset).
TextSpan SpanAt(std::u32string_view text, int offset, AtkTextBoundary boundary);
// The unit of the given granularity that holds the offset (atk_text_get_string_at_offset).
TextSpan UnitAt(std::u32string_view text, int offset, AtkTextGranularity granularity);

}  // namespace win::access::atk
