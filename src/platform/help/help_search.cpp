/*
 * Builds a document's sorted keyword index and narrows it to what was typed. FilterKeywords
 * returns positions in the index rather than copies, so its result holds only for the index it was
 * given. Both steps compare through Lower, while the entries keep their own spelling.
 */
#include "platform/help/help_search.h"

#include <algorithm>
#include <cctype>

namespace win::help {

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::vector<KeywordEntry> KeywordIndex(const HelpDocument& doc) {
  std::vector<KeywordEntry> index;
  for (std::size_t t = 0; t < doc.topics.size(); ++t) {
    const Topic& topic = doc.topics[t];
    index.push_back(KeywordEntry{topic.title, static_cast<int>(t)});
    for (const std::string& k : topic.keywords) index.push_back(KeywordEntry{k, static_cast<int>(t)});
  }
  // Equal keywords stay in topic order, which puts repeats within one topic side by side; the
  // std::unique below removes neighbours only.
  std::stable_sort(index.begin(), index.end(), [](const KeywordEntry& a, const KeywordEntry& b) {
    return Lower(a.keyword) < Lower(b.keyword);
  });
  // The same keyword for the same topic once only.
  index.erase(std::unique(index.begin(), index.end(),
                          [](const KeywordEntry& a, const KeywordEntry& b) {
                            return a.topic == b.topic && Lower(a.keyword) == Lower(b.keyword);
                          }),
              index.end());
  return index;
}

std::vector<int> FilterKeywords(const std::vector<KeywordEntry>& index, std::string_view typed) {
  std::string needle = Lower(typed);
  std::vector<int> starting, containing;
  for (std::size_t i = 0; i < index.size(); ++i) {
    // An empty needle is found at 0 in every keyword, so all entries land in starting.
    std::size_t at = Lower(index[i].keyword).find(needle);
    if (at == 0) {
      starting.push_back(static_cast<int>(i));
    } else if (at != std::string::npos) {
      containing.push_back(static_cast<int>(i));
    }
  }
  // Typing "b" over "About", "Back" gives 1, 0; within each group the sorted order stays.
  starting.insert(starting.end(), containing.begin(), containing.end());
  return starting;
}

}  // namespace win::help
