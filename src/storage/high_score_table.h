// The table of the six best scores, kept only in the settings file under
// "Score1" (the best) to "Score6" of section "High Scores".
#pragma once

#include <cstdint>
#include <ctime>
#include <string_view>

#include "storage/high_score_code.h"

constexpr int HighScoreRanks = 6;

// The rank (1..6) of the entry placed most recently and not yet shown in
// the High Scores dialog, or 0.
extern std::int16_t NewHighScoreRank;

// The record of a new entry: "%-20.20s%4d%02d/%02d/%02d" from the name, the
// score and the date's month, day and year (its last two digits).
// The score fits in four characters.
HighScoreRecord MakeHighScoreRecord(const char* name, std::int16_t score, const std::tm& date);

// The record's fields: the name with its trailing spaces, the score with
// its leading spaces, the date.
std::string_view RecordName(const HighScoreRecord& record);
std::string_view RecordScore(const HighScoreRecord& record);
std::string_view RecordDate(const HighScoreRecord& record);

// The stored text of rank 1..6 into `value`; empty when there is none.
void ReadStoredHighScore(int rank, char (&value)[StoredHighScoreSize]);

// The entry at rank 1..6, or the empty record when the rank holds none.
HighScoreRecord ReadHighScore(int rank);

// Offers a score to the table with today's date. Entries whose score is not
// higher move down one rank, their stored text unchanged, and the one at
// rank 6 drops out; missing and damaged entries stay where they are. Runs
// under the settings file's lock. Returns the new entry's rank, or 0 when
// the score does not enter (then nothing is written) or a write fails (the
// entry was not stored; the writes before it may have moved entries down).
std::int16_t InsertHighScore(const char* name, std::int16_t score);
