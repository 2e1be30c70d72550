/*
 * Checks which path the settings, help and journal files get, and that folders missing on the way
 * to the settings file are made private. The settings and help choosers work in place: a test
 * copies the path beside the executable into a buffer of PathBufferSize characters, calls the
 * function and compares what the buffer then holds. The journal chooser gets its candidates as
 * arguments and uses the buffer for the result. The last test goes through the global settings
 * path instead and looks at the folders on disk.
 */
#include "storage/file_places.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "storage/high_score_table.h"
#include "storage/settings.h"
#include "storage_fixture.h"

namespace {

// Runs the chooser on a copy, so a case can be compared as a plain string. The copy has no length
// check: `beside` must be shorter than PathBufferSize.
std::string Chosen(const std::string& beside, const char* configHome, const char* home) {
  char path[PathBufferSize] = {};
  std::strcpy(path, beside.c_str());
  ChooseSettingsFile(path, configHome, home);
  return path;
}

// The mask drops the file type and keeps the permission, set-id and sticky bits. A path that
// cannot be looked up gives -1, which equals no mode.
int ModeOf(const std::string& path) {
  struct stat status {};
  return stat(path.c_str(), &status) == 0 ? static_cast<int>(status.st_mode & 07777) : -1;
}

class FilePlacesTest : public StorageTest {};

TEST_F(FilePlacesTest, SettingsStayBesideAWritableExecutableElseGoToTheConfigurationFolder) {
  const std::string portable = dir_ + "/VORREL.INI";
  // A folder that does not exist takes no file, for root as for anyone.
  const std::string installed = "/nonexistent-prefix/bin/VORREL.INI";
  // One character more than PathBufferSize, so it is too long even before the folder and file name
  // are added.
  const std::string tooLong = "/" + std::string(PathBufferSize, 'c');
  struct Case {
    const char* what;
    std::string beside;
    const char* configHome;
    const char* home;
    std::string expected;
  };
  // A relative, empty or missing configHome gives way to .config under home, but one that is too
  // long does not: that case keeps the executable's path although /home/p could be used. The
  // folder dir_ + "/" is writable, yet it carries no file name, so it counts as no place for the
  // file.
  const Case cases[] = {
      {"a portable copy", portable, "/config", "/home/p", portable},
      {"installed", installed, "/config", "/home/p", "/config/vorrel/VORREL.INI"},
      {"a relative XDG_CONFIG_HOME", installed, "config", "/home/p", "/home/p/.config/vorrel/VORREL.INI"},
      {"an empty XDG_CONFIG_HOME", installed, "", "/home/p", "/home/p/.config/vorrel/VORREL.INI"},
      {"no XDG_CONFIG_HOME", installed, nullptr, "/home/p", "/home/p/.config/vorrel/VORREL.INI"},
      {"no absolute folder at all", installed, nullptr, "home", installed},
      {"no variables", installed, nullptr, nullptr, installed},
      {"a configuration path too long", installed, tooLong.c_str(), "/home/p", installed},
      {"an executable's folder too deep for a name", dir_ + "/", "/config", nullptr, "/config/vorrel/VORREL.INI"},
      {"an executable's path cut", "", "/config", nullptr, "/config/vorrel/VORREL.INI"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Chosen(c.beside, c.configHome, c.home), c.expected) << c.what;
  }
}

TEST_F(FilePlacesTest, HelpBesideTheExecutableElseInTheDataFolder) {
  ASSERT_EQ(mkdir((dir_ + "/bin").c_str(), 0700), 0);
  char path[PathBufferSize] = {};
  const std::string beside = dir_ + "/bin/VORREL.HLP";
  std::strcpy(path, beside.c_str());
  ChooseHelpFile(path, "../share/vorrel");
  // The ".." has been worked out against the executable's folder, so no "bin/.." is left in the
  // result. Nothing has created the share folder here: the path is chosen without the help file
  // being there.
  EXPECT_EQ(std::string(path), dir_ + "/share/vorrel/VORREL.HLP") << "installed: found from the executable's folder";

  std::ofstream(beside) << "@topic contents\n";
  // The first call overwrote the buffer with the shared path, so the candidate has to be copied in
  // again.
  std::strcpy(path, beside.c_str());
  ChooseHelpFile(path, "../share/vorrel");
  EXPECT_EQ(std::string(path), beside) << "a portable copy";
}

TEST_F(FilePlacesTest, JournalBesidePortableSettingsElseInTheStateFolder) {
  struct Case {
    const char* settings;
    const char* stateHome;
    const char* home;
    const char* expected;
  };
  const Case cases[] = {
      {"/opt/vorrel/VORREL.INI", "/s", "/h", "/opt/vorrel/games.txt"},
      {"/h/.config/vorrel/VORREL.INI", "/s", "/h", "/s/vorrel/games.txt"},
      {"/h/.config/vorrel/VORREL.INI", nullptr, "/h", "/h/.local/state/vorrel/games.txt"},
      {"/h/.config/vorrel/VORREL.INI", "state", "/h", "/h/.local/state/vorrel/games.txt"},
      {"/h/.config/vorrel/VORREL.INI", nullptr, nullptr, ""},
      {"/opt/vorrel/", "/s", "/h", "/s/vorrel/games.txt"},  // no room for a name beside the executable
  };
  for (const Case& c : cases) {
    // Starts with text in it, so the case that expects "" shows that the function empties the
    // buffer when it finds no folder.
    char path[PathBufferSize] = "left over";
    ChooseJournalFile(path, c.settings, "/opt/vorrel/VORREL.INI", c.stateHome, c.home);
    EXPECT_STREQ(path, c.expected) << c.settings << " " << (c.stateHome ? c.stateHome : "(unset)");
  }
}

TEST_F(FilePlacesTest, TheFirstWritesMakeTheMissingFoldersPrivate) {
  // A mode other than the 0700 expected of new folders, so a change to this folder would show.
  ASSERT_EQ(mkdir((dir_ + "/home").c_str(), 0755), 0);
  const std::string folder = dir_ + "/home/.config/vorrel";
  const std::pair<const char*, std::function<bool()>> writes[] = {
      {"the players", [] { return SavePlayers(); }},
      {"a high score", [] { return InsertHighScore("Ann", 200) == 1; }},
  };
  for (const auto& [what, write] : writes) {
    SCOPED_TRACE(what);
    // Both folders must be missing again for the second writer, or it would pass on those the
    // first one made. It also empties the table, so Ann's score takes rank 1.
    std::system(("rm -rf '" + dir_ + "/home/.config'").c_str());
    std::strcpy(settings.settingsPath, (folder + "/VORREL.INI").c_str());
    EXPECT_TRUE(write());
    EXPECT_TRUE(FileExists());
    EXPECT_EQ(ModeOf(folder), 0700);
    EXPECT_EQ(ModeOf(dir_ + "/home/.config"), 0700);
    EXPECT_EQ(ModeOf(dir_ + "/home"), 0755) << "a folder that was there is left alone";
  }
}

}  // namespace
