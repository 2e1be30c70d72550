// The journal only ever grows: each record goes in whole after what is
// there, a damaged end gets a line break first, and a journal that cannot
// be written is reported and left as it was.
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <string>

#include "storage/game_journal.h"
#include "storage_fixture.h"

namespace {

using GameJournalTest = StorageTest;

std::string Read(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

TEST_F(GameJournalTest, RecordsAreAddedWholeInMissingPrivateFolders) {
  const std::string path = dir_ + "/state/vorrel/games.txt";
  EXPECT_EQ(AppendToJournal(path.c_str(), "game one\n"), 0);
  EXPECT_EQ(AppendToJournal(path.c_str(), "game two\n"), 0);
  EXPECT_EQ(Read(path), "game one\ngame two\n");
  struct stat folder {};
  ASSERT_EQ(stat((dir_ + "/state/vorrel").c_str(), &folder), 0);
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(GameJournalTest, DamagedJournalIsOnlyAddedTo) {
  const std::string path = dir_ + "/games.txt";
  const std::string damaged = std::string("game 2026-1\0\xff\xfe turn", 20);
  std::ofstream(path, std::ios::binary) << damaged;
  EXPECT_EQ(AppendToJournal(path.c_str(), "game next\n"), 0);
  EXPECT_EQ(Read(path), damaged + "\ngame next\n");
}

TEST_F(GameJournalTest, UnwritableJournalFailsAndStaysAsItWas) {
  const std::string inPlace = dir_ + "/games.txt";
  ASSERT_EQ(mkdir(inPlace.c_str(), 0700), 0);  // refused to root as to anyone
  EXPECT_NE(AppendToJournal(inPlace.c_str(), "game\n"), 0);
  struct stat still {};
  ASSERT_EQ(stat(inPlace.c_str(), &still), 0);
  EXPECT_TRUE(S_ISDIR(still.st_mode));
  const std::string underFile = dir_ + "/plain/games.txt";
  std::ofstream(dir_ + "/plain") << "x";
  EXPECT_EQ(AppendToJournal(underFile.c_str(), "game\n"), ENOTDIR);
  EXPECT_EQ(Read(dir_ + "/plain"), "x");
  EXPECT_EQ(AppendToJournal("", "game\n"), ENOENT);
}

}  // namespace
