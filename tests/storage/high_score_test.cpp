/*
 * Checks high scores at three levels: the fixed 32-character record, its stored form in letters,
 * and the ranked entries in the settings file. Store builds the letter form without the program's
 * encoder, so the decoder is tested against a second source and can be given damaged values.
 * StoreAt and StoredAt reach the file's raw values without encoding or decoding, which lets the
 * table tests tell an entry that was moved from one that was written anew. The table tests use the
 * fixture's own settings file and so start with an empty table.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/api/profile.h"
#include "storage/high_score_table.h"
#include "storage/settings.h"
#include "storage_fixture.h"

namespace {

using namespace std::string_literals;
using HighScoreTest = StorageTest;

// The stored form written out step by step, with the filler given: letters
// 'E'.. in base 16, reversed, then the check pair.
std::string Store(const std::string& bytes) {
  // For "AB" the running sums are 65 and 131, in base 16 the digits 4 1 and 8 3, so the letters
  // are IFMH. Reversed they are HMFI, and the check pair MH makes HMFIMH.
  std::string letters;
  int sum = 0;
  for (const char b : bytes) {
    // Without the cast, a byte above 127 could count as negative and lead to letters below 'E'.
    sum = (sum + static_cast<unsigned char>(b)) % 256;
    letters += static_cast<char>('E' + sum / 16);
    letters += static_cast<char>('E' + sum % 16);
  }
  std::reverse(letters.begin(), letters.end());
  // Repeats the last running sum, high digit first. The same sum opens the reversed text with its
  // low digit first, so changing either place makes the two disagree.
  letters += static_cast<char>('E' + sum / 16);
  letters += static_cast<char>('E' + sum % 16);
  return letters;
}

// The date is fixed so that the whole text can be compared: months count from 0 and years from
// 1900, which makes this 03/07/05.
HighScoreRecord Record(const char* name, std::int16_t score) {
  std::tm date{};
  date.tm_year = 105;  // 2005
  date.tm_mon = 2;
  date.tm_mday = 7;
  return MakeHighScoreRecord(name, score, date);
}

std::string Text(const HighScoreRecord& record) { return record.text; }

// The score as the record holds it, filled with blanks on the left to four characters: 95 becomes
// two blanks and "95".
std::string ScoreField(int score) {
  char field[16];
  std::snprintf(field, sizeof field, "%4d", score);
  return field;
}

// Returns the value undecoded, so damaged entries can be compared as well.
std::string StoredAt(int rank) {
  char value[StoredHighScoreSize];
  ReadStoredHighScore(rank, value);
  return value;
}

// Puts any text under a rank's key, bypassing the encoder and the ranking. The digit takes the
// place of the X, so rank 2 is written to Score2.
void StoreAt(int rank, const std::string& value) {
  char key[] = "ScoreX";
  SetKeyDigit(key, rank);
  ASSERT_TRUE(win::WritePrivateProfileString(HighScoresSection, key, value.c_str(), settings.settingsPath));
}

// Ranks 1..6 holding 600, 500, ..., 100.
std::vector<std::string> FillTable() {
  // Rank r is at index r - 1 of the result, as text that later comparisons can match exactly.
  std::vector<std::string> stored;
  for (int rank = 1; rank <= HighScoreRanks; ++rank) {
    stored.push_back(EncodeHighScore(Record("Old", static_cast<std::int16_t>(700 - 100 * rank))));
    StoreAt(rank, stored.back());
  }
  return stored;
}

TEST(HighScoreRecord, HasTheFixedFields) {
  const HighScoreRecord record = Record("Al", 95);
  EXPECT_EQ(Text(record), "Al                    9503/07/05");
  EXPECT_EQ(RecordName(record), "Al                  ");
  EXPECT_EQ(RecordScore(record), "  95");
  EXPECT_EQ(RecordDate(record), "03/07/05");
  // The 25 letters are cut to 20, and a score of four digits fills its field, so name, score and
  // date stand with nothing between them. Readers must go by position.
  EXPECT_EQ(Text(Record("ABCDEFGHIJKLMNOPQRSTUVWXY", 1575)), "ABCDEFGHIJKLMNOPQRST157503/07/05");
  std::tm lastCentury{};
  lastCentury.tm_year = 99;
  lastCentury.tm_mon = 11;
  lastCentury.tm_mday = 31;
  EXPECT_EQ(RecordDate(MakeHighScoreRecord("x", 0, lastCentury)), "12/31/99");
}

TEST(HighScoreCode, EncodingRoundTripsWithFreshFiller) {
  std::srand(7);
  const HighScoreRecord record = Record("Zo\xEB \x80\xFF", 1234);
  std::vector<std::string> texts;
  for (int i = 0; i < 200; ++i) {
    const std::string stored = EncodeHighScore(record);
    ASSERT_LE(stored.size(), 253u);
    ASSERT_EQ(stored.size() % 2, 0u);
    // 'E' to 'T' are the sixteen letters that stand for the base 16 digits 0 to 15.
    ASSERT_TRUE(std::all_of(stored.begin(), stored.end(), [](char c) { return c >= 'E' && c <= 'T'; })) << stored;
    ASSERT_EQ(Text(DecodeHighScore(stored)), Text(record));
    texts.push_back(stored);
  }
  // Sorting brings equal texts together, which std::unique needs to find a repeat anywhere among
  // the 200.
  std::sort(texts.begin(), texts.end());
  EXPECT_EQ(std::unique(texts.begin(), texts.end()), texts.end()) << "every write draws new filler";
  // At least one length must differ from the first, so the amount of filler varies and not just
  // its content.
  EXPECT_GT(std::count_if(texts.begin(), texts.end(), [&](const std::string& t) { return t.size() != texts[0].size(); }),
            0);
  // The decoder takes the record from the end, whatever the filler.
  EXPECT_EQ(Text(DecodeHighScore(Store("\x01\x02\x03"s + Text(record)))), Text(record));
  EXPECT_EQ(Text(DecodeHighScore(Store(Text(record)))), Text(record)) << "no filler at all";
  // The most filler that fits: 93 + 32 bytes give 250 letters, and the check pair makes 252. One
  // byte more gives 254, over the limit of 253, and is among the refused values below.
  EXPECT_EQ(Text(DecodeHighScore(Store(std::string(93, '\x7F') + Text(record)))), Text(record));
}

TEST(HighScoreCode, RefusesDamagedAndMalformedValues) {
  const std::string record = Text(Record("Al", 95));
  const std::string good = Store("filler" + record);
  // Takes the text by value, so `good` stays whole for the next case.
  auto withLetter = [](std::string text, std::size_t at, char letter) {
    text[at] = letter;
    return text;
  };
  // Where the cases swap in E or F, the choice depends on the letter already there, so the value
  // really changes and stays within the alphabet. The NUL case replaces one byte and keeps the
  // record at 32, so its length cannot be the reason for refusal. Its literal needs the s suffix,
  // since a plain one would end at the NUL.
  const std::vector<std::pair<const char*, std::string>> refused = {
      {"empty", ""},
      {"check pair changed", withLetter(good, good.size() - 1, good.back() == 'E' ? 'F' : 'E')},
      {"last running sum changed", withLetter(good, 0, good[0] == 'E' ? 'F' : 'E')},
      {"odd length", good.substr(1)},
      {"lower case", [&] {
         std::string lower = good;
         for (char& c : lower) c = static_cast<char>(c - 'A' + 'a');
         return lower;
       }()},
      {"letter outside the alphabet, check intact", withLetter(good, good.size() / 2, 'Z')},
      {"letter below the alphabet, check intact", withLetter(good, good.size() / 2, 'A')},
      {"fewer than 32 record bytes", Store(record.substr(1))},
      {"longer than 253 letters", Store(std::string(94, 'f') + record)},
      {"NUL inside the record", Store("ff" + record.substr(0, 5) + "\0"s + record.substr(6))},
      {"spaces", good.substr(0, 10) + " " + good.substr(11)},
      {"not letters at all", std::string(good.size(), '9')},
  };
  ASSERT_EQ(Text(DecodeHighScore(good)), record);
  for (const auto& [name, stored] : refused) {
    const std::string before = stored;
    EXPECT_TRUE(DecodeHighScore(stored).Empty()) << name;
    EXPECT_EQ(stored, before);
  }
}

TEST_F(HighScoreTest, FirstEntriesFillTheTableInOrder) {
  EXPECT_EQ(InsertHighScore("Ann", 200), 1);
  EXPECT_EQ(InsertHighScore("Ben", 150), 2);
  // Taken before the next insertion. Encoding again would draw new filler, so equal text
  // afterwards shows that the entries were moved as stored.
  const std::string ann = StoredAt(1);
  const std::string ben = StoredAt(2);
  EXPECT_EQ(InsertHighScore("Cy", 300), 1);
  EXPECT_EQ(StoredAt(2), ann) << "moved entries keep their stored text";
  EXPECT_EQ(StoredAt(3), ben);
  EXPECT_EQ(RecordName(ReadHighScore(1)), "Cy                  ");
  EXPECT_EQ(RecordScore(ReadHighScore(1)), " 300");
  EXPECT_TRUE(ReadHighScore(4).Empty());
  EXPECT_EQ(NewHighScoreRank, 0) << "the main window sets the rank to blink";
}

// A new score at each rank, strictly above the old entry and tied with it:
// the entries above stay, the ones from that rank down move down, the old
// sixth drops out.
TEST_F(HighScoreTest, InsertsAtEveryRank) {
  for (int rank = 1; rank <= HighScoreRanks; ++rank) {
    for (const int over : {50, 0}) {
      // Refilled on each pass, because the insertion before it moved entries and dropped the
      // sixth.
      const std::vector<std::string> old = FillTable();
      // At rank 3 the old score is 400: the new one is 450, then 400. In the tie the new entry
      // goes above the old one.
      const auto score = static_cast<std::int16_t>(700 - 100 * rank + over);
      ASSERT_EQ(InsertHighScore("New", score), rank) << score;
      for (int above = 1; above < rank; ++above) EXPECT_EQ(StoredAt(above), old[above - 1]);
      EXPECT_EQ(RecordScore(ReadHighScore(rank)), ScoreField(score));
      EXPECT_EQ(RecordName(ReadHighScore(rank)).substr(0, 4), "New ");
      // The entry now at rank `below` stood one rank higher, and ranks count from 1 but the vector
      // from 0, hence the 2.
      for (int below = rank + 1; below <= HighScoreRanks; ++below) EXPECT_EQ(StoredAt(below), old[below - 2]);
    }
  }
}

TEST_F(HighScoreTest, AScoreBelowAFullTableWritesNothing) {
  FillTable();
  const std::string before = FileText();
  // The lowest entry holds 100. A score of 100 would still get in, as ties go above, so 99 is the
  // highest that is refused.
  EXPECT_EQ(InsertHighScore("Low", 99), 0);
  EXPECT_EQ(FileText(), before);
}

TEST_F(HighScoreTest, DamagedEntriesStayWhereTheyAre) {
  // Rank 2 is damaged, rank 4 empty: the scan passes over both. The new
  // entry lands under key 2 while the old third entry also stands moved
  // to key 4: no gap is closed, so one entry now shows twice.
  const std::string first = EncodeHighScore(Record("First", 500));
  const std::string third = EncodeHighScore(Record("Third", 300));
  StoreAt(1, first);
  StoreAt(2, "GARBAGE");
  StoreAt(3, third);
  EXPECT_EQ(InsertHighScore("New", 400), 2);
  EXPECT_EQ(StoredAt(1), first);
  EXPECT_EQ(RecordName(ReadHighScore(2)).substr(0, 4), "New ");
  EXPECT_EQ(StoredAt(3), third);
  EXPECT_EQ(StoredAt(4), third);

  // A damaged entry at the bottom is neither compared nor moved.
  SetFileText("[High Scores]\nScore6=EEEE\n");
  EXPECT_EQ(InsertHighScore("Any", 0), 1);
  EXPECT_EQ(StoredAt(6), "EEEE");
}

// An entry the file did not take is not placed: no rank, so no High Scores
// dialog opens by itself over a table without it.
TEST_F(HighScoreTest, AnEntryThatWasNotStoredHasNoRank) {
  FillTable();
  const std::string table = FileText();
  std::remove(settings.settingsPath);
  // A score of 999 would take rank 1 in a table that could be written, so the 0 can come only from
  // the failed write.
  ForEachUnwritableFile(table, [] { EXPECT_EQ(InsertHighScore("New", 999), 0); });
}

// Two copies of the game finishing at the same time keep both entries.
TEST_F(HighScoreTest, ConcurrentInsertionsKeepEveryEntry) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    for (const std::int16_t score : {11, 31, 51}) InsertHighScore("child", score);
    // Leaves at once, so the child runs neither the remaining tests nor TearDown, which would
    // delete the folder the parent is still using.
    _exit(0);
  }
  for (const std::int16_t score : {21, 41, 61}) InsertHighScore("parent", score);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (int rank = 1; rank <= HighScoreRanks; ++rank) {
    // The six scores just fill the table and interleave, so the order is 61, 51, 41, 31, 21, 11
    // whichever process writes first. An insertion lost to the other process would leave a gap.
    EXPECT_EQ(RecordScore(ReadHighScore(rank)), ScoreField(71 - 10 * rank)) << rank;
  }
}

}  // namespace
