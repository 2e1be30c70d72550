// Each step of a settings write failing with a real error: the old file
// stays as it was, no temporary file stays beside it, the caller hears of
// the failure, and the next write works.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/api/profile.h"
#include "platform/profile/profile_calls.h"

namespace win::profile {
namespace {

enum class Step { MakeTemporary, Write, Flush, Rename, Lock, Reserve, Truncate };

// Which call fails, and how: the `nth` call of that step fails with `error`,
// every other call goes through. `inPlace` makes every temporary file fail
// as in a directory the player may not write, so the file is rewritten in
// place.
struct Fault {
  Step step;
  int nth;
  int error;
  bool inPlace;
};

Fault g_fault;
int g_calls;

bool Fails(Step step) {
  if (step == Step::MakeTemporary && g_fault.inPlace) {
    errno = EACCES;
    return true;
  }
  if (step != g_fault.step || ++g_calls != g_fault.nth) return false;
  errno = g_fault.error;
  return true;
}

const FileCalls kFailing{
    [](char* pattern, int flags) { return Fails(Step::MakeTemporary) ? -1 : ::mkostemp(pattern, flags); },
    [](int fd, const void* data, std::size_t size) { return Fails(Step::Write) ? -1 : ::write(fd, data, size); },
    [](int fd) { return Fails(Step::Flush) ? -1 : ::fsync(fd); },
    [](const char* from, const char* to) { return Fails(Step::Rename) ? -1 : ::rename(from, to); },
    [](int fd, int operation) { return Fails(Step::Lock) ? -1 : ::flock(fd, operation); },
    [](int fd, int mode, off_t offset, off_t length) {
      return Fails(Step::Reserve) ? -1 : ::fallocate(fd, mode, offset, length);
    },
    [](int fd, off_t length) { return Fails(Step::Truncate) ? -1 : ::ftruncate(fd, length); },
};

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::vector<std::string> Entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
  return names;
}

TEST(ProfileFailure, EachStepOfAWriteFailsCleanly) {
  struct Case {
    const char* what;
    Fault fault;
    bool written;  // a temporary file that cannot be made sends the write in place
  };
  const Case kCases[] = {
      {"no temporary file: permission", {Step::MakeTemporary, 1, EACCES, false}, true},
      {"no temporary file: no space", {Step::MakeTemporary, 1, ENOSPC, false}, true},
      {"writing: no space", {Step::Write, 1, ENOSPC, false}, false},
      {"writing: I/O error", {Step::Write, 1, EIO, false}, false},
      {"flushing: I/O error", {Step::Flush, 1, EIO, false}, false},
      {"flushing: no space", {Step::Flush, 1, ENOSPC, false}, false},
      {"renaming: permission", {Step::Rename, 1, EACCES, false}, false},
      {"renaming: I/O error", {Step::Rename, 1, EIO, false}, false},
      {"locking the file: no locks left", {Step::Lock, 1, ENOLCK, false}, false},
      {"locking the new file: no locks left", {Step::Lock, 2, ENOLCK, false}, false},
      {"in place, reserving: no space", {Step::Reserve, 1, ENOSPC, true}, false},
      {"in place, writing: I/O error", {Step::Write, 1, EIO, true}, false},
      {"in place, writing: no space", {Step::Write, 1, ENOSPC, true}, false},
      {"in place, cutting: I/O error", {Step::Truncate, 1, EIO, true}, false},
      {"in place, flushing: I/O error", {Step::Flush, 1, EIO, true}, false},
      {"in place, locking: no locks left", {Step::Lock, 1, ENOLCK, true}, false},
  };
  char pattern[] = "/tmp/profile_failure_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string dir = pattern;
  const std::string path = dir + "/VORREL.INI";
  // Longer than the new contents, so a cut-short rewrite would show.
  const std::string before = "; kept\r\n[Names]\r\nName1=Ann\r\n\r\n[Other]\r\nlong=" + std::string(40, 'x') + "\r\n";
  const FileCalls real = Calls();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::ofstream(path, std::ios::binary) << before;
    g_fault = c.fault;
    g_calls = 0;
    Calls() = kFailing;
    const BOOL written = WritePrivateProfileString("Other", "long", "short", path.c_str());
    Calls() = real;
    EXPECT_GE(g_calls, c.fault.inPlace && c.fault.step == Step::MakeTemporary ? 0 : c.fault.nth) << "never reached";
    const std::string after = "; kept\r\n[Names]\r\nName1=Ann\r\n\r\n[Other]\r\nlong=short\r\n";
    EXPECT_EQ(written, c.written ? TRUE : FALSE);
    EXPECT_EQ(Contents(path), c.written ? after : before);
    EXPECT_EQ(Entries(dir), std::vector<std::string>{"VORREL.INI"});
    // The program goes on: the next write works.
    EXPECT_TRUE(WritePrivateProfileString("Names", "Name1", "Bo", path.c_str()));
    EXPECT_EQ(Contents(path), "; kept\r\n[Names]\r\nName1=Bo\r\n\r\n[Other]\r\nlong=" +
                                  std::string(c.written ? "short" : std::string(40, 'x')) + "\r\n");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace win::profile
