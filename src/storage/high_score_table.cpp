#include "storage/high_score_table.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/api/profile.h"
#include "storage/file_places.h"
#include "storage/settings.h"

std::int16_t NewHighScoreRank = 0;

namespace {

constexpr std::size_t NameLength = 20;
constexpr std::size_t ScoreLength = 4;
constexpr std::size_t DateLength = 8;

bool WriteStoredHighScore(int rank, const char* value) {
  char key[] = "ScoreX";
  SetKeyDigit(key, rank);
  return win::WritePrivateProfileString(HighScoresSection, key, value, settings.settingsPath) != win::FALSE;
}

}  // namespace

HighScoreRecord MakeHighScoreRecord(const char* name, std::int16_t score, const std::tm& date) {
  assert(score >= -999 && score <= 9999);
  const int year = ((date.tm_year + 1900) % 100 + 100) % 100;
  // Room for any int the fields could hold; the record keeps its 32.
  char text[64];
  std::snprintf(text, sizeof text, "%-20.20s%4d%02d/%02d/%02d", name, score, date.tm_mon + 1, date.tm_mday, year);
  HighScoreRecord record;
  std::memcpy(record.text, text, HighScoreRecordLength);
  return record;
}

std::string_view RecordName(const HighScoreRecord& record) {
  return std::string_view(record.text).substr(0, NameLength);
}

std::string_view RecordScore(const HighScoreRecord& record) {
  return std::string_view(record.text).substr(NameLength, ScoreLength);
}

std::string_view RecordDate(const HighScoreRecord& record) {
  return std::string_view(record.text).substr(NameLength + ScoreLength, DateLength);
}

void ReadStoredHighScore(int rank, char (&value)[StoredHighScoreSize]) {
  char key[] = "ScoreX";
  SetKeyDigit(key, rank);
  win::GetPrivateProfileString(HighScoresSection, key, "", value, StoredHighScoreSize, settings.settingsPath);
}

HighScoreRecord ReadHighScore(int rank) {
  char value[StoredHighScoreSize];
  ReadStoredHighScore(rank, value);
  return DecodeHighScore(value);
}

std::int16_t InsertHighScore(const char* name, std::int16_t score) {
  // Another copy of the game must not move entries between our reads and
  // our writes. The lock makes the file, so its folder must exist.
  MakeSettingsFolder(settings.settingsPath);
  const win::ProfileLock lock(settings.settingsPath);
  int rank = HighScoreRanks;
  for (; rank > 0; --rank) {
    char value[StoredHighScoreSize];
    ReadStoredHighScore(rank, value);
    const HighScoreRecord record = DecodeHighScore(value);
    if (record.Empty()) continue;
    if (std::atoi(std::string(RecordScore(record)).c_str()) > score) break;
    // A file that takes no write takes none of the rest either: stop
    // before the table is shifted any further.
    if (rank < HighScoreRanks && !WriteStoredHighScore(rank + 1, value)) return 0;
  }
  if (rank == HighScoreRanks) return 0;

  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  const HighScoreRecord record = MakeHighScoreRecord(name, score, local ? *local : std::tm{});
  if (!WriteStoredHighScore(rank + 1, EncodeHighScore(record).c_str())) return 0;
  return static_cast<std::int16_t>(rank + 1);
}
