/*
 * Gives each storage test a fresh folder under /tmp and reset globals, with the settings path
 * pointing into that folder at a file that does not exist yet. The file helpers follow
 * settings.settingsPath, so a test that changes the path moves them with it.
 */
#include "storage_fixture.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/game_state.h"
#include "storage/high_score_table.h"
#include "storage/settings.h"

void StorageTest::SetUp() {
  char pattern[] = "/tmp/storage_test_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  dir_ = pattern;
  gameState = GameState{};
  settings = Settings{};
  NewHighScoreRank = 0;
  const std::string path = dir_ + "/VORREL.INI";
  std::strcpy(settings.settingsPath, path.c_str());
}

void StorageTest::TearDown() { std::system(("rm -rf '" + dir_ + "'").c_str()); }

std::string StorageTest::FileText() const {
  std::ifstream in(settings.settingsPath, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void StorageTest::SetFileText(const std::string& text) const {
  std::ofstream(settings.settingsPath, std::ios::binary) << text;
}

bool StorageTest::FileExists() const { return access(settings.settingsPath, F_OK) == 0; }

// Runs `attempt` against three files that refuse a write, and checks each time that the failure
// changed nothing. In the second case there is no table or text to read, only a directory.
void StorageTest::ForEachUnwritableFile(const std::string& text, const std::function<void()>& attempt) const {
  const char* path = settings.settingsPath;
  {
    SCOPED_TRACE("a read-only file");
    SetFileText(text);
    chmod(path, 0444);
    attempt();
    EXPECT_EQ(FileText(), text);
    std::remove(path);
  }
  {
    SCOPED_TRACE("a directory in the file's place");
    ASSERT_EQ(mkdir(path, 0700), 0);
    attempt();
    EXPECT_EQ(rmdir(path), 0) << "still an empty directory";
  }
  {
    SCOPED_TRACE("no byte may be written (a full disk)");
    SetFileText(text);
    // The signal's default action would end the process; ignored, the write fails with an error
    // that the program can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit full = old;
    // Lowers only the soft limit, so the old value can be set again without special rights.
    full.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &full), 0);
    attempt();
    // The limit is lifted before the signal's old handler returns, so no write can meet both the
    // limit and the default action.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(FileText(), text);
    std::remove(path);
  }
}
