// The SDL2 backend on a real X server (a private Xvfb): what Present puts
// on the screen, read back with xwd, and what real pointer and keyboard
// input (warps and xdotool) turns into.
#include "platform/backend/sdl2/sdl2_backend.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <thread>
#include <ostream>
#include <vector>

#include "platform/api/keys.h"
#include "xvfb_server.h"
#include "xwd_reader.h"

namespace win {
namespace {

using testing::CaptureScreen;
using testing::Screenshot;
using testing::XvfbServer;

// Only keeps a lost event from hanging the test; never a speed check.
constexpr std::uint32_t kPatienceMs = 5000;

constexpr Pixel kRed = 0xFF0000;
constexpr Pixel kGreen = 0x00FF00;
constexpr Pixel kBlue = 0x0000FF;
constexpr Pixel kWhite = 0xFFFFFF;

void FillLogical(Surface& surface, const RECT& r, Pixel colour) {
  for (int y = r.top * surface.scale; y < r.bottom * surface.scale; ++y) {
    for (int x = r.left * surface.scale; x < r.right * surface.scale; ++x) surface.row(y)[x] = colour;
  }
}

class DisplayFixture : public ::testing::Test {
 protected:
  void StartOn(const std::string& screen) {
    std::string error;
    server_ = XvfbServer::Start(screen, error);
    if (!server_) GTEST_SKIP() << "no X server for this test: " << error;
    backend_ = Sdl2Backend::Open(&error);
    ASSERT_TRUE(backend_) << error;
  }

  BackendWindow OpenWindow(int x, int y, int width, int height) {
    BackendWindowDesc desc;
    desc.x = x;
    desc.y = y;
    desc.width = width;
    desc.height = height;
    desc.title = "test";
    const BackendWindow w = backend_->CreateWindow(desc);
    backend_->ShowWindow(w, BackendShow::Normal);
    return w;
  }

  // A window with the pointer in it, once the events of its showing have
  // been taken.
  BackendWindow OpenSettledWindow() {
    const BackendWindow w = OpenWindow(40, 30, 64, 48);
    backend_->WarpPointer(w, {5, 5});
    BackendEvent e;
    while (backend_->WaitEvent(e, 200)) {
    }
    return w;
  }

  // A menu's or a dropped list's window, not shown yet.
  BackendWindow CreatePopup(BackendWindow owner) {
    BackendWindowDesc desc;
    desc.x = 50;
    desc.y = 60;
    desc.width = 30;
    desc.height = 20;
    desc.decorated = false;
    desc.owner = owner;
    desc.noActivate = true;
    return backend_->CreateWindow(desc);
  }

  // The next event of `type`, skipping others; type None when none came.
  BackendEvent Next(BackendEventType type) {
    BackendEvent e;
    while (backend_->WaitEvent(e, kPatienceMs)) {
      if (e.type == type) return e;
    }
    return BackendEvent{};
  }

  Screenshot Capture() {
    Screenshot shot;
    std::string error;
    EXPECT_TRUE(CaptureScreen(server_->display(), shot, error)) << error;
    return shot;
  }

  static void Run(const std::string& command) { ASSERT_EQ(std::system(command.c_str()), 0) << command; }

  std::unique_ptr<XvfbServer> server_;
  std::unique_ptr<Sdl2Backend> backend_;
};

struct DisplayCase {
  const char* screen;
  SIZE size;  // device pixels
  int scale;  // what the backend must decide for that screen
  friend std::ostream& operator<<(std::ostream& out, const DisplayCase& c) { return out << c.screen; }
};

class Sdl2ScaledBackendTest : public DisplayFixture, public ::testing::WithParamInterface<DisplayCase> {
 protected:
  void SetUp() override { StartOn(GetParam().screen); }
  int scale() const { return GetParam().scale; }
};

INSTANTIATE_TEST_SUITE_P(Displays, Sdl2ScaledBackendTest,
                         ::testing::Values(DisplayCase{"1024x768x24", {1024, 768}, 1},
                                           // 2000 device pixels tall or more is high density.
                                           DisplayCase{"640x2000x24", {640, 2000}, 2}),
                         [](const auto& info) { return "Scale" + std::to_string(info.param.scale); });

TEST_P(Sdl2ScaledBackendTest, DecidesScaleAndKeepsGeometryLogical) {
  EXPECT_EQ(backend_->DisplayScale(), scale());
  const SIZE screen = backend_->ScreenSize();
  EXPECT_EQ(screen.cx * scale(), GetParam().size.cx);
  EXPECT_EQ(screen.cy * scale(), GetParam().size.cy);

  const BackendWindow w = OpenWindow(20, 10, 32, 24);
  ASSERT_NE(w, 0u);
  EXPECT_EQ(backend_->WindowPosition(w), (POINT{20, 10}));
  backend_->MoveWindow(w, 33, 44);
  EXPECT_EQ(backend_->WindowPosition(w), (POINT{33, 44}));
}

// A logical pixel of a window and the colour the screen must show there.
struct Probe {
  int x;
  int y;
  Pixel colour;
};

TEST_P(Sdl2ScaledBackendTest, PresentShowsTheBufferAndOnlyTheGivenRectangle) {
  const int s = scale();
  const POINT origin{40, 30};  // logical
  const BackendWindow w = OpenWindow(origin.x, origin.y, 64, 48);
  // Checks both the first and the last device pixel of each probe.
  const auto expectOnScreen = [&](const std::vector<Probe>& probes) {
    const Screenshot shot = Capture();
    ASSERT_FALSE(shot.pixels.empty());
    for (const Probe& p : probes) {
      for (int corner : {0, s - 1}) {
        EXPECT_EQ(shot.at((origin.x + p.x) * s + corner, (origin.y + p.y) * s + corner), p.colour)
            << "logical " << p.x << "," << p.y << " corner " << corner;
      }
    }
  };

  Surface surface(64, 48, s, kGreen);
  FillLogical(surface, {0, 0, 32, 48}, kRed);
  FillLogical(surface, {5, 7, 6, 8}, kWhite);
  backend_->Present(w, surface, {0, 0, 64, 48});
  expectOnScreen({{0, 0, kRed}, {31, 47, kRed}, {32, 0, kGreen}, {63, 47, kGreen},
                  {5, 7, kWhite}, {4, 7, kRed}, {5, 8, kRed}});

  FillLogical(surface, {0, 0, 64, 48}, kBlue);
  backend_->Present(w, surface, {10, 10, 40, 15});
  expectOnScreen({{10, 10, kBlue}, {39, 14, kBlue}, {9, 10, kRed}, {40, 14, kGreen},
                  {39, 15, kGreen}, {10, 9, kRed}});
}

TEST_P(Sdl2ScaledBackendTest, PointerEventsArriveInLogicalCoordinates) {
  const int s = scale();
  const BackendWindow w = OpenWindow(40, 30, 64, 48);

  backend_->WarpPointer(w, {5, 7});
  BackendEvent e = Next(BackendEventType::MouseMove);
  EXPECT_EQ(e.window, w);
  EXPECT_EQ(e.pos, (POINT{5, 7}));

  // The last device pixel of logical (9, 3) still belongs to it.
  Run("xdotool mousemove " + std::to_string((40 + 9) * s + s - 1) + " " + std::to_string((30 + 3) * s + s - 1));
  e = Next(BackendEventType::MouseMove);
  EXPECT_EQ(e.pos, (POINT{9, 3}));

  Run("xdotool click 3 click 4 click 5");
  e = Next(BackendEventType::MouseDown);
  EXPECT_EQ(e.button, MouseButton::Right);
  EXPECT_EQ(e.pos, (POINT{9, 3}));
  EXPECT_EQ(Next(BackendEventType::MouseUp).button, MouseButton::Right);
  e = Next(BackendEventType::MouseWheel);
  EXPECT_EQ(e.wheel, 1);
  EXPECT_EQ(e.pos, (POINT{9, 3}));
  EXPECT_EQ(Next(BackendEventType::MouseWheel).wheel, -1);
}

// At scale 2 too, where scaling huge values would overflow.
TEST_P(Sdl2ScaledBackendTest, BadInputIsHarmless) {
  const BackendWindow w = OpenWindow(40, 30, 16, 16);
  const BackendWindow unknown = w + 1000;
  Surface surface(16, 16, scale(), kRed);
  backend_->Present(unknown, surface, {0, 0, 16, 16});
  backend_->Present(w, surface, {-50, -50, 500, 500});  // clipped
  backend_->Present(w, surface, {12, 12, 4, 4});        // inverted: nothing
  backend_->Present(w, surface, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
  Surface larger(40, 40, scale(), kGreen);              // bigger than the window
  backend_->Present(w, larger, {0, 0, 40, 40});
  const Screenshot shot = Capture();
  ASSERT_FALSE(shot.pixels.empty());
  EXPECT_EQ(shot.at((40 + 15) * scale(), (30 + 15) * scale()), kGreen);

  backend_->ShowWindow(unknown, BackendShow::Normal);
  backend_->RaiseWindow(unknown);
  backend_->SetTitle(unknown, "x");
  backend_->MoveWindow(unknown, 1, 1);
  backend_->WarpPointer(unknown, {1, 1});
  backend_->DestroyWindow(unknown);
  EXPECT_EQ(backend_->WindowPosition(unknown), (POINT{0, 0}));

  const Image empty;
  Image short_{32, 32, std::vector<std::uint32_t>(10, 0xFF000000), {40, -3}};
  Image cursor{32, 32, std::vector<std::uint32_t>(32 * 32, 0xFF000000), {40, -3}};  // hot spot outside
  backend_->SetCursor(&empty);
  backend_->SetCursor(&short_);
  backend_->SetCursor(&cursor);
  backend_->SetCursor(&cursor);
  backend_->SetCursor(nullptr);
  BackendWindowDesc desc;
  desc.width = 0;  // refused sizes still give a window
  desc.height = -5;
  desc.icon = &short_;
  const BackendWindow tiny = backend_->CreateWindow(desc);
  EXPECT_NE(tiny, 0u);
  backend_->DestroyWindow(tiny);
  desc.x = INT_MIN;
  desc.width = INT_MAX;
  const BackendWindow huge = backend_->CreateWindow(desc);
  backend_->MoveWindow(huge, INT_MAX, INT_MIN);
  backend_->WarpPointer(huge, {INT_MAX, INT_MIN});
  backend_->DestroyWindow(huge);

  // No audio device here: the beep is silent and the wait still ends.
  backend_->Beep();
  BackendEvent e;
  while (backend_->WaitEvent(e, 0)) {
  }
}

class Sdl2BackendTest : public DisplayFixture {
 protected:
  void SetUp() override { StartOn("1024x768x24"); }
};

struct KeySeen {
  int key;
  bool shift;
  bool ctrl;
  bool alt;
  friend bool operator==(const KeySeen&, const KeySeen&) = default;
};

TEST_F(Sdl2BackendTest, KeysArriveAsVirtualKeysWithModifiersAndText) {
  const BackendWindow w = OpenWindow(40, 30, 64, 48);
  backend_->WarpPointer(w, {5, 5});

  Run("xdotool key a F2 Return shift+Tab ctrl+c alt+F4 7 Left Delete Escape");
  const std::vector<KeySeen> expected{
      {'A', false, false, false},        {VK_F2, false, false, false},     {VK_RETURN, false, false, false},
      {VK_SHIFT, true, false, false},    {VK_TAB, true, false, false},     {VK_CONTROL, false, true, false},
      {'C', false, true, false},         {VK_MENU, false, false, true},    {VK_F1 + 3, false, false, true},
      {'7', false, false, false},        {VK_LEFT, false, false, false},   {VK_DELETE, false, false, false},
      {VK_ESCAPE, false, false, false},
  };
  std::vector<KeySeen> seen;
  std::vector<std::string> texts;
  BackendEvent e;
  while (seen.size() < expected.size() && backend_->WaitEvent(e, kPatienceMs)) {
    if (e.type == BackendEventType::KeyDown) {
      EXPECT_EQ(e.window, w);
      EXPECT_FALSE(e.repeat);
      seen.push_back({e.key, e.shift, e.ctrl, e.alt});
    }
    if (e.type == BackendEventType::Text) texts.push_back(e.text);
  }
  EXPECT_EQ(seen, expected);
  // Control characters (Enter, Tab, Ctrl+C, Escape...) are no text.
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "7"}));
}

struct XSeen {
  int key;
  std::uint32_t keysym;
  std::uint16_t keycode;
  std::uint16_t modifiers;
  friend bool operator==(const XSeen&, const XSeen&) = default;
  friend std::ostream& operator<<(std::ostream& out, const XSeen& k) {
    return out << k.key << " " << std::hex << k.keysym << std::dec << " " << k.keycode << " " << k.modifiers;
  }
};

// A screen reader matches its commands by X's keycode and speaks keys by
// keysym: each key carries them and X's modifier mask, a key without a
// code of the program's too (the keypad's plus), and a shifted letter its
// capital. Xvfb's keymap is the PC keyboard's.
TEST_F(Sdl2BackendTest, KeysCarryTheNamesXGivesThemForAScreenReader) {
  const BackendWindow w = OpenWindow(40, 30, 64, 48);
  backend_->WarpPointer(w, {5, 5});

  Run("xdotool key a shift+b KP_Add Insert");
  const std::vector<XSeen> expected{
      {'A', 'a', 38, 0}, {VK_SHIFT, 0xFFE1, 50, 1}, {'B', 'B', 56, 1}, {0, 0xFFAB, 86, 0}, {VK_INSERT, 0xFF63, 118, 0},
  };
  std::vector<XSeen> seen;
  BackendEvent e;
  while (seen.size() < expected.size() && backend_->WaitEvent(e, kPatienceMs)) {
    if (e.type == BackendEventType::KeyDown) seen.push_back({e.key, e.keysym, e.keycode, e.keyModifiers});
  }
  EXPECT_EQ(seen, expected);
}

// Without a window manager SDL gives every window it shows the focus; a
// popup (a menu, a dropped list) must not take it from its owner, which at
// most hears again that it has it.
TEST_F(Sdl2BackendTest, APopupLeavesTheFocusAndTheKeysWithItsOwner) {
  const BackendWindow owner = OpenSettledWindow();
  const BackendWindow popup = CreatePopup(owner);
  BackendEvent e;

  struct Round {
    const char* what;
    std::function<void()> act;
    const char* key;
  };
  const Round rounds[] = {
      {"the popup shows", [&] { backend_->ShowWindow(popup, BackendShow::Normal); }, "a"},
      {"the popup is gone", [&] { backend_->DestroyWindow(popup); }, "b"},
  };
  for (const Round& round : rounds) {
    round.act();
    Run(std::string("xdotool key ") + round.key);
    BackendEvent key;
    while (key.type == BackendEventType::None && backend_->WaitEvent(e, kPatienceMs)) {
      EXPECT_NE(e.type, BackendEventType::FocusLost) << round.what;
      if (e.type == BackendEventType::FocusGained) {
        EXPECT_EQ(e.window, owner) << round.what;
      }
      if (e.type == BackendEventType::KeyDown) key = e;
    }
    EXPECT_EQ(key.key, std::toupper(round.key[0])) << round.what;
    EXPECT_EQ(key.window, owner) << round.what;
  }
}

struct KeyChange {
  BackendEventType type;
  int key;
  BackendWindow window;
  bool repeat;
  friend bool operator==(const KeyChange&, const KeyChange&) = default;
  friend std::ostream& operator<<(std::ostream& out, const KeyChange& k) {
    return out << (k.type == BackendEventType::KeyDown ? "down " : "up ") << k.key << " in " << k.window
               << (k.repeat ? " repeated" : "");
  }
};

// SDL releases the keys held as a window loses the focus and presses the
// modifiers still held as it gets it back. A popup's round trip must not
// reach its owner as a fresh Alt press, which would close a menu opened
// with Alt+letter at once: the owner hears of the keys as they were
// really released, and of a later Alt press as a new one.
TEST_F(Sdl2BackendTest, KeysHeldAsAPopupShowsStayHeldForItsOwner) {
  const BackendWindow owner = OpenSettledWindow();
  const BackendWindow popup = CreatePopup(owner);
  BackendEvent e;
  std::vector<KeyChange> changes;
  // Takes events up to the first that `last` accepts, noting key changes.
  const auto takeUntil = [&](const std::function<bool(const BackendEvent&)>& last) {
    while (backend_->WaitEvent(e, kPatienceMs)) {
      if (e.type == BackendEventType::KeyDown || e.type == BackendEventType::KeyUp)
        changes.push_back({e.type, e.key, e.window, e.repeat});
      if (last(e)) return;
    }
  };
  const auto isKey = [](BackendEventType type, int key) {
    return [=](const BackendEvent& e) { return e.type == type && e.key == key; };
  };
  using enum BackendEventType;

  Run("xdotool keydown alt keydown g");
  takeUntil(isKey(KeyDown, 'G'));
  backend_->ShowWindow(popup, BackendShow::Normal);
  // The pointer's move comes after the focus has been to the popup and
  // back, while the keys are still held.
  backend_->WarpPointer(owner, {7, 7});
  takeUntil([](const BackendEvent& e) { return e.type == MouseMove && e.pos == POINT{7, 7}; });
  Run("xdotool keyup g keyup alt");
  takeUntil(isKey(KeyUp, VK_MENU));
  Run("xdotool key alt");
  takeUntil(isKey(KeyUp, VK_MENU));
  // SDL does not report G's real release after releasing it itself.
  EXPECT_EQ(changes, (std::vector<KeyChange>{{KeyDown, VK_MENU, owner, false},
                                             {KeyDown, 'G', owner, false},
                                             {KeyUp, 'G', owner, false},
                                             {KeyUp, VK_MENU, owner, false},
                                             {KeyDown, VK_MENU, owner, false},
                                             {KeyUp, VK_MENU, owner, false}}));
}

TEST_F(Sdl2BackendTest, EventsOfADestroyedWindowAreDropped) {
  const BackendWindow gone = OpenWindow(40, 30, 64, 48);
  backend_->WarpPointer(gone, {5, 5});
  Run("xdotool click 1");
  // Taking the press pulls the release into SDL's queue as well.
  EXPECT_EQ(Next(BackendEventType::MouseDown).window, gone);
  backend_->DestroyWindow(gone);
  BackendEvent e;
  while (backend_->WaitEvent(e, 200)) EXPECT_NE(e.window, gone) << static_cast<int>(e.type);
}

TEST_F(Sdl2BackendTest, AWakeFromAnotherThreadEndsAWaitForEver) {
  OpenSettledWindow();
  BackendEvent e;
  // A wake made before the wait counts as well. Without one, the test
  // would hang until CTest ends it.
  backend_->Wake();
  while (backend_->WaitEvent(e, UINT32_MAX)) {
  }
  std::thread waker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    backend_->Wake();
  });
  while (backend_->WaitEvent(e, UINT32_MAX)) {
  }
  waker.join();
}

int ThreadCount() {
  return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                        std::filesystem::directory_iterator()));
}

TEST_F(Sdl2BackendTest, BeepLeavesNoAudioThreadBehind) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays into nothing
  const int idle = ThreadCount();
  backend_->Beep();
  EXPECT_GT(ThreadCount(), idle) << "the tone did not start";
  BackendEvent e;
  for (int wait = 0; wait < 10 && ThreadCount() > idle; ++wait) backend_->WaitEvent(e, 1000);
  EXPECT_EQ(ThreadCount(), idle);
}

TEST_F(Sdl2BackendTest, ClipboardKeepsUtf8Text) {
  backend_->SetClipboardText("Gr\xC3\xB6\xC3\x9F" "e 42");
  EXPECT_EQ(backend_->ClipboardText(), "Gr\xC3\xB6\xC3\x9F" "e 42");
}

}  // namespace
}  // namespace win
