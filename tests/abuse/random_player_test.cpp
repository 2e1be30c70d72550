// The random player on the whole program: `./test` runs a short stream of
// a fixed seed; by hand, any length and seed:
//   abuse_random_player --events 2000000 --seed 7
// The program that ends by itself (Exit, Alt+F4) starts again until the
// events are done; each end leaves no window, DC, GDI object or menu.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>

#include "../ui/main_window_fixture.h"
#include "fresh_program.h"
#include "random_player.h"

namespace {

long eventCount = 1500;
std::uint32_t seed = 1;

using main_window_test::MainWindowTest;

using RandomPlayerTest = MainWindowTest;

TEST_F(RandomPlayerTest, KeepsTheGameAndTheLayerSound) {
  WriteSettings("[Players]\nNumber=1\n");
  abuse::RandomPlayer player(seed, eventCount);
  int starts = 0;
  while (player.EventsLeft() > 0 && player.Fault().empty()) {
    ++starts;
    ForgetProgram();
    StartLayer();
    player.Join(*headless);
    WinMain(main_window_test::Instance, win::HINSTANCE(), nullptr, win::SW_SHOWNORMAL);
    const bool endedByItself = player.EventsLeft() > 0 && player.Fault().empty();
    player.Leave();
    if (endedByItself) {
      const win::LayerCounts left = win::CountLayer();
      EXPECT_EQ(left.windows + left.dcs + left.gdiObjects + left.menus, 0u)
          << "the program ended after event " << player.EventsDone() << " leaving " << left.windows << " windows, "
          << left.dcs << " DCs, " << left.gdiObjects << " GDI objects, " << left.menus << " menus";
    }
    win::ShutdownLayer();
  }
  EXPECT_EQ(player.Fault(), "") << "seed " << seed;
  std::printf("seed %u: %ld events, %d starts of the program\n", seed, player.EventsDone(), starts);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--events") == 0) eventCount = std::atol(argv[i + 1]);
    else if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<std::uint32_t>(std::strtoul(argv[i + 1], nullptr, 10));
  }
  return RUN_ALL_TESTS();
}
