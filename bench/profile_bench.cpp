// A settings write as the program makes one: replacing the file through a
// temporary file (with the directory listed for leftovers of killed writes,
// empty or holding 1000 other files), and rewriting it in place where no
// temporary file fits beside it. Each write is flushed to the disk.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/api/profile.h"

namespace {

// A directory of its own under /tmp, removed with its files at the end.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    char pattern[] = "/tmp/profile_bench_XXXXXX";
    path_ = mkdtemp(pattern) ? pattern : "";
  }
  ~ScratchDirectory() { std::system(("rm -rf '" + path_ + "'").c_str()); }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A settings file as a long-played game leaves it.
constexpr char Settings[] =
    "[Players]\nNumber=2\nName1=Ann\nName2=Bob\n[Options]\nColor1=2\nColor2=15\nColor3=0\nColor4=15\n"
    "Color5=0\nOptions=3\n[High Scores]\n";

void Write(benchmark::State& state, const std::string& path) {
  std::ofstream(path) << Settings;
  int value = 0;
  for (auto _ : state) {
    const std::string text = std::to_string(++value % 16);
    if (!win::WritePrivateProfileString("Options", "Color1", text.c_str(), path.c_str())) {
      state.SkipWithError("the write failed");
      break;
    }
  }
}

void BM_ReplaceThroughTemporaryFile(benchmark::State& state) {
  const ScratchDirectory directory;
  for (int file = 0; file < state.range(0); ++file) {
    std::ofstream(directory.Path() + "/other" + std::to_string(file));
  }
  Write(state, directory.Path() + "/VORREL.INI");
}
BENCHMARK(BM_ReplaceThroughTemporaryFile)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_RewriteInPlace(benchmark::State& state) {
  const ScratchDirectory directory;
  Write(state, directory.Path() + "/" + std::string(246, 'L') + ".INI");
}
BENCHMARK(BM_RewriteInPlace)->Unit(benchmark::kMicrosecond);

}  // namespace
