// The keyword list of the search panel: every topic's keywords and title,
// sorted without regard to case, and the part of it that holds a typed text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/help/help_document.h"

namespace win::help {

struct KeywordEntry {
  std::string keyword;
  int topic = 0;
};

std::vector<KeywordEntry> KeywordIndex(const HelpDocument& doc);

// Indexes of the entries whose keyword contains `typed` (without regard to
// case); the entries that start with it come first. Empty text keeps all.
std::vector<int> FilterKeywords(const std::vector<KeywordEntry>& index, std::string_view typed);

}  // namespace win::help
