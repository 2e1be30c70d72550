// Any text as a stored high score: decoding never fails, and whatever it
// accepts is a whole record that survives a fresh encoding. The first 32
// bytes, taken as a record, survive encoding too.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "storage/high_score_code.h"

namespace {

void Require(bool condition) {
  if (!condition) std::abort();
}

void RequireRoundTrip(const HighScoreRecord& record) {
  const std::string stored = EncodeHighScore(record);
  Require(stored.size() < StoredHighScoreSize);
  Require(std::strcmp(DecodeHighScore(stored).text, record.text) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view stored(reinterpret_cast<const char*>(data), size);
  const HighScoreRecord decoded = DecodeHighScore(stored);
  if (!decoded.Empty()) {
    Require(std::strlen(decoded.text) == HighScoreRecordLength);
    Require(stored.size() % 2 == 0 && stored.size() < StoredHighScoreSize);
    RequireRoundTrip(decoded);
  }

  if (size >= HighScoreRecordLength) {
    HighScoreRecord record;
    std::memcpy(record.text, data, HighScoreRecordLength);
    std::replace(record.text, record.text + HighScoreRecordLength, '\0', ' ');
    RequireRoundTrip(record);
  }
  return 0;
}
