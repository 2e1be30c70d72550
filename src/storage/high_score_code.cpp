#include "storage/high_score_code.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>

namespace {

// Each 8-bit running sum s is written as two letters: s / Base and
// s % Base places after FirstLetter. With Base 16 both lie in 'E'..'T'.
constexpr int Base = 16;
constexpr char FirstLetter = 'E';
constexpr char LastLetter = FirstLetter + Base - 1;
static_assert(255 / Base <= Base - 1 && LastLetter <= 'Z');

// The filler count is drawn from this range; 2 * (MaxFiller + 32) + 2 letters
// must stay within the 253 that readers take.
constexpr int MinFiller = 4;
constexpr int MaxFiller = 40;
constexpr int MaxStoredLength = StoredHighScoreSize - 1;
static_assert(2 * (MaxFiller + HighScoreRecordLength) + 2 <= MaxStoredLength);

void AppendPair(std::string& text, int sum) {
  text += static_cast<char>(FirstLetter + sum / Base);
  text += static_cast<char>(FirstLetter + sum % Base);
}

int PairValue(char quotient, char remainder) {
  return ((quotient - FirstLetter) * Base + (remainder - FirstLetter)) % 256;
}

bool IsCodeLetter(char c) { return c >= FirstLetter && c <= LastLetter; }

}  // namespace

std::string EncodeHighScore(const HighScoreRecord& record) {
  assert(std::strlen(record.text) == HighScoreRecordLength);
  const int filler = MinFiller + std::rand() % (MaxFiller - MinFiller + 1);
  std::string text;
  text.reserve(2 * (filler + HighScoreRecordLength) + 2);
  int sum = 0;
  auto add = [&](unsigned char byte) {
    sum = (sum + byte) % 256;
    AppendPair(text, sum);
  };
  for (int i = 0; i < filler; ++i) add(static_cast<unsigned char>(std::rand() & 0xFF));
  for (int i = 0; i < HighScoreRecordLength; ++i) add(static_cast<unsigned char>(record.text[i]));
  // Reversed, the last running sum comes first and every pair stands with
  // its remainder letter ahead of its quotient letter.
  std::reverse(text.begin(), text.end());
  AppendPair(text, sum);
  return text;
}

HighScoreRecord DecodeHighScore(std::string_view stored) {
  const std::size_t length = stored.size();
  const std::size_t pairs = length / 2;  // the check pair included
  const bool wellFormed = length % 2 == 0 && length <= MaxStoredLength &&
                          pairs >= HighScoreRecordLength + 1 && std::all_of(stored.begin(), stored.end(), IsCodeLetter);
  if (!wellFormed) return {};

  const int check = PairValue(stored[length - 2], stored[length - 1]);
  HighScoreRecord record;
  char* out = record.text;
  int previous = 0;
  // Pair j, counted in the order written, stands reversed ahead of the
  // check pair: its quotient letter at length - 1 - 2j.
  for (std::size_t j = 1; j < pairs; ++j) {
    const int value = PairValue(stored[length - 1 - 2 * j], stored[length - 2 - 2 * j]);
    if (j >= pairs - HighScoreRecordLength) *out++ = static_cast<char>((value - previous + 256) % 256);
    previous = value;
  }
  const bool holdsNul = std::memchr(record.text, '\0', HighScoreRecordLength) != nullptr;
  if (previous != check || holdsNul) return {};
  return record;
}
