// A high-score entry: the 32-character record, and the stored form of
// upper-case letters it takes in the settings file. The stored form hides
// the record behind random filler and carries a check pair.
#pragma once

#include <string>
#include <string_view>

// Name (20 characters), score (4), date MM/DD/YY (8).
constexpr int HighScoreRecordLength = 32;

struct HighScoreRecord {
  char text[HighScoreRecordLength + 1] = {};  // the record and its terminator; empty: no entry
  bool Empty() const { return text[0] == '\0'; }
};

// Stored values are read into this many bytes, terminator included, so no
// stored value is longer than StoredHighScoreSize - 1 letters.
constexpr int StoredHighScoreSize = 254;

// A fresh stored text of the record, with a random filler count and random
// filler bytes from rand(): encoding the same record twice usually gives
// texts of different lengths.
std::string EncodeHighScore(const HighScoreRecord& record);

// The record a stored text holds, or the empty record when its check pair
// does not match or it does not have the form EncodeHighScore writes: an
// even number of letters of the code's alphabet, at least the record's pairs
// ahead of the check pair, no more than StoredHighScoreSize - 1 letters, and
// a record without NUL bytes.
HighScoreRecord DecodeHighScore(std::string_view stored);
