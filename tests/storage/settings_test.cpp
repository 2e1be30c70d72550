/*
 * Checks that players, colours, options and the computer's strength survive the way from memory to
 * the settings file and back, and what loading makes of missing, wrong or damaged values. The
 * values live in the globals gameState and settings. Restart resets both, apart from the file's
 * path, and loads again, so what a test sees afterwards comes from the file or the defaults and
 * not from earlier steps. SaveAll and ExpectLoadedAfterRestart form the round trip; other tests
 * write the file's text by hand to reach states the program would not store.
 */
#include "storage/settings.h"

#include <unistd.h>

#include <cstring>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "storage_fixture.h"

namespace {

using namespace std::string_literals;
using SettingsTest = StorageTest;

// Starts the program afresh, keeping only where the file is.
void Restart() {
  // Copied out first, because the path is part of the settings that are about to be reset. It must
  // be back in place before LoadSettings, which reads the file it names.
  const std::string path = settings.settingsPath;
  gameState = GameState{};
  settings = Settings{};
  std::strcpy(settings.settingsPath, path.c_str());
  LoadSettings();
}

// Everything the program stores, as it stands in memory.
struct Stored {
  std::int16_t numPlayers;
  // Borrowed text in Windows-1252, as the game holds it in memory. SaveAll copies it without a
  // length check, so it must fit the game's name buffers.
  const char* names[MaxPlayers];
  ColorRoles colorRole;
  std::uint16_t options;
};

// Changes memory first and then stores it in three separate writes. Computer strength is not part
// of this and keeps whatever value it has.
void SaveAll(const Stored& stored) {
  gameState.numPlayers = stored.numPlayers;
  for (int player = 0; player < MaxPlayers; ++player) std::strcpy(gameState.names[player], stored.names[player]);
  settings.colorRole = stored.colorRole;
  settings.options = stored.options;
  SavePlayers();
  SaveColors();
  SaveOptions();
}

// Reads through Restart, so values still in memory from SaveAll cannot pass for loaded ones. The
// context names the case when a check fails inside a loop.
void ExpectLoadedAfterRestart(const Stored& stored, const char* context) {
  Restart();
  EXPECT_EQ(gameState.numPlayers, stored.numPlayers) << context;
  EXPECT_STREQ(gameState.names[0], stored.names[0]) << context;
  EXPECT_STREQ(gameState.names[1], stored.names[1]) << context;
  EXPECT_EQ(settings.colorRole, stored.colorRole) << context;
  EXPECT_EQ(settings.options, stored.options) << context;
}

TEST_F(SettingsTest, NoFileGivesTheDefaultsAndStaysMissing) {
  LoadSettings();
  EXPECT_EQ(gameState.numPlayers, 1);
  EXPECT_STREQ(gameState.names[0], "Anonymous");
  EXPECT_STREQ(gameState.names[1], "Anonymous");
  EXPECT_EQ(settings.colorRole, (ColorRoles{2, 15, 0, 15, 0}));
  EXPECT_EQ(settings.options, 0);
  EXPECT_FALSE(FileExists());
}

// Every write says whether it stored its keys, even to callers that go on
// either way.
TEST_F(SettingsTest, WritesReportWhetherTheyStored) {
  const std::pair<const char*, bool (*)()> writes[] = {
      {"players", SavePlayers}, {"colours", SaveColors}, {"options", SaveOptions}};
  // These writes must succeed first, so that a refusal further down can be put down to the file.
  // They also produce the text that the failed writes have to leave unchanged.
  for (const auto& [what, save] : writes) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(save());
  }
  const std::string stored = FileText();
  std::remove(settings.settingsPath);
  ForEachUnwritableFile(stored, [&] {
    for (const auto& [what, save] : writes) EXPECT_FALSE(save()) << what;
  });
}

// A write killed part way leaves its temporary file beside the settings
// file; the next start removes it, and keeps the settings.
TEST_F(SettingsTest, StartUpRemovesWhatAKilledWriteLeft) {
  SetFileText("[Players]\nNumber=2\n");
  const std::string leftover = dir_ + "/.VORREL.INI.partial-Xy12Ab";
  // Cut off in the middle of a key. The checks below would notice if this text were taken in place
  // of the whole file.
  std::ofstream(leftover) << "[Players]\nNum";
  LoadSettings();
  EXPECT_NE(access(leftover.c_str(), F_OK), 0);
  EXPECT_EQ(gameState.numPlayers, 2);
  EXPECT_EQ(FileText(), "[Players]\nNumber=2\n");
}

TEST_F(SettingsTest, EveryKeyIsStoredAndLoadedBack) {
  // Chosen at the limits: a name of exactly 20 characters, the colours 0 and 15, and all sixteen
  // option bits set, which must come back as 65535 and not as -1. The two bytes above 127 turn
  // into UTF-8 sequences of two and three bytes in the file.
  const Stored stored = {2, {"Zo\xEB \x80uro", "Twenty characters!!!"}, {7, 8, 0, 15, 3}, 0xFFFF};
  SaveAll(stored);
  EXPECT_EQ(FileText(),
            "[Players]\nNumber=2\nName1=Zo\xC3\xAB \xE2\x82\xACuro\nName2=Twenty characters!!!\n"
            "[Options]\nColor1=7\nColor2=8\nColor3=0\nColor4=15\nColor5=3\nOptions=65535\n");
  ExpectLoadedAfterRestart(stored, "");
}

TEST_F(SettingsTest, NamesAndOptionsAsTheFileHoldsThem) {
  SetFileText("[Players]\nName1=\nName2=ABCDEFGHIJKLMNOPQRSTUVWXY\n[Options]\nOptions=6\n");
  LoadSettings();
  EXPECT_STREQ(gameState.names[0], "") << "present but empty is not missing";
  EXPECT_STREQ(gameState.names[1], "ABCDEFGHIJKLMNOPQRST");

  // The file's 6 is binary 110 and SubtotalHelp is the lowest bit, so flipping it gives 111, or 7.
  settings.options ^= SubtotalHelp;
  SaveOptions();
  EXPECT_NE(FileText().find("Options=7\n"), std::string::npos);

  // One player still stores the second name as it is.
  gameState.numPlayers = 1;
  std::strcpy(gameState.names[0], "Solo");
  SavePlayers();
  Restart();
  EXPECT_EQ(gameState.numPlayers, 1);
  EXPECT_STREQ(gameState.names[0], "Solo");
  EXPECT_STREQ(gameState.names[1], "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(settings.options, 7);

  // The computer opponent's bit goes and comes back without the others.
  for (std::uint16_t expected : {SubtotalHelp | DefaultPlayers, SubtotalHelp | DefaultPlayers | ComputerPlaysSecond}) {
    // The options stand at 7 on entry. The first flip takes away 4 and leaves 3, the second brings
    // back 7; each pass goes on from what the restart loaded.
    settings.options ^= ComputerPlaysSecond;
    SaveOptions();
    Restart();
    EXPECT_EQ(settings.options, expected);
  }
}

TEST_F(SettingsTest, ValuesOutOfRangeFallBack) {
  struct Case {
    const char* number;
    const char* color2;
    const char* options;
    std::int16_t numPlayers;
    std::int16_t colorRole2;
    std::uint16_t optionWord;
  };
  // A player count other than 1 or 2 becomes 1. Colours are held to 0 to 15 before being narrowed:
  // 65544 gives 15, where its low 16 bits alone would give 8. Options keep their low 16 bits, so
  // 65543 - 65536 = 7, but a negative number gives 0. An empty colour reads as 0 and not as its
  // default of 15, which is for a missing key.
  const std::vector<Case> cases = {
      {"2", "9", "3", 2, 9, 3},
      {"3", "16", "65543", 1, 15, 7},
      {"0", "-1", "-1", 1, 0, 0},
      {"-2", "65544", "x", 1, 15, 0},
      {"99999999999", "99999999999", "99999999999", 1, 15, 59391},
      {"two", "", "", 1, 0, 0},
  };
  for (const Case& c : cases) {
    SetFileText(std::string("[Players]\nNumber=") + c.number + "\n[Options]\nColor2=" + c.color2 +
                "\nOptions=" + c.options + "\n");
    Restart();
    EXPECT_EQ(gameState.numPlayers, c.numPlayers) << c.number;
    EXPECT_EQ(settings.colorRole[1], c.colorRole2) << c.color2;
    // The file has no Color1, so it keeps its default while its neighbour is read.
    EXPECT_EQ(settings.colorRole[0], DefaultColorRole[0]);
    EXPECT_EQ(settings.options, c.optionWord) << c.options;
  }
}

// The computer's strength is a word of its own beside the option bits,
// which keep their meaning; a missing or unknown word is Perfect.
TEST_F(SettingsTest, StrengthReadsAsItsWordOrPerfect) {
  // Letter case does not matter, but the whole word must match: "Good" is accepted and "goodish"
  // is not. A number is not taken as a position in the list of strengths.
  const std::pair<const char*, Strength> cases[] = {
      {"", Strength::Perfect},         {"Strength=beginner\n", Strength::Beginner}, {"Strength=Good\n", Strength::Good},
      {"Strength=perfect\n", Strength::Perfect}, {"Strength=expert\n", Strength::Perfect}, {"Strength=\n", Strength::Perfect},
      {"Strength=goodish\n", Strength::Perfect}, {"Strength=0\n", Strength::Perfect},
  };
  for (const auto& [line, strength] : cases) {
    // The 4 is the ComputerPlaysSecond bit, present in each case to show that a wrong strength
    // word does not disturb the options.
    SetFileText("[Options]\nOptions=4\n"s + line);
    Restart();
    EXPECT_EQ(settings.computerStrength, strength) << line;
    EXPECT_EQ(settings.options, ComputerPlaysSecond) << line;
  }
  settings.computerStrength = Strength::Beginner;
  EXPECT_TRUE(SaveStrength());
  // The last case left Strength=0 in the file. Its line is replaced and not joined by a second
  // one, and the options line stays.
  EXPECT_EQ(FileText(), "[Options]\nOptions=4\nStrength=beginner\n");
  Restart();
  EXPECT_EQ(settings.computerStrength, Strength::Beginner);
}

// A damaged or hand-edited file loads, and storing every setting keeps what
// the program does not own and reads back what it stored.
TEST_F(SettingsTest, DamagedFilesLoadAndKeepTheirOtherLines) {
  struct Case {
    const char* name;
    std::string text;
    std::string kept;  // must survive the writes byte for byte
  };
  // The 65536 letters come on top of the key, so the line is longer than 64 KiB and would show a
  // reader that works with a fixed buffer of that size.
  const std::string longLine = "junk=" + std::string(65536, 'x') + "\n";
  // Where `kept` is empty the search always succeeds, and the case rests on the values read back.
  // In the duplicates case, new keys go into the first [Options] section and the second stays as
  // it was. The NUL case needs the s suffix to keep the text after the first NUL.
  const std::vector<Case> cases = {
      {"CRLF, letter case, blanks", "[PLAYERS]\r\n  number = 2 \r\n  NAME1 =  Bo  \r\n; note\r\n",
       "; note\r\n"},
      {"64 KiB line", "[Players]\n" + longLine + "Name1=A\n", longLine},
      {"NUL bytes", "[Players]\nName1=A\0B\nodd\0line\n"s, "odd\0line\n"s},
      {"invalid UTF-8", "[Players]\nName2=Zo\xEB\xFF\n[Extra]\nk=\xC3(\n", "[Extra]\nk=\xC3(\n"},
      {"duplicates", "[Options]\nColor1=4\nColor1=5\n[Options]\nColor1=6\n", "Options=9\n[Options]\nColor1=6\n"},
      {"long name", "[Players]\nName1=" + std::string(300, 'n') + "\n", ""},
      {"huge numbers", "[Options]\nColor3=" + std::string(5000, '9') + "\n", ""},
      {"tampered high score", "[High Scores]\nScore1=NOT A SCORE\n", "[High Scores]\nScore1=NOT A SCORE\n"},
      {"unknown sections and keys", "[Mine]\nfoo=bar\n[Players]\nColour=red\n", "[Mine]\nfoo=bar\n[Players]\nColour=red\n"},
      {"no line ending at the end", "[Players]\nName1=Last", ""},
  };
  const Stored stored = {2, {"First", "Second"}, {1, 2, 3, 4, 5}, 9};
  for (const Case& c : cases) {
    SetFileText(c.text);
    Restart();
    SaveAll(stored);
    EXPECT_NE(FileText().find(c.kept), std::string::npos) << c.name;
    // Loading must also pick the stored values over duplicates that are still in the file, such as
    // Color1=6 in the second section.
    ExpectLoadedAfterRestart(stored, c.name);
  }
}

}  // namespace
