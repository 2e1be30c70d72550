/*
 * Checks that a file name takes the place of the program's own name in its path, within a buffer
 * of fixed size. The helpers run the path function on made-up module paths, so limits and cut
 * paths can be tested without a program installed there. The last test uses the running program
 * instead and takes /proc/self/exe as the truth, which ties it to Linux.
 */
#include "storage/executable_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/api/module_file.h"

namespace {

// The length is passed apart from the path so that a test can report a path as cut. The copy stops
// one byte short of the zeroed buffer's end, which keeps a terminator.
std::string Beside(const std::string& modulePath, int moduleLength, const char* fileName = "VORREL.INI") {
  char path[PathBufferSize] = {};
  std::memcpy(path, modulePath.data(), std::min(modulePath.size(), PathBufferSize - 1));
  PlaceBesideModule(path, moduleLength, fileName);
  return path;
}

std::string Beside(const std::string& modulePath) {
  return Beside(modulePath, static_cast<int>(modulePath.size()));
}

TEST(PathBesideExecutable, AppendsTheNameWhileTheDirectoryLeavesRoom) {
  // The longest directory part, separator included, that still takes a name.
  const std::size_t longest = PathBufferSize - 13;
  const std::string fits = "/" + std::string(longest - 2, 'd') + "/";
  const std::string tooLong = "/" + std::string(longest - 1, 'd') + "/";
  ASSERT_EQ(fits.size(), longest);

  EXPECT_EQ(Beside("/opt/vorrel/bin/vorrel"), "/opt/vorrel/bin/VORREL.INI");
  EXPECT_EQ(Beside("/games/a:b\\c/vorrel"), "/games/a:b\\c/VORREL.INI") << "':' and '\\' are plain characters";
  EXPECT_EQ(Beside("/vorrel"), "/VORREL.INI");
  EXPECT_EQ(Beside(fits + "vorrel"), fits + "VORREL.INI");
  // The limit does not depend on the name: this directory plus "VORREL.INI" and its terminator
  // would take PathBufferSize - 1 bytes, yet it is turned down.
  EXPECT_EQ(Beside(tooLong + "x"), tooLong) << "over the limit keeps the bare directory";
  // The directory is within the limit, but 20 characters and a terminator overrun the buffer by 8
  // bytes.
  EXPECT_EQ(Beside(fits + "x", static_cast<int>(fits.size()) + 1, std::string(20, 'n').c_str()), fits)
      << "a long file name that does not fit is not cut";
}

TEST(PathBesideExecutable, APathThatWasCutGivesNoDirectory) {
  // GetModuleFileName reports a cut path with the buffer's size: its last
  // '/' would name some ancestor directory.
  EXPECT_EQ(Beside("/a/b/c", static_cast<int>(PathBufferSize)), "");
  EXPECT_EQ(Beside("", 0), "");
}

TEST(PathBesideExecutable, FindsTheFileBesideThisProgram) {
  char self[PathBufferSize] = {};
  // readlink writes no terminator; the zeroed array and the byte held back supply it.
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  std::string expected = self;
  expected.resize(expected.rfind('/') + 1);

  char path[PathBufferSize];
  PathBesideExecutable("VORREL.HLP", path);
  EXPECT_EQ(std::string(path), expected + "VORREL.HLP");

  // The module's name, whole when it fits and marked as cut when not.
  char exact[PathBufferSize];
  const int length = win::GetModuleFileName(nullptr, exact, sizeof exact);
  EXPECT_STREQ(exact, self);
  char small[8];
  EXPECT_EQ(win::GetModuleFileName(nullptr, small, sizeof small), 8);
  EXPECT_EQ(std::string(small), std::string(self).substr(0, 7));
  std::vector<char> justEnough(static_cast<std::size_t>(length) + 1);
  EXPECT_EQ(win::GetModuleFileName(nullptr, justEnough.data(), length + 1), length) << "less than the size: whole";
  // Both calls return `length`, so only a result below the size passed in proves that the name is
  // whole.
  EXPECT_EQ(win::GetModuleFileName(nullptr, justEnough.data(), length), length) << "the size itself: cut";
  EXPECT_EQ(std::strlen(justEnough.data()), static_cast<std::size_t>(length) - 1);
}

}  // namespace
