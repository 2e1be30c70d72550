// The game as a desktop gets it: `cmake --install` into a temporary
// prefix, checked by the desktop and AppStream validators; the installed
// game played from a read-only prefix and from a portable copy; and the
// Debian package that cpack makes, checked by lintian.
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "game_on_xvfb.h"

namespace e2e {
namespace {

using namespace std::string_literals;

// The build folder is compiled in; the tests install and package from what was built there.
const fs::path BuildFolder = VORREL_BUILD_DIR;
const std::string AppId = VORREL_APP_ID;
constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};

// For 48 this gives the folder 48x48 in the hicolor theme. The path is relative to the prefix.
std::string IconFile(int size) {
  const std::string folder = std::to_string(size) + "x" + std::to_string(size);
  return "share/icons/hicolor/" + folder + "/apps/" + AppId + ".png";
}

// Every file an install holds, relative to the prefix.
std::vector<std::string> InstalledFiles() {
  // The package test looks for the same list below ./usr/. The names must stay relative, since
  // joining an absolute path to the prefix would drop the prefix.
  std::vector<std::string> files = {"games/vorrel",
                                    "games/vorrel-coach",
                                    VORREL_MODULEDIR "/libvorrel-access.so",
                                    "share/vorrel/VORREL.HLP",
                                    "share/applications/" + AppId + ".desktop",
                                    "share/metainfo/" + AppId + ".metainfo.xml",
                                    "share/man/man6/vorrel.6.gz",
                                    "share/man/man6/vorrel-coach.6.gz",
                                    "share/doc/vorrel/copyright",
                                    "share/doc/vorrel/changelog.gz"};
  for (int size : IconSizes) files.push_back(IconFile(size));
  return files;
}

// Installs what is already built, without building it. Standard output alone is dropped, so error
// messages still reach the test's log.
bool Install(const fs::path& prefix) {
  return RunCommand(Quoted(CMAKE_COMMAND) + " --install " + Quoted(BuildFolder) + " --prefix " + Quoted(prefix) +
                    " >/dev/null");
}

// A file that can't be opened gives an empty text, so a search in it fails the expectation instead
// of stopping the test.
std::string FileText(const fs::path& path) {
  std::ifstream file(path);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// The width and height in a PNG file's header; 0 x 0 for another file.
std::pair<int, int> PngSize(const fs::path& path) {
  // The zeros remain where a file is missing or too short, so the signature check then fails and
  // the size is 0 x 0.
  unsigned char header[24] = {};
  std::ifstream(path, std::ios::binary).read(reinterpret_cast<char*>(header), sizeof header);
  if (std::memcmp(header, "\x89PNG\r\n\x1a\n", 8) != 0) return {0, 0};
  // PNG stores numbers with the highest byte first: 0, 0, 1, 0 is 256. The width stands at 16,
  // after the 8-byte signature and the first chunk's 4-byte length and 4-byte type; the height
  // follows at 20.
  const auto word = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  return {word(16), word(20)};
}

TEST(Install, TheInstalledTreeIsCompleteAndValid) {
  const TemporaryDirectory folder;
  const fs::path prefix = folder.path() / "prefix";
  ASSERT_TRUE(Install(prefix));
  for (const std::string& file : InstalledFiles()) EXPECT_TRUE(fs::is_regular_file(prefix / file)) << file;
  for (int size : IconSizes) EXPECT_EQ(PngSize(prefix / IconFile(size)), std::make_pair(size, size)) << size;

  const fs::path desktopEntry = prefix / "share/applications" / (AppId + ".desktop");
  const std::string entry = FileText(desktopEntry);
  // The line end is part of each search, so that Exec=vorrel does not match a longer command such
  // as vorrel-coach.
  for (const std::string& line : {"Exec=vorrel\n"s, "Icon=" + AppId + "\n", "StartupWMClass=" + AppId + "\n",
                                  "Categories=Game;BoardGame;\n"s}) {
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  }
  const fs::path metainfo = prefix / "share/metainfo" / (AppId + ".metainfo.xml");
  EXPECT_NE(FileText(metainfo).find("<launchable type=\"desktop-id\">" + AppId + ".desktop</launchable>"),
            std::string::npos);

  // The skip comes after the checks that need no tools, so those count even where a validator is
  // missing.
  for (const char* validator : {"desktop-file-validate", "appstreamcli"}) {
    if (win::testing::FindProgram(validator).empty()) GTEST_SKIP() << validator << " is not installed";
  }
  EXPECT_TRUE(RunCommand("desktop-file-validate " + Quoted(desktopEntry)));
  EXPECT_TRUE(RunCommand("appstreamcli validate --no-net " + Quoted(metainfo)));
}

// Each file and folder below the folder, a file with its size and time of
// change.
std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>> Listing(const fs::path& folder) {
  std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>> listing;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) {
      listing[entry.path()] = {entry.file_size(), entry.last_write_time()};
    } else {
      // A folder gets an empty entry without its time of change. Creating the settings file in
      // prefix/games changes that folder's time, which would otherwise count as a difference.
      listing[entry.path()] = {};
    }
  }
  return listing;
}

// The window class of the visible window with that title.
std::string WindowClass(const std::string& title) {
  const std::optional<ScreenWindow> window = WaitForWindow(title);
  return window ? CommandOutput("xprop -id " + window->id + " WM_CLASS") : "";
}

struct PlaceCase {
  const char* what;
  bool readOnly;
  const char* settingsFile;  // relative to the test's folder
};

// The installed game under Xvfb with HOME and XDG_CONFIG_HOME in the
// test's folder. A prefix that root could still write is played by
// nobody; another player gets it without write permission.
TEST(InstalledGame, KeepsTheSettingsWhereThePlayerCanWriteThemAndFindsTheHelp) {
  const PlaceCase cases[] = {
      {"installed in a read-only prefix", true, "home/config/vorrel/VORREL.INI"},
      {"a portable copy in a writable folder", false, "prefix/games/VORREL.INI"},
  };
  // Each place gets its own X server and folder, so nothing carries over from one to the other. A
  // skip inside the loop ends the whole test, not just the current place.
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::string skipReason;
    const auto server = win::testing::XvfbServer::Start("1024x768x24", skipReason);
    if (!server) GTEST_SKIP() << skipReason;
    for (const char* program : {"xdotool", "xprop", "setpriv"}) {
      if (win::testing::FindProgram(program).empty()) GTEST_SKIP() << program << " is not installed";
    }
    const TemporaryDirectory folder;
    const fs::path& root = folder.path();
    const fs::path prefix = root / "prefix";
    ASSERT_TRUE(Install(prefix));
    // The config folder below it is left out on purpose: the read-only case expects the game to
    // create it, and the portable case expects it never to appear.
    ASSERT_TRUE(fs::create_directory(root / "home"));
    std::string player;
    // Root can write in spite of the permission bits, so taking them away would prove nothing. The
    // game runs as nobody instead, who has no right to write to the prefix root installed.
    if (c.readOnly && geteuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      if (nobody == nullptr) GTEST_SKIP() << "no user nobody to play as";
      // The new home belongs to root, and nobody has to be able to create the settings folder in
      // it.
      ASSERT_EQ(chown((root / "home").c_str(), nobody->pw_uid, nobody->pw_gid), 0);
      // Others may pass through the test's folder to reach the prefix and home, but can't list it
      // or write in it.
      fs::permissions(root, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
      // Clearing the groups drops root's supplementary groups, which could otherwise still grant
      // access.
      player = "setpriv --reuid=" + std::to_string(nobody->pw_uid) + " --regid=" + std::to_string(nobody->pw_gid) +
               " --clear-groups ";
    } else if (c.readOnly) {
      ASSERT_TRUE(RunCommand("chmod -R a-w " + Quoted(prefix)));
    }
    const fs::path launcher = root / "launch";
    // Each step replaces the process before it: the shell by exec, then setpriv and env by the
    // command they run. The process started below is therefore the game itself, and the SIGTERM
    // and the exit status are the game's own.
    std::ofstream(launcher) << "#!/bin/sh\nexec " << player << "env HOME=" << Quoted(root / "home")
                            << " XDG_CONFIG_HOME=" << Quoted(root / "home/config") << " "
                            << Quoted(prefix / "games/vorrel") << "\n";
    fs::permissions(launcher, fs::perms::owner_all);
    // Taken after the install and before the game starts, so that any difference later comes from
    // the game.
    const auto before = Listing(prefix);

    GameProcess game(launcher, root / "stderr.txt");
    ASSERT_TRUE(game.Started());
    Screenshot shot;
    Placed board;
    // Each try takes a new screenshot and finds the window in it again before asking the check. A
    // game that has ended can't satisfy it, so a crash shows up as a failed wait.
    const auto shows = [&](const std::function<bool(const Placed&)>& check) {
      std::string error;
      return RunsUntil([&] {
        return game.Poll() < 0 && win::testing::CaptureScreen(server->display(), shot, error) &&
               FindWindow(shot, board) && check(board);
      });
    };
    // Without settings the New Players dialog asks, its name field focused.
    ASSERT_TRUE(shows([](const Placed& b) { return b.At(25, 75) == White; })) << "no New Players dialog";
    // xprop prints the instance and the class as two quoted strings, and both must be the
    // application's id.
    EXPECT_NE(WindowClass("^Vorrel$").find("\"" + AppId + "\", \"" + AppId + "\""), std::string::npos)
        << "the window's class names the desktop entry";
    ASSERT_TRUE(TypeText("Ann"));
    ASSERT_TRUE(PressKeys("shift+Tab space Return"));
    ASSERT_TRUE(shows([](const Placed& b) { return b.At(26, 312) == White && b.At(2, 2) == Green; }))
        << "no game began";
    // The file is read while the game still runs, so the names must have been saved by the start
    // of play and not on exit.
    EXPECT_NE(FileText(root / c.settingsFile).find("Name1=Ann\n"), std::string::npos) << "the names are kept";

    ASSERT_TRUE(PressKeys("F1"));
    EXPECT_TRUE(WaitForWindow("^Vorrel Help$")) << "F1 opened no help";
    ASSERT_TRUE(game.Signal(SIGTERM));
    EXPECT_EQ(game.WaitForExit(), 0) << FileText(root / "stderr.txt");

    auto after = Listing(prefix);
    // In the portable case this removes the one file the game may add. In the read-only case the
    // path lies outside the prefix and nothing is erased.
    after.erase(root / c.settingsFile);
    EXPECT_TRUE(after == before) << "nothing else is written into the prefix";
    if (c.readOnly) {
      struct stat status {};
      EXPECT_EQ(stat((root / "home/config/vorrel").c_str(), &status), 0);
      // The mask drops the file type bits, leaving the permissions: everything for the owner,
      // nothing for others.
      EXPECT_EQ(status.st_mode & 0777, 0700u) << "the settings folder is private";
      EXPECT_FALSE(fs::exists(prefix / "games/VORREL.INI"));
      // Without write permission on its folders, a player other than root could not delete the
      // tree afterwards.
      RunCommand("chmod -R u+w " + Quoted(prefix));
    } else {
      EXPECT_FALSE(fs::exists(root / "home/config")) << "a portable copy leaves the player's folders alone";
    }
  }
}

// The Debian package cpack makes in the folder; empty when it made none.
fs::path MakePackage(const fs::path& folder) {
  // cpack reads its configuration from the current folder, hence the cd. With -B the package lands
  // in the caller's temporary folder and not in the build.
  if (!RunCommand("cd " + Quoted(BuildFolder) + " && " + Quoted(CPACK_COMMAND) + " -G DEB -B " + Quoted(folder) +
                  " >/dev/null")) {
    return {};
  }
  // Looks at the top level alone, so anything cpack stages in folders below is not taken for the
  // package.
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().extension() == ".deb") return entry.path();
  }
  return {};
}

TEST(Package, ListsTheInstalledFilesAndDeclaresItsDependencies) {
  // dpkg-shlibdeps works out library dependencies from the binaries while a package is being made,
  // so it is needed although the test never calls it.
  for (const char* program : {"dpkg-deb", "dpkg-shlibdeps"}) {
    if (win::testing::FindProgram(program).empty()) GTEST_SKIP() << program << " is not installed";
  }
  const TemporaryDirectory folder;
  const fs::path package = MakePackage(folder.path());
  ASSERT_FALSE(package.empty()) << "no package made";
  const std::string contents = CommandOutput("dpkg-deb -c " + Quoted(package));
  for (const std::string& file : InstalledFiles()) {
    // The leading space and the line end make the whole path match: games/vorrel is not found in
    // games/vorrel-coach.
    EXPECT_NE(contents.find(" ./usr/" + file + "\n"), std::string::npos) << file;
  }
  const std::string depends = CommandOutput("dpkg-deb -f " + Quoted(package) + " Depends");
  for (const char* library : {"libc6", "libsdl2-2.0-0", "libfreetype6", "libfontconfig1", "libx11-6"}) {
    // Searches for the bare name, since a version condition may follow it in the field.
    EXPECT_NE(depends.find(library), std::string::npos) << library << " in " << depends;
  }
}

// Lintian's errors and warnings are faults of the package; its
// informational and pedantic notes are not.
TEST(Package, LintianFindsNoErrorOrWarning) {
  for (const char* program : {"dpkg-deb", "dpkg-shlibdeps", "lintian"}) {
    if (win::testing::FindProgram(program).empty()) GTEST_SKIP() << program << " is not installed";
  }
  const TemporaryDirectory folder;
  const fs::path package = MakePackage(folder.path());
  ASSERT_FALSE(package.empty()) << "no package made";
  // The shell appends lintian's exit status as the last line, so one output carries both the
  // report and the verdict. Errors and warnings make the status non-zero, while the other notes
  // appear in the report without failing the test.
  const std::string report = CommandOutput("lintian --fail-on error,warning --display-info --pedantic " +
                                           Quoted(package) + " 2>&1; echo \"status $?\"");
  EXPECT_TRUE(report.ends_with("status 0\n")) << report;
}

}  // namespace
}  // namespace e2e
