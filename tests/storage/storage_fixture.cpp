#include "storage_fixture.h"

#include <unistd.h>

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
