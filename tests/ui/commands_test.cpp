// The main window's commands on the headless backend: what each command
// does and what it leaves alone, the options' check marks, and the
// action button's command chosen by its caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "engine/game_state.h"
#include "main_window_fixture.h"
#include "platform/help/help_viewer.h"
#include "platform/api/win_help.h"
#include "platform/api/win_menus.h"
#include "platform/api/win_user.h"
#include "script_steps.h"
#include "ui/commands.h"
#include "ui/main_window.h"
#include "ui/start_up.h"

using namespace win;

namespace main_window_test {
namespace {

// Drives a running main window through its command handler and compares everything a command could
// touch: the game state, the settings in memory, the settings file and the presented pixels. Each
// test calls StartWith first, because the window handle holds nothing usable before that. Command
// sends its message synchronously, so checks right after it see what the handler did itself, while
// checks after Pump also see what it posted. Several tests rest on that difference, so adding or
// moving a Pump changes what they prove.
class CommandsTest : public MainWindowTest {
 protected:
  void TearDown() override {
    std::remove(BesideTest("VORREL.HLP").c_str());
    MainWindowTest::TearDown();
  }

  // ASSERT_TRUE can only be used in a function returning void, so the handle is left in the member
  // instead of being returned.
  void StartWith(const std::string& storedSettings) {
    window = StartProgram(storedSettings);
    ASSERT_TRUE(window);
  }

  void Command(WPARAM command, LPARAM lParam = 0) { SendMessage(window, WM_COMMAND, command, lParam); }

  // Reads the file afresh on each call, so a test can hold an earlier text against a later one. A
  // file that cannot be opened gives an empty string.
  static std::string StoredSettings() {
    std::ifstream in(SettingsFile());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  Surface Presented() const { return headless->Window(Shown(window))->presented; }
  std::size_t Presents() const { return headless->Window(Shown(window))->presentCount; }

  // Reads the mark as the menu holds it, not the option bit behind it, so a popup has to be opened
  // after an option changes before this tells anything new.
  bool Checked(WPARAM command) const {
    return (GetMenuState(GetMenu(window), static_cast<UINT>(command), MF_BYCOMMAND) & MF_CHECKED) != 0;
  }

  // The menu asks for the check marks when one of its popups opens.
  void OpenPopup(int position) {
    // The position goes in the low word of lParam and the high word stays 0, which marks the popup
    // as one of the menu bar's and not the system menu's.
    SendMessage(window, WM_INITMENUPOPUP, MenuWord(GetSubMenu(GetMenu(window), position)), position);
  }

  // The card after marking a die and choosing a row.
  void PlaySomeOfATurn() {
    // Leaves a kept die and a pending row but scores nothing; the row counts only once the action
    // button is clicked.
    ClickIn(window, gameState.dice[1].rect);
    ClickIn(window, gameState.rows[RowChance].rect);
  }

  HWND window;
};

TEST_F(CommandsTest, CommandsWithoutMeaningDoNothing) {
  // Two players, a half-played turn and a non-zero option give each later comparison a value that
  // a stray reset would change.
  StartWith("[Players]\nNumber=2\nName1=Ann\nName2=Bob\n[Options]\nOptions=1\n");
  PlaySomeOfATurn();
  const GameState before = gameState;
  const std::string storedBefore = StoredSettings();
  const Surface shown = Presented();
  const std::size_t presents = Presents();
  for (WPARAM command : {0u, 1u, 199u, 207u, 208u, 210u, 999u, 0xFFFFu}) {
    SCOPED_TRACE(testing::Message() << "command " << command);
    // The lParam of 1 is the flag that makes the new players command skip its question; here it
    // must not matter.
    Command(command, 1);
    MSG message;
    // PM_NOREMOVE leaves a message that should not be there in the queue, so Pump still runs it
    // and the checks below show its effect too.
    EXPECT_FALSE(PeekMessage(&message, HWND(), 0, 0, PM_NOREMOVE)) << "nothing posted";
    Pump();
  }
  EXPECT_EQ(gameState.rollCount, before.rollCount);
  EXPECT_EQ(gameState.pendingRow, before.pendingRow);
  EXPECT_EQ(gameState.dice[1].keep, before.dice[1].keep);
  EXPECT_EQ(gameState.turnsLeft, before.turnsLeft);
  EXPECT_EQ(gameState.stats[0].gamesPlayed, before.stats[0].gamesPlayed);
  EXPECT_EQ(settings.options, 1);
  EXPECT_EQ(StoredSettings(), storedBefore);
  EXPECT_TRUE(Presented().pixels == shown.pixels);
  // The count catches a redraw that paints the very same pixels, which the comparison above cannot
  // see.
  EXPECT_EQ(Presents(), presents);
  EXPECT_EQ(GetActiveWindow(), window) << "no window opened";
}

// New game counts the game in progress at once and starts the next one
// only after the command has returned.
TEST_F(CommandsTest, NewGameCountsTheGameThenStartsTheNextOne) {
  StartWith("");
  PlaySomeOfATurn();
  ClickIn(window, boardLayout.buttonRect);  // scores the pending Chance
  // Read before the command, since the new game empties the score cells.
  const ScoreCell total = gameState.rows[RowTotal].score[0];
  ASSERT_GT(total, 0);

  Command(NewGameCommand);
  EXPECT_EQ(gameState.stats[0].gamesPlayed, 1);
  EXPECT_EQ(gameState.stats[0].scoreSum, total);
  EXPECT_EQ(gameState.turnsLeft, TurnsPerPlayer - 1) << "the new game waits for the posted command";
  Pump();
  EXPECT_EQ(gameState.turnsLeft, TurnsPerPlayer);
  EXPECT_EQ(gameState.rollCount, 1);
  EXPECT_EQ(gameState.rows[RowChance].score[0], EmptyCell);
  EXPECT_EQ(gameState.stats[0].gamesPlayed, 1) << "the start counts nothing";
}

// The skip flag starts a game of the stored players from fresh statistics
// without asking.
TEST_F(CommandsTest, NewPlayersWithTheSkipFlagStartsAtOnce) {
  StartWith("[Players]\nNumber=2\nName1=Ann\nName2=Bob\n");
  // Puts a 1 into the statistics, so that the 0 expected further down proves they were cleared.
  Command(NewGameCommand);
  Pump();
  ASSERT_EQ(gameState.stats[0].gamesPlayed, 1);
  PlaySomeOfATurn();

  Command(NewPlayersCommand, 1);
  EXPECT_EQ(gameState.stats[0].gamesPlayed, 0);
  EXPECT_EQ(gameState.stats[1].gamesPlayed, 0);
  // The turns of both players are counted together: 2 * 13 = 26.
  EXPECT_EQ(gameState.turnsLeft, 2 * TurnsPerPlayer) << "started at once, not posted";
  EXPECT_EQ(gameState.rollCount, 1);
  EXPECT_EQ(gameState.pendingRow, NoRow);
  EXPECT_STREQ(gameState.names[1], "Bob");
}

// The action button's caption alone says what its command does.
TEST_F(CommandsTest, TheActionButtonFollowsItsCaption) {
  StartWith("");
  // Searches when a case runs, not when the table is built, so it sees the scores of that moment.
  // At least one scoring row must still be empty.
  const auto firstEmptyRow = [] {
    return *std::find_if(std::begin(ScoringRows), std::end(ScoringRows),
                         [](RowIndex r) { return CurrentCell(r) == EmptyCell; });
  };
  struct Case {
    const char* caption;
    std::function<void()> prepare;
    int rollsAtOnce;  // the turn's rolls right after the command
    int turnsAtOnce;  // turns left right after the command, and once the posted ones ran
    int turnsAfterwards;
  };
  // The cases play on in one game, so their order matters. Roll takes the turn from roll 1 to 2;
  // Score ends it, leaving 12 turns and a fresh first roll; New Game still shows 12 until its
  // posted command restores 13; the unknown caption leaves 13 and 1 as they are.
  const Case cases[] = {
      {"Roll", [&] { ClickIn(window, gameState.dice[0].rect); }, 2, 13, 13},
      {"Score", [&] { ClickIn(window, gameState.rows[firstEmptyRow()].rect); }, 1, 12, 12},
      {"New Game", [] {}, 1, 12, 13},
      {"Other", [] {}, 1, 13, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    c.prepare();
    // Set after the clicks of prepare, so the command meets exactly this caption whatever they
    // left on the button.
    SetWindowText(windowHandles.actionButton, c.caption);
    // Without the focus on the button first, the check that it returns to the window would prove
    // nothing.
    SetFocus(windowHandles.actionButton);
    Command(ActionButtonId);
    EXPECT_EQ(GetFocus(), window) << "the keys go back to the board";
    EXPECT_EQ(gameState.rollCount, c.rollsAtOnce);
    EXPECT_EQ(gameState.turnsLeft, c.turnsAtOnce);
    Pump();
    EXPECT_EQ(gameState.turnsLeft, c.turnsAfterwards);
  }
}

TEST_F(CommandsTest, ExitClosesTheWindowWithoutWritingAnything) {
  StartWith("[Options]\nOptions=2\n");
  const std::string storedBefore = StoredSettings();
  Command(ExitCommand);
  EXPECT_FALSE(IsWindow(window));
  MSG message;
  // PM_REMOVE also takes the quit message out of the queue, so no later message loop finds it.
  ASSERT_TRUE(PeekMessage(&message, HWND(), 0, 0, PM_REMOVE));
  EXPECT_EQ(message.message, WM_QUIT);
  EXPECT_EQ(message.wParam, 0);
  EXPECT_EQ(StoredSettings(), storedBefore);
}

// The viewer opens on our file's contents, on its own help, or on our
// file's search with nothing typed.
TEST_F(CommandsTest, HelpCommandsOpenTheViewer) {
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // program starts. The contents topic comes first and is the topic 0 expected below.
  std::ofstream(BesideTest("VORREL.HLP")) << "@topic contents\n@title Vorrel Help\nText.\n"
                                             "@topic rules\n@title Rules\n@keywords rolls\nMore.\n";
  StartWith("");
  struct Case {
    WPARAM command;
    bool ourFile;
    bool searching;
  };
  for (const Case c : {Case{HelpContentsCommand, true, false}, Case{HelpOnHelpCommand, false, false},
                       Case{HelpSearchCommand, true, true}}) {
    SCOPED_TRACE(testing::Message() << "command " << c.command);
    Command(c.command);
    Pump();
    const HWND viewer = help::HelpViewerWindow();
    ASSERT_TRUE(IsWindowVisible(viewer));
    char title[64];
    GetWindowText(viewer, title, sizeof title);
    EXPECT_EQ(std::string(title) == "Vorrel Help", c.ourFile) << title;
    EXPECT_EQ(help::HelpViewerView().searching, c.searching);
    EXPECT_EQ(help::HelpViewerView().topic, 0);
    // Sends the viewer away after each round, so the next command has to open it itself.
    WinHelp(window, "WINHELP.HLP", HELP_QUIT, 0);
  }
}

// SUBTOTAL's difference from par comes and goes in its row alone, and the
// option is stored at once.
TEST_F(CommandsTest, SubtotalHelpRedrawsOnlyTheSubtotalCell) {
  StartWith("");
  PlaySomeOfATurn();
  const Surface before = Presented();
  const std::size_t presents = Presents();
  Command(SubtotalHelpCommand);
  // Pushes out batched drawing before the pixels are read. There is no Pump, so the command has to
  // redraw the row itself.
  GdiFlush();
  EXPECT_EQ(settings.options, SubtotalHelp);
  EXPECT_NE(StoredSettings().find("Options=1"), std::string::npos) << StoredSettings();

  const Surface after = Presented();
  const BoardRect& row = gameState.rows[RowSubtotal].rect;
  const POINT topLeft = ToContent(window, {row.left, row.top});
  const POINT bottomRight = ToContent(window, {row.right, row.bottom});
  int changed = 0;
  int outside = 0;
  for (int y = 0; y < after.height; ++y) {
    for (int x = 0; x < after.width; ++x) {
      // Pixels lie row by row: with a width of 600, x = 5 and y = 2 give 2 * 600 + 5 = 1205.
      const std::size_t at = static_cast<std::size_t>(y) * after.width + x;
      if (after.pixels[at] == before.pixels[at]) continue;
      ++changed;
      // The right and bottom edges are exclusive, so a pixel at bottomRight.x already counts as
      // outside.
      if (x < topLeft.x || x >= bottomRight.x || y < topLeft.y || y >= bottomRight.y) ++outside;
    }
  }
  EXPECT_GT(changed, 0);
  EXPECT_EQ(outside, 0);
  const RECT rowOnScreen{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
  const std::vector<RECT> shown = headless->PresentsSince(Shown(window), presents);
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(shown.empty());
  for (const RECT& present : shown) {
    RECT common;
    IntersectRect(&common, &present, &rowOnScreen);
    // The overlap equals the presented rectangle only when that rectangle lies wholly inside the
    // row.
    EXPECT_EQ(common, present) << "only the row reaches the screen";
  }

  Command(SubtotalHelpCommand);
  GdiFlush();
  EXPECT_EQ(settings.options, 0);
  EXPECT_NE(StoredSettings().find("Options=0"), std::string::npos);
  EXPECT_TRUE(Presented().pixels == before.pixels);
}

TEST_F(CommandsTest, DefaultPlayersOnlyStoresTheOption) {
  // Starts with the other option set, so the stored value must become 1 | 2 = 3; a command that
  // overwrote the bits would store 2.
  StartWith("[Options]\nOptions=1\n");
  const Surface before = Presented();
  const std::size_t presents = Presents();
  Command(DefaultPlayersCommand);
  Pump();
  EXPECT_EQ(settings.options, SubtotalHelp | DefaultPlayers);
  EXPECT_NE(StoredSettings().find("Options=3"), std::string::npos) << StoredSettings();
  EXPECT_EQ(Presents(), presents) << "nothing redrawn";
  EXPECT_TRUE(Presented().pixels == before.pixels);
}

// The check marks are set from the option bits whenever a popup opens,
// whichever it is.
TEST_F(CommandsTest, CheckMarksFollowTheOptionsWhenAPopupOpens) {
  StartWith("");
  struct Step {
    WPARAM toggle;
    int popup;
    bool defaultPlayers;
    bool subtotalHelp;
  };
  // A toggle of 0 sends no command. The option bits run 0, 2, 3, 1, 0, so each mark is seen going
  // on and off, and the popup changes from step to step.
  const Step steps[] = {
      {0, 1, false, false},
      {DefaultPlayersCommand, 0, true, false},
      {SubtotalHelpCommand, 2, true, true},
      {DefaultPlayersCommand, 1, false, true},
      {SubtotalHelpCommand, 0, false, false},
  };
  for (const Step& s : steps) {
    if (s.toggle) Command(s.toggle);
    OpenPopup(s.popup);
    EXPECT_EQ(Checked(DefaultPlayersCommand), s.defaultPlayers) << "after " << s.toggle;
    EXPECT_EQ(Checked(SubtotalHelpCommand), s.subtotalHelp) << "after " << s.toggle;
  }

  // The system menu's popup asks as well.
  settings.options = DefaultPlayers;
  // The 1 in the high word marks the system menu. The option was set directly and its mark was
  // last seen off, so only this message can have turned it on.
  SendMessage(window, WM_INITMENUPOPUP, 0, MAKELONG(0, 1));
  EXPECT_TRUE(Checked(DefaultPlayersCommand));
}

// Right after start-up the options read from the file show in the popup
// opened from the keyboard.
TEST_F(CommandsTest, CheckMarksShowTheStoredOptionsRightAfterStartUp) {
  StartWith("[Options]\nOptions=3\n");
  const BackendWindow shown = Shown(window);
  bool defaultPlayers = false;
  bool subtotalHelp = false;
  // The probe's timer runs the steps from inside the message loop, so it has to live until the
  // loop ends. It is declared after the variables its steps capture by reference and is therefore
  // destroyed before them.
  const DialogProbe steps = ScriptSteps({
      [&] {
        headless->PressKey(shown, VK_MENU);
        headless->TypeKey(shown, 'O');
        headless->ReleaseKey(shown, VK_MENU);
      },
      [&] {
        // Read while the popup is still open; the first Escape then closes the popup and the
        // second leaves the menu bar.
        defaultPlayers = Checked(DefaultPlayersCommand);
        subtotalHelp = Checked(SubtotalHelpCommand);
        headless->TypeKey(shown, VK_ESCAPE);
        headless->TypeKey(shown, VK_ESCAPE);
      },
      [&] { PostQuitMessage(0); },
  });
  MSG message;
  // Runs until the last step's PostQuitMessage makes GetMessage return 0. TranslateMessage is
  // needed because the menu letter arrives as a character made from the key press.
  while (GetMessage(&message, HWND(), 0, 0)) {
    TranslateMessage(&message);
    DispatchMessage(&message);
  }
  EXPECT_TRUE(defaultPlayers);
  EXPECT_TRUE(subtotalHelp);
}

}  // namespace
}  // namespace main_window_test
