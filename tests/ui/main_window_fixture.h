// The real program on the headless backend: its settings file beside the
// test program, which the main window's tests take in turn (a file lock
// beside it, as their processes run at the same time), helpers that click
// on the board in client coordinates, and read-back of what was presented.
#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "engine/game_state.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/api/layer.h"
#include "platform/api/win_user.h"
#include "storage/high_score_table.h"
#include "storage/settings.h"
#include "ui/board_layout.h"
#include "ui/color_scheme.h"
#include "ui/commands.h"
#include "ui/focus_stops.h"
#include "ui/start_up.h"
#include "ui/window_handles.h"

namespace main_window_test {

inline const win::HINSTANCE Instance(1);

// The default colours of the board, and the action button's face.
constexpr win::COLORREF Green = win::RGB(0, 128, 0);
constexpr win::COLORREF White = win::RGB(255, 255, 255);
constexpr win::COLORREF Black = win::RGB(0, 0, 0);
constexpr win::COLORREF ButtonFace = win::RGB(192, 192, 192);

// The path of a file beside the test program.
inline std::string BesideTest(const char* name) {
  char path[PathBufferSize];
  PathBesideExecutable(name, path);
  return path;
}

class MainWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    lockFd_ = open(BesideTest("main_window_test.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    ASSERT_GE(lockFd_, 0);
    ASSERT_EQ(flock(lockFd_, LOCK_EX), 0);
    std::remove(SettingsFile().c_str());
    std::remove(JournalFile().c_str());
    gameState = GameState{};
    settings = Settings{};
    windowHandles = WindowHandles{};
    NewHighScoreRank = 0;
    currentStop = -1;
  }

  void TearDown() override {
    win::ShutdownLayer();
    EXPECT_FALSE(drawingSet.backgroundBrush || drawingSet.cardBrush || drawingSet.textPen || drawingSet.bigFont ||
                 drawingSet.smallFont)
        << "the drawing set outlives the program";
    std::remove(SettingsFile().c_str());
    std::remove(JournalFile().c_str());
    if (lockFd_ >= 0) close(lockFd_);
  }

  static std::string SettingsFile() { return BesideTest("VORREL.INI"); }
  // The journal of a portable copy, beside the settings file.
  static std::string JournalFile() { return BesideTest("games.txt"); }
  static void WriteSettings(const std::string& text) { std::ofstream(SettingsFile()) << text; }

  void StartLayer(win::HeadlessOptions options = {}) {
    auto backend = std::make_unique<win::HeadlessBackend>(options);
    headless = backend.get();
    win::InitLayer(std::move(backend));
  }

  // The program as the entry point starts it when the players are not
  // asked for: the stored players' first game. Null when it cannot start.
  win::HWND StartProgram(const std::string& storedSettings) {
    WriteSettings(storedSettings);
    StartLayer();
    const win::HWND window = CreateMainWindow(Instance, win::HINSTANCE(), win::SW_SHOWNORMAL);
    if (window) win::SendMessage(window, win::WM_COMMAND, NewPlayersCommand, 1);
    Pump();
    return window;
  }

  win::BackendWindow Shown(win::HWND window) const { return win::GetBackendWindow(window); }

  // The presented pixel at a point of the main window's client area.
  win::COLORREF ClientPixel(win::HWND window, int x, int y) const {
    const win::POINT content = ToContent(window, {x, y});
    return headless->PixelAt(Shown(window), content.x, content.y);
  }

  // A press and release of the left button at a client point, and the
  // messages that follow, handled.
  void ClickAt(win::HWND window, win::POINT client) {
    headless->Click(Shown(window), ToContent(window, client));
    Pump();
  }
  void ClickIn(win::HWND window, const BoardRect& r) {
    ClickAt(window, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }

  // Handles every message that is ready, then shows what was drawn.
  static void Pump() {
    win::MSG message;
    while (win::PeekMessage(&message, win::HWND(), 0, 0, win::PM_REMOVE)) {
      win::TranslateMessage(&message);
      win::DispatchMessage(&message);
    }
    win::GdiFlush();
  }

  static std::string Caption() {
    char caption[16] = {};
    win::GetWindowText(windowHandles.actionButton, caption, sizeof caption);
    return caption;
  }

  // Client coordinates to the backend window's content, which begins with
  // the menu bar.
  win::POINT ToContent(win::HWND window, win::POINT client) const {
    win::ClientToScreen(window, &client);
    const win::POINT origin = headless->Window(Shown(window))->position;
    return {client.x - origin.x, client.y - origin.y};
  }

  win::HeadlessBackend* headless = nullptr;

 private:
  int lockFd_ = -1;
};

}  // namespace main_window_test
