// The program's start and end on the headless backend: the first game's
// roll on a window of the designed size, the show commands, starts that
// are aborted, the settings file's colours, and closing the window.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/game_state.h"
#include "main_window_fixture.h"
#include "platform/api/keys.h"
#include "platform/api/resources.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "ui/dice_drawing.h"
#include "script_steps.h"
#include "ui/start_up.h"

using namespace win;

namespace main_window_test {
namespace {

constexpr int CenterPip = 0x010;

// A pixel of the die that no pip covers: inside the face, left of the
// pips' left column.
POINT PlainSpotOf(const Die& die) { return {die.rect.left + 8, (die.rect.top + die.rect.bottom) / 2}; }
POINT CenterOf(const Die& die) { return {(die.rect.left + die.rect.right) / 2, (die.rect.top + die.rect.bottom) / 2}; }

class StartTest : public MainWindowTest {
 protected:
  static HWND MainWindow() { return GetParent(windowHandles.actionButton); }
  // The New Players dialog is up: it holds the activation, with its first
  // name field.
  static bool Asking() { return GetActiveWindow() != MainWindow() && GetDlgItem(GetActiveWindow(), 105); }

  // Runs the program; a normal start's New Players dialog is confirmed
  // with Enter. `whileRunning` looks at the program once its loop runs,
  // then the window is closed as the window manager closes it. Returns the
  // exit code.
  int RunProgram(const std::function<void(HWND)>& whileRunning, int showCommand = SW_SHOWNORMAL) {
    const DialogProbe steps = ScriptSteps({
        [&] {
          asked = Asking();
          if (asked) TypeKey(*headless, VK_RETURN);
        },
        [&] {
          whileRunning(MainWindow());
          headless->RequestClose(Shown(MainWindow()));
        },
    });
    return WinMain(Instance, HINSTANCE(), "", showCommand);
  }

  bool asked = false;  // RunProgram found the New Players dialog
};

TEST_F(StartTest, FirstRollOnAWindowOfTheDesignedSize) {
  StartLayer();
  bool ran = false;
  const int exitCode = RunProgram([&](HWND window) {
    ran = true;
    RECT outer;
    RECT client;
    GetWindowRect(window, &outer);
    GetClientRect(window, &client);
    EXPECT_EQ(outer.right - outer.left, 432);
    EXPECT_EQ(outer.bottom - outer.top, 388);
    EXPECT_EQ(client, (RECT{0, 0, 430, 349}));

    EXPECT_EQ(gameState.noGameYet, 0);
    EXPECT_EQ(gameState.rollCount, 1);
    EXPECT_EQ(gameState.turnsLeft, TurnsPerPlayer);
    EXPECT_STREQ(gameState.names[0], "Anonymous");

    EXPECT_TRUE(IsWindowVisible(windowHandles.actionButton));
    EXPECT_FALSE(IsWindowEnabled(windowHandles.actionButton));
    EXPECT_EQ(Caption(), "Roll");
    EXPECT_EQ(GetFocus(), window);
    const BoardRect& button = boardLayout.buttonRect;
    EXPECT_EQ(ClientPixel(window, button.left + 4, button.top + 4), ButtonFace);

    EXPECT_EQ(ClientPixel(window, 2, 2), Green);
    for (const Die& die : gameState.dice) {
      const POINT plain = PlainSpotOf(die);
      const POINT center = CenterOf(die);
      EXPECT_EQ(ClientPixel(window, plain.x, plain.y), White);
      EXPECT_EQ(ClientPixel(window, center.x, center.y), (PipMask[die.face] & CenterPip) ? Black : White)
          << "face " << die.face;
    }
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(exitCode, 0);
  EXPECT_FALSE(IsWindow(windowHandles.actionButton)) << "closing destroys the window";
}

// The show command decides how the window first appears, whether the
// first paint is the version text alone, and whether the players are asked
// for; every start plays the stored players unless they are changed.
TEST_F(StartTest, ShowCommands) {
  struct Case {
    int showCommand;
    bool defaultPlayers;
    BackendShow shown;
    int noGameYet;
    bool asks;
  };
  const Case cases[] = {
      {SW_SHOWNORMAL, false, BackendShow::Normal, 1, true},
      {SW_SHOWNORMAL, true, BackendShow::Normal, 1, false},
      {SW_SHOWMAXIMIZED, false, BackendShow::Normal, 1, false},
      {SW_SHOWMINNOACTIVE, false, BackendShow::Minimized, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "show command " << c.showCommand << ", default players " << c.defaultPlayers);
    WriteSettings(std::string("[Players]\nNumber=2\nName1=Ann\nName2=Bob\n[Options]\nOptions=") +
                  (c.defaultPlayers ? "2" : "0") + "\n");
    gameState = GameState{};
    settings = Settings{};
    StartLayer();
    const HWND window = CreateMainWindow(Instance, HINSTANCE(), c.showCommand);
    ASSERT_TRUE(window);
    EXPECT_EQ(gameState.noGameYet, c.noGameYet);
    EXPECT_EQ(headless->Window(Shown(window))->show, c.shown);
    EXPECT_FALSE(IsWindowVisible(windowHandles.actionButton));
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(outer.right - outer.left, 432) << "the size is fixed";
    if (c.noGameYet) {
      const Die& die = gameState.dice[0];
      EXPECT_EQ(ClientPixel(window, CenterOf(die).x, CenterOf(die).y), Green) << "no dice before the first game";
    }

    DestroyWindow(window);
    ShutdownLayer();

    StartLayer();
    bool played = false;
    EXPECT_EQ(RunProgram([&](HWND) {
                played = gameState.rollCount == 1 && gameState.numPlayers == 2 &&
                         IsWindowVisible(windowHandles.actionButton) && std::string(gameState.names[1]) == "Bob";
              }, c.showCommand),
              0);
    EXPECT_EQ(asked, c.asks);
    EXPECT_TRUE(played) << "the stored players play the first game";
    ShutdownLayer();
  }
}

// Cancel in the first New Players dialog ends the program before its loop
// runs, with nothing started and nothing written.
TEST_F(StartTest, CancelInTheFirstDialogEndsTheProgram) {
  WriteSettings("[Players]\nNumber=1\nName1=Ann\n");
  StartLayer();
  bool versionOnly = false;
  bool loopRan = false;
  const DialogProbe steps = ScriptSteps({
      [&] {
        asked = Asking();
        versionOnly = gameState.noGameYet == 1 && !IsWindowVisible(windowHandles.actionButton) &&
                      !IsWindowEnabled(MainWindow());
        TypeText(*headless, "Zed");
        TypeKey(*headless, VK_ESCAPE);
      },
      [&] {
        loopRan = true;
        headless->RequestClose(Shown(MainWindow()));
      },
  });
  EXPECT_EQ(WinMain(Instance, HINSTANCE(), "", SW_SHOWNORMAL), 0);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(versionOnly) << "the dialog stands over the version text";
  EXPECT_FALSE(loopRan);
  EXPECT_FALSE(IsWindow(windowHandles.actionButton)) << "the window is gone";
  EXPECT_EQ(gameState.turnsLeft, 0) << "no game started";
  EXPECT_STREQ(gameState.names[0], "Ann");
  std::ifstream stored(SettingsFile());
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(stored), {}), "[Players]\nNumber=1\nName1=Ann\n");
}

TEST_F(StartTest, AbortedStartsReleaseWhatTheyMade) {
  // The class is taken: registration fails before any window exists.
  StartLayer();
  WNDCLASS taken;
  taken.lpfnWndProc = DefWindowProc;
  taken.lpszClassName = "Vorrel";
  ASSERT_TRUE(RegisterClass(&taken));
  EXPECT_EQ(WinMain(Instance, HINSTANCE(), "", SW_SHOWNORMAL), 0);
  EXPECT_FALSE(drawingSet.backgroundBrush);
  EXPECT_EQ(headless->Window(1), nullptr) << "no window was made";
  ShutdownLayer();

  // A previous instance is named, so the class is not registered here, and
  // without it no window can be made.
  StartLayer();
  EXPECT_EQ(WinMain(Instance, HINSTANCE(7), "", SW_SHOWNORMAL), 0);
  EXPECT_FALSE(drawingSet.backgroundBrush);
  EXPECT_EQ(headless->Window(1), nullptr);
}

TEST_F(StartTest, StoredColoursPaintTheBoard) {
  // Background dark red, dice yellow, dots blue.
  WriteSettings("[Options]\nColor1=4\nColor2=14\nColor3=9\n");
  StartLayer();
  RunProgram([&](HWND window) {
    EXPECT_EQ(ClientPixel(window, 2, 2), RGB(128, 0, 0));
    const Die& die = gameState.dice[0];
    EXPECT_EQ(ClientPixel(window, PlainSpotOf(die).x, PlainSpotOf(die).y), RGB(255, 255, 0));
    EXPECT_EQ(ClientPixel(window, die.rect.left, CenterOf(die).y), RGB(0, 0, 255)) << "the die's outline";
    EXPECT_EQ(ClientPixel(window, boardLayout.cardRect.left + 2, boardLayout.cardRect.bottom - 2), White);
  });
}

TEST_F(StartTest, TheClassTakesOneOfTheSixDiceAsItsIcon) {
  StartLayer();
  const HWND window = CreateMainWindow(Instance, HINSTANCE(), SW_SHOWNORMAL);
  ASSERT_TRUE(window);
  const Image* icon = headless->Window(Shown(window))->desc.icon;
  ASSERT_NE(icon, nullptr);
  bool found = false;
  char name[] = "VLICONX";
  for (int digit = 1; digit <= 6; ++digit) {
    SetKeyDigit(name, digit);
    found = found || FindRegisteredResource(ResourceKind::Icon, name) == icon;
  }
  EXPECT_TRUE(found);
}

TEST_F(StartTest, WithoutAMouseThePointerStandsInDieZero) {
  StartLayer(HeadlessOptions{.mousePresent = false});
  const HWND window = CreateMainWindow(Instance, HINSTANCE(), SW_SHOWNORMAL);
  ASSERT_TRUE(window);
  POINT expected{gameState.dice[0].rect.right - 4, gameState.dice[0].rect.bottom - 4};
  ClientToScreen(window, &expected);
  POINT pointer;
  GetCursorPos(&pointer);
  EXPECT_EQ(pointer, expected);
  EXPECT_EQ(currentStop, 0);
}

}  // namespace
}  // namespace main_window_test
