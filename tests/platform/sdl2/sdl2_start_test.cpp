// The SDL2 backend's start and clock, on a real X server (a private Xvfb)
// where one is needed: the video drivers it accepts, the tick count the
// dice are seeded from, and the signals that ask the program to quit.
#include "platform/backend/sdl2/sdl2_backend.h"

#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

#include "scoped_env.h"
#include "xvfb_server.h"

namespace win {
namespace {

using testing::ScopedEnv;
using testing::XvfbServer;

// Only keeps a lost event from hanging the test; never a speed check.
constexpr std::uint32_t kPatienceMs = 5000;

// The system's uptime in milliseconds, which the kernel reports in
// hundredths of a second, cut down.
std::int64_t UptimeMs() {
  std::ifstream file("/proc/uptime");
  double seconds = -1;
  file >> seconds;
  return std::llround(seconds * 1000);
}

std::unique_ptr<XvfbServer> StartServer() {
  std::string error;
  auto server = XvfbServer::Start("640x480x24", error);
  if (!server) ADD_FAILURE() << "no X server: " << error;
  return server;
}

TEST(Sdl2BackendStart, TickCountIsTheUptimeSoStartsASecondApartSeedTheDiceApart) {
  if (testing::FindProgram("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
  const auto server = StartServer();
  ASSERT_TRUE(server);
  std::uint32_t seeds[2] = {};
  for (std::uint32_t& seed : seeds) {
    if (&seed != seeds) std::this_thread::sleep_for(std::chrono::seconds(1));
    std::string error;
    const auto backend = Sdl2Backend::Open(&error);
    ASSERT_TRUE(backend) << error;
    const std::int64_t before = UptimeMs();
    const std::uint32_t tick = backend->TickCount();
    const std::int64_t after = UptimeMs();
    // Compared as the 32-bit count it is, which wraps after 49.7 days.
    const auto sinceBefore = static_cast<std::int32_t>(tick - static_cast<std::uint32_t>(before));
    EXPECT_GE(sinceBefore, -2) << "uptime " << before << " ms, tick count " << tick;
    EXPECT_LE(sinceBefore, after - before + 12) << "uptime " << before << " ms, tick count " << tick;
    seed = tick & 0xFFFF;
  }
  EXPECT_GE((seeds[1] - seeds[0]) & 0xFFFF, 1000u) << "seeds " << seeds[0] << " and " << seeds[1];
}

struct DriverCase {
  const char* name;
  const char* userDriver;  // SDL_VIDEODRIVER, or none
  bool opens;
  friend std::ostream& operator<<(std::ostream& out, const DriverCase& c) { return out << c.name; }
};

class Sdl2BackendWithoutDisplay : public ::testing::TestWithParam<DriverCase> {};

INSTANTIATE_TEST_SUITE_P(Drivers, Sdl2BackendWithoutDisplay,
                         ::testing::Values(DriverCase{"NoneShowsAWindow", nullptr, false},
                                           DriverCase{"TheUsersChoiceWins", "offscreen", true},
                                           DriverCase{"WaylandIsPassedOver", "Wayland", false},
                                           DriverCase{"TheUsersListGoesOnPastWayland", "wayland,offscreen", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(Sdl2BackendWithoutDisplay, OpensOnlyWhereItCanBeSeen) {
  const ScopedEnv display("DISPLAY", nullptr);
  const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
  const ScopedEnv runtime("XDG_RUNTIME_DIR", nullptr);
  const ScopedEnv driver("SDL_VIDEODRIVER", GetParam().userDriver);
  std::string error;
  const auto backend = Sdl2Backend::Open(&error);
  EXPECT_EQ(backend != nullptr, GetParam().opens) << error;
  EXPECT_TRUE(backend || error.rfind("no display: ", 0) == 0) << error;
}

class Sdl2BackendQuitSignal : public ::testing::TestWithParam<int> {};

INSTANTIATE_TEST_SUITE_P(Signals, Sdl2BackendQuitSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const auto& info) { return std::string(sigabbrev_np(info.param)); });

TEST_P(Sdl2BackendQuitSignal, BecomesTheQuitEvent) {
  if (testing::FindProgram("Xvfb").empty()) GTEST_SKIP() << "Xvfb is not installed";
  struct sigaction before {};
  sigaction(GetParam(), nullptr, &before);
  // A shell without job control starts background jobs ignoring SIGINT;
  // the program leaves such a signal ignored.
  if (before.sa_handler == SIG_IGN) GTEST_SKIP() << "the test was started ignoring the signal";
  const auto server = StartServer();
  ASSERT_TRUE(server);
  std::string error;
  const auto backend = Sdl2Backend::Open(&error);
  ASSERT_TRUE(backend) << error;

  raise(GetParam());
  BackendEvent e;
  bool quit = false;
  while (!quit && backend->WaitEvent(e, kPatienceMs)) quit = e.type == BackendEventType::Quit;
  EXPECT_TRUE(quit);
}

}  // namespace
}  // namespace win
