/*
 * Checks reading, writing and locking of INI files with real files, in a temporary directory made
 * for each test. The table tests put exact bytes in the file, make one call and compare the value
 * or the whole file afterwards. Tests of failure, rights and locks change the state of a process,
 * such as its size limit or user, or need a second process, so several of them fork and carry the
 * result back in the exit status. Limits and modes changed in the test process itself are put back
 * before the results are checked, because the checks and the clean-up need them.
 */
#include "platform/api/profile.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;
using win::GetPrivateProfileInt;
using win::GetPrivateProfileString;
using win::WritePrivateProfileString;

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/profile_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    path_ = dir_ + "/VORREL.INI";
  }
  void TearDown() override {
    // A test may have taken write permission from the directory, and without it an ordinary user
    // could not delete the entries inside.
    chmod(dir_.c_str(), 0700);
    std::system(("rm -rf '" + dir_ + "'").c_str());
  }

  // Binary mode keeps CR LF and NUL bytes exactly as given. The stream is a temporary that closes
  // at the end of the statement, so the bytes are in the file before the next call reads it.
  void Put(const std::string& bytes, const std::string& path = {}) {
    std::ofstream(path.empty() ? path_ : path, std::ios::binary) << bytes;
  }
  // A missing file gives an empty string, the same as an empty file, so tests that care about the
  // difference use Exists.
  std::string Contents(const std::string& path = {}) const {
    std::ifstream in(path.empty() ? path_ : path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  bool Exists() const { return access(path_.c_str(), F_OK) == 0; }
  // The names come in whatever order readdir gives, so a test that expects several of them sorts
  // first.
  std::vector<std::string> DirectoryEntries() const {
    std::vector<std::string> names;
    DIR* d = opendir(dir_.c_str());
    while (const dirent* e = readdir(d)) {
      if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    }
    closedir(d);
    return names;
  }
  // The size counts the terminating NUL, while the returned count must not. The default fallback
  // is a text no case stores, which tells a missing key from an empty value.
  std::string Read(const char* section, const char* key, const char* fallback = "<missing>", int size = 256) {
    std::vector<char> buffer(static_cast<std::size_t>(size));
    const int count = GetPrivateProfileString(section, key, fallback, buffer.data(), size, path_.c_str());
    EXPECT_EQ(count, static_cast<int>(std::string(buffer.data()).size()));
    return buffer.data();
  }
  bool Write(const char* section, const char* key, const char* value) {
    return WritePrivateProfileString(section, key, value, path_.c_str()) == win::TRUE;
  }

  std::string dir_;
  std::string path_;
};

// The file is a std::string so that it can hold a NUL byte. Expected values are Windows-1252
// bytes, not UTF-8: the file's C3 AB is read as EB, and E2 82 AC as 80.
struct ReadCase {
  const char* name;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;
};

TEST_F(ProfileTest, ReadsValuesAsTheOriginalDid) {
  // Names match without regard to case. The first match wins, but a section that lacks the key
  // does not end the search if its name comes again later. A character outside the code page
  // becomes a single question mark, however many bytes it took in the file.
  const std::vector<ReadCase> cases = {
      {"letter case", "[players]\nNAME1=Bob\n", "Players", "Name1", "Bob"},
      {"blanks around", "  [ Players ]  \n\t Name1 =  Bob Smith \t\n", "Players", "Name1", "Bob Smith"},
      {"CRLF", "[Players]\r\nName1=Bob\r\n", "Players", "Name1", "Bob"},
      {"no final line ending", "[Players]\nName1=Bob", "Players", "Name1", "Bob"},
      {"first duplicate wins", "[Players]\nName1=A\nName1=B\n", "Players", "Name1", "A"},
      {"second section of the name", "[Players]\nX=1\n[Other]\n[PLAYERS]\nName1=C\n", "Players", "Name1", "C"},
      {"empty value", "[Players]\nName1=\n", "Players", "Name1", ""},
      {"key of another section", "[Options]\nName1=A\n", "Players", "Name1", "<missing>"},
      {"key before any section", "Name1=A\n[Players]\n", "Players", "Name1", "<missing>"},
      {"comment", "[Players]\n;Name1=A\n", "Players", "Name1", "<missing>"},
      {"line without '='", "[Players]\nName1\n", "Players", "Name1", "<missing>"},
      {"value with '='", "[Players]\nName1=a=b\n", "Players", "Name1", "a=b"},
      {"byte order mark", "\xEF\xBB\xBF[Players]\nName1=A\n", "Players", "Name1", "A"},
      {"UTF-8", "[Players]\nName1=Zo\xC3\xAB \xE2\x82\xAC\n", "Players", "Name1", "Zo\xEB \x80"},
      {"outside the code page", "[Players]\nName1=\xE4\xB8\xAD!\n", "Players", "Name1", "?!"},
      {"invalid UTF-8 read as Windows-1252", "[Players]\nName1=Zo\xEB\xC3\n", "Players", "Name1", "Zo\xEB\xC3"},
      {"NUL ends the value", "[Players]\nName1=Bo\0b\n"s, "Players", "Name1", "Bo"},
      {"empty file", "", "Players", "Name1", "<missing>"},
  };
  for (const ReadCase& c : cases) {
    Put(c.file);
    EXPECT_EQ(Read(c.section, c.key), c.expected) << c.name;
  }
}

TEST_F(ProfileTest, MissingFileDirectoryAndCutValues) {
  EXPECT_EQ(Read("Players", "Name1", "Anonymous"), "Anonymous");
  // A null fallback counts as an empty one.
  EXPECT_EQ(Read("Players", "Name1", nullptr), "");
  // A buffer of 5 holds four characters and the NUL, so the fallback is cut just as a stored value
  // is. With a size of 1 there is room for the NUL alone.
  EXPECT_EQ(Read("Players", "Name1", "Anonymous", 5), "Anon");
  EXPECT_FALSE(Exists()) << "reading never creates the file";

  Put("[Players]\nName1=Bartholomew\n");
  EXPECT_EQ(Read("Players", "Name1", "", 5), "Bart");
  EXPECT_EQ(Read("Players", "Name1", "", 1), "");

  // A directory where the file should be reads as a missing file and is
  // never written.
  const std::string directory = dir_ + "/sub";
  mkdir(directory.c_str(), 0700);
  char buffer[16];
  // The result is the length of the fallback "x", as for a file that does not exist.
  EXPECT_EQ(GetPrivateProfileString("Players", "Name1", "x", buffer, sizeof buffer, directory.c_str()), 1);
  EXPECT_FALSE(WritePrivateProfileString("Players", "Name1", "A", directory.c_str()));
}

TEST_F(ProfileTest, ReadsIntegersAsTheOriginalDid) {
  // Digits are read up to the first other character, and a sign is no digit, so "-5" and "+3" give
  // 0. Too large a number wraps modulo 2 to the 32nd.
  const std::vector<std::pair<std::string, unsigned>> cases = {
      {"42", 42},        {"  7  ", 7},      {"12abc", 12}, {"abc", 0}, {"-5", 0}, {"", 0},
      {"+3", 0},         {"007", 7},        {"4294967295", 4294967295u},
      {"99999999999999999999", 1661992959u},  // wraps like the original's loop
  };
  for (const auto& [value, expected] : cases) {
    Put("[Options]\nOptions=" + value + "\n");
    // The fallback of 77 is for a missing key only: a key whose value has no digits gives 0.
    EXPECT_EQ(GetPrivateProfileInt("Options", "Options", 77, path_.c_str()), expected) << value;
  }
  EXPECT_EQ(GetPrivateProfileInt("Options", "Missing", 77, path_.c_str()), 77u);
  std::remove(path_.c_str());
  // The fallback is handed back as unsigned, so -1 arrives as 4294967295.
  EXPECT_EQ(GetPrivateProfileInt("Options", "Options", -1, path_.c_str()), static_cast<unsigned>(-1));
}

// An empty `before` stands for no file at all, and `after` is the complete file expected, byte for
// byte.
struct WriteCase {
  const char* name;
  std::string before;
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

TEST_F(ProfileTest, WritesChangeOnlyTheirOwnLine) {
  // A replaced line is written afresh from the call's key and value, so "  name1 = Old  " becomes
  // "Name1=New". New lines take the line ending the file uses, and a last line without an ending
  // gets one before anything is added. An existing key is changed where it stands, even in a
  // second section of the same name, while a new key goes into the first.
  const std::vector<WriteCase> cases = {
      {"new file", "", "Players", "Name1", "Bob", "[Players]\nName1=Bob\n"},
      {"replace keeps the CRLF file's other bytes",
       "; my settings\r\n[players]\r\n  name1 = Old  \r\nweird line\r\n\r\n[Other]\r\nName1=Keep\r\n", "Players",
       "Name1", "New", "; my settings\r\n[players]\r\nName1=New\r\nweird line\r\n\r\n[Other]\r\nName1=Keep\r\n"},
      {"new key goes before the blank lines of its section", "[Players]\r\nNumber=1\r\n\r\n[Options]\r\n",
       "Players", "Name1", "Al", "[Players]\r\nNumber=1\r\nName1=Al\r\n\r\n[Options]\r\n"},
      {"new key at the end of a file without final line ending", "[Players]\nNumber=1", "Players", "Name2", "B",
       "[Players]\nNumber=1\nName2=B\n"},
      {"new section after a last line without ending", "[Players]\nNumber=1", "Options", "Color1", "3",
       "[Players]\nNumber=1\n[Options]\nColor1=3\n"},
      {"first of two sections of the name", "[A]\nx=1\n[B]\n[a]\ny=2\n", "A", "y", "3", "[A]\nx=1\n[B]\n[a]\ny=3\n"},
      {"new key in the first of two sections", "[A]\nx=1\n[a]\n", "A", "z", "3", "[A]\nx=1\nz=3\n[a]\n"},
      {"Windows-1252 text is stored as UTF-8", "", "Players", "Name1", "Zo\xEB \x80",
       "[Players]\nName1=Zo\xC3\xAB \xE2\x82\xAC\n"},
      {"a 64 KiB line and NUL bytes survive", "[X]\n" + std::string(65536, 'q') + "\n" + "a\0b\n"s, "X", "k", "v",
       "[X]\n" + std::string(65536, 'q') + "\n" + "a\0b\n"s + "k=v\n"},
      {"invalid UTF-8 elsewhere survives", "[P]\nName1=Zo\xEB\n", "P", "Name2", "x", "[P]\nName1=Zo\xEB\nName2=x\n"},
  };
  for (const WriteCase& c : cases) {
    if (c.before.empty()) {
      std::remove(path_.c_str());
    } else {
      Put(c.before);
    }
    EXPECT_TRUE(Write(c.section, c.key, c.value)) << c.name;
    EXPECT_EQ(Contents(), c.after) << c.name;
    // Reading back checks the round trip through the encoding too: the value goes in as
    // Windows-1252, is stored as UTF-8 and must come out as it went in.
    EXPECT_EQ(Read(c.section, c.key), c.value) << c.name;
  }
}

TEST_F(ProfileTest, RefusesWhatWouldNotReadBack) {
  const std::string before = "[Players]\nName1=Bob\n";
  // Each of these would change meaning in the file. The line break in the first value would make a
  // second entry, Name2=Mallory; a key "A=B" would read back as key A; a leading semicolon makes a
  // comment; and a bracket would end the section name early.
  const std::vector<std::tuple<const char*, const char*, const char*>> refused = {
      {"Players", "Name1", "Eve\nName2=Mallory"}, {"Players", "Name1", "Eve\r"}, {"Players", "Na\nme1", "x"},
      {"Play\rers", "Name1", "x"},                {"Players", "A=B", "x"},        {"Players", " ", "x"},
      {"Players", ";Name1", "x"},                 {"Pla]yers", "Name1", "x"},     {"", "Name1", "x"},
  };
  for (const auto& [section, key, value] : refused) {
    Put(before);
    EXPECT_FALSE(Write(section, key, value)) << section << "/" << key << "/" << value;
    EXPECT_EQ(Contents(), before);
  }
  std::remove(path_.c_str());
  // With no file present, a refused write must not leave a new one behind.
  EXPECT_FALSE(Write("Players", "Name1", "a\nb"));
  EXPECT_FALSE(Exists());
}

TEST_F(ProfileTest, KeepsModeRefusesReadOnlyAndWritesThroughLinks) {
  Put("[P]\nk=1\n");
  // A temporary file from mkostemp starts with mode 0600, so 0640 survives a replacing write only
  // if the mode is carried over.
  chmod(path_.c_str(), 0640);
  ASSERT_TRUE(Write("P", "k", "2"));
  struct stat st {};
  stat(path_.c_str(), &st);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // The directory is still writable, so a rename over the file would be possible. The refusal has
  // to come from the file's own mode.
  chmod(path_.c_str(), 0444);
  EXPECT_FALSE(Write("P", "k", "3"));
  EXPECT_EQ(Contents(), "[P]\nk=2\n");
  chmod(path_.c_str(), 0600);

  const std::string link = dir_ + "/link.ini";
  ASSERT_EQ(symlink("VORREL.INI", link.c_str()), 0);
  // A rename onto the link's own name would turn it into a plain file. The link must stay a link
  // and the file it points to must change.
  ASSERT_TRUE(WritePrivateProfileString("P", "k", "4", link.c_str()));
  struct stat linkStat {};
  lstat(link.c_str(), &linkStat);
  EXPECT_TRUE(S_ISLNK(linkStat.st_mode));
  EXPECT_EQ(Contents(), "[P]\nk=4\n");
}

// A name so long that no temporary file's name fits beside it: the file is
// written in place, for root as for anyone.
const std::string LongName = std::string(246, 'L') + ".INI";

// Both ways of writing: a temporary file renamed over the file, and the
// file rewritten in place.
TEST_F(ProfileTest, FailedWriteLeavesTheOldFileAndNoTemporary) {
  for (const std::string& name : {"VORREL.INI"s, LongName}) {
    SCOPED_TRACE(name.substr(0, 12));
    const std::string path = dir_ + "/" + name;
    const std::string before = "[P]\nkeep=this\n";
    Put(before, path);
    // The file may not grow past its present size: the write fails
    // half-way.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    small.rlim_cur = before.size() + 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = WritePrivateProfileString("P", "more", "a value longer than the limit", path.c_str());
    // The limit holds for the whole process, so it is lifted before the checks and before the
    // write that has to succeed.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(Contents(path), before);
    // The file itself must be the sole entry, so a temporary file left by the failed write would
    // show here.
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{name});
    EXPECT_TRUE(WritePrivateProfileString("P", "more", "fine now", path.c_str()));
    EXPECT_EQ(Contents(path), before + "more=fine now\n");
    std::remove(path.c_str());
  }
}

// Runs `write` in a process of its own as a player without root's rights,
// who is held to the directory's mode: 1 when it succeeded, 0 when it
// failed, -1 when no such process could be made.
int WriteAsPlayer(const std::function<bool()>& write) {
  const pid_t child = fork();
  if (child == 0) {
    constexpr uid_t Nobody = 65534;
    // The group is changed first, because once the user is no longer root the process may not
    // change its group. Exit code 2 is kept for a failure here, apart from the 0 and 1 that report
    // the write. A caller who is not root simply stays who it is.
    if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(2);
    // _exit leaves at once, without running the test program's exit handlers or flushing its
    // inherited output a second time.
    _exit(write() ? 1 : 0);
  }
  int status = 0;
  // A child that was ended by a signal also counts as -1, not as a failed write.
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2) return -1;
  return WEXITSTATUS(status);
}

// A writable file in a directory that takes no new file (a shared install,
// a file given to the player alone) is rewritten in place: the same file,
// its other lines, line endings and mode kept, nothing left beside it.
TEST_F(ProfileTest, WritesInPlaceWhereNoTemporaryFileFits) {
  struct Case {
    const char* what;
    std::string name;
    bool lockedDirectory;
  };
  const Case cases[] = {
      {"a name with no room for a temporary file's", LongName, false},
      {"a directory the player may not write", "VORREL.INI", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir_ + "/" + c.name;
    Put("; mine\r\n[P]\r\nk=1\r\n\r\n[Q]\r\nx=y\r\n", path);
    // The write may run as another user than the file's owner, so everyone is given write
    // permission. The same mode is expected afterwards.
    chmod(path.c_str(), 0666);
    struct stat before {};
    stat(path.c_str(), &before);
    // One write replaces a line and the other adds one, so the file is rewritten in place twice.
    // The second runs only if the first succeeded.
    const auto write = [&] {
      return WritePrivateProfileString("P", "k", "2", path.c_str()) &&
             WritePrivateProfileString("P", "new", "3", path.c_str());
    };
    // With 0555 others can enter the directory, which mkdtemp made for its owner alone, but nobody
    // short of root can create a file in it.
    if (c.lockedDirectory) chmod(dir_.c_str(), 0555);
    const int written = c.lockedDirectory ? WriteAsPlayer(write) : write();
    // The directory is opened again before anything else, since a skipped test must be cleaned up
    // too and the file is removed at the end of each round.
    chmod(dir_.c_str(), 0700);
    if (written < 0) GTEST_SKIP() << "no process without root's rights";
    EXPECT_EQ(written, 1);
    EXPECT_EQ(Contents(path), "; mine\r\n[P]\r\nk=2\r\nnew=3\r\n\r\n[Q]\r\nx=y\r\n");
    struct stat after {};
    stat(path.c_str(), &after);
    // A rename would have put a new file with another inode number under this name. The same
    // number shows that the old file was written to.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the same file";
    EXPECT_EQ(after.st_mode & 07777, 0666u);
    EXPECT_EQ(DirectoryEntries(), std::vector<std::string>{c.name});
    std::remove(path.c_str());
  }
}

// A write killed after making its temporary file, as the file-size limit's
// signal kills a process: the temporary file stays beside the file.
void KillWriteHalfWay(const std::string& path) {
  const pid_t child = fork();
  if (child == 0) {
    // The default action is set explicitly, as the child inherits an ignored signal from its
    // parent and would then live on with a failed write.
    std::signal(SIGXFSZ, SIG_DFL);
    // This signal normally dumps core, and a size of 0 keeps a core file from being written.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    rlimit small{};
    getrlimit(RLIMIT_FSIZE, &small);
    // Four bytes are fewer than the new contents need, so the write passes the limit after the
    // temporary file has been made.
    small.rlim_cur = 4;
    setrlimit(RLIMIT_FSIZE, &small);
    WritePrivateProfileString("P", "k", "a value longer than the limit", path.c_str());
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child that got through its write ends with _exit and fails this check, so the callers do not
  // go on as if a temporary file had been left.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
}

// The next write, or start-up, removes what killed writes left, and only
// that: names like the temporary files' that a write would never make,
// those of another file, and what is not a plain file all stay.
TEST_F(ProfileTest, RemovesTheTemporaryFilesOfKilledWrites) {
  // A real leftover ends in exactly six letters or digits. Here are five, seven, and six with a
  // hyphen among them. The last two names do fit the pattern, and are kept because one is a
  // directory and the other a symbolic link.
  const std::vector<std::string> kept = {
      "VORREL.INI.backup",          ".VORREL.INI.partial-a1B2c",  ".VORREL.INI.partial-a1B2c3d",
      ".VORREL.INI.partial-a1-2c3", ".OTHER.INI.partial-a1B2c3",  ".VORREL.INI.partial-subdir",
      ".VORREL.INI.partial-link12",
  };
  // Both ways of cleaning up have to give the same result from the same starting directory.
  const std::pair<const char*, std::function<void()>> next[] = {
      {"a write", [&] { EXPECT_TRUE(Write("P", "k", "2")); }},
      {"start-up", [&] { win::RemoveProfileLeftovers(path_.c_str()); }},
  };
  for (const auto& [what, run] : next) {
    SCOPED_TRACE(what);
    // The second pattern catches names that begin with a dot, such as leftovers, without matching
    // "." and "..".
    std::system(("rm -rf '" + dir_ + "'/* '" + dir_ + "'/.[!.]*").c_str());
    for (const std::string& name : kept) {
      if (name.find("subdir") != std::string::npos) {
        mkdir((dir_ + "/" + name).c_str(), 0700);
      } else if (name.find("link") != std::string::npos) {
        ASSERT_EQ(symlink("VORREL.INI.backup", (dir_ + "/" + name).c_str()), 0);
      } else {
        Put("mine", dir_ + "/" + name);
      }
    }
    Put("[P]\nk=1\n");
    KillWriteHalfWay(path_);
    // The two beyond the kept names are VORREL.INI and the killed write's temporary file, nine
    // entries in all.
    ASSERT_EQ(DirectoryEntries().size(), kept.size() + 2) << "the killed write left its temporary file";
    run();
    std::vector<std::string> expected = kept;
    expected.push_back("VORREL.INI");
    std::vector<std::string> entries = DirectoryEntries();
    // Directory order is arbitrary, so both lists are sorted before they are compared.
    std::sort(expected.begin(), expected.end());
    std::sort(entries.begin(), entries.end());
    EXPECT_EQ(entries, expected);
  }
  // Start-up makes no settings file where there is none.
  std::remove(path_.c_str());
  win::RemoveProfileLeftovers(path_.c_str());
  EXPECT_FALSE(Exists());
}

// Two processes that write at the same time lose nothing of each other.
TEST_F(ProfileTest, ConcurrentWritersLoseNothing) {
  constexpr int kKeys = 40;
  // Both processes add keys to one section of one file. A write puts back the contents it read
  // with its own change, so two that overlapped without a lock would drop one of the keys. Each
  // value equals its key, which makes the check at the end simple.
  auto writeKeys = [&](const char* prefix) {
    for (int i = 0; i < kKeys; ++i) {
      const std::string key = prefix + std::to_string(i);
      if (!Write("S", key.c_str(), key.c_str())) return false;
    }
    return true;
  };
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  // The child reports through its exit status, since a check that failed in its copy of the test
  // program would not be counted in the parent.
  if (child == 0) _exit(writeKeys("child") ? 0 : 1);
  EXPECT_TRUE(writeKeys("parent"));
  int status = 0;
  // The child has to be finished before the keys are read, or its last ones might not be there
  // yet.
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  for (const char* prefix : {"child", "parent"}) {
    for (int i = 0; i < kKeys; ++i) {
      const std::string key = prefix + std::to_string(i);
      EXPECT_EQ(Read("S", key.c_str()), key);
    }
  }
}

// Whether another process could take the file's lock right now.
bool OtherProcessCanLock(const std::string& path) {
  const pid_t child = fork();
  if (child == 0) {
    const int fd = open(path.c_str(), O_RDONLY);
    // LOCK_NB makes a held lock an immediate failure; without it the child would wait for the
    // parent, which is itself waiting for the child.
    _exit(fd >= 0 && flock(fd, LOCK_EX | LOCK_NB) == 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(ProfileTest, HeldLockNestsAndCoversTheReplacedFile) {
  {
    // The inner block ends this lock's life before the last checks, where another process must be
    // able to take it.
    const win::ProfileLock outer(path_.c_str());
    ASSERT_TRUE(outer.Held());
    EXPECT_FALSE(OtherProcessCanLock(path_));
    // Writes under the lock take it again without waiting for themselves,
    // and the file that replaces the old one is locked as well.
    ASSERT_TRUE(Write("P", "a", "1"));
    EXPECT_FALSE(OtherProcessCanLock(path_));
    ASSERT_TRUE(Write("P", "b", "2"));
    EXPECT_FALSE(OtherProcessCanLock(path_));
  }
  EXPECT_TRUE(OtherProcessCanLock(path_));
  EXPECT_EQ(Contents(), "[P]\na=1\nb=2\n");
  // Without its directory the path cannot be locked, and the caller learns this from Held.
  EXPECT_FALSE(win::ProfileLock((dir_ + "/no/such/dir/x.ini").c_str()).Held());
}

}  // namespace
