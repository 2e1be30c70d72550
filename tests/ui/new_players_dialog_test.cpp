// The New Players dialog run by the program's command on the headless
// backend, driven by keys and clicks while its modal loop runs: what it
// shows when it opens, the second name following the number of players,
// what OK stores and Cancel keeps, the names' limits, and the board that
// goes on behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "main_window_fixture.h"
#include "platform/api/keys.h"
#include "platform/api/win_controls.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_user.h"
#include "script_steps.h"
#include "ui/commands.h"
#include "ui/start_up.h"

using namespace win;

namespace main_window_test {
namespace {

constexpr int OneButton = 114;
constexpr int TwoButton = 115;
constexpr int FirstName = 105;
constexpr int SecondName = 106;
constexpr int SecondLabel = 128;

constexpr const char* AnnAndBob = "[Players]\nNumber=2\nName1=Ann\nName2=Bob\n";

class NewPlayersTest : public MainWindowTest {
 protected:
  void StartWith(const std::string& storedSettings) {
    window = StartProgram(storedSettings);
    ASSERT_TRUE(window);
  }

  // "New players..." from the menu, with the steps running while the
  // dialog is up.
  void AskForPlayers(std::vector<std::function<void()>> steps) {
    const DialogProbe probe = ScriptSteps(std::move(steps));
    SendMessage(window, WM_COMMAND, NewPlayersCommand, 0);
    Pump();
  }

  static HWND Dialog() { return GetActiveWindow(); }
  static HWND Item(int id) { return GetDlgItem(Dialog(), id); }
  static std::string Text(int id) {
    char text[64];
    GetDlgItemText(Dialog(), id, text, sizeof text);
    return text;
  }
  static bool Checked(int id) { return IsDlgButtonChecked(Dialog(), id) == BST_CHECKED; }
  static std::pair<int, int> Selection(int id) {
    const auto packed = static_cast<std::uint32_t>(SendDlgItemMessage(Dialog(), id, EM_GETSEL, 0, 0));
    return {LOWORD(packed), HIWORD(packed)};
  }

  void Key(int key, int modifier = 0) { TypeKey(*headless, key, modifier); }
  void Type(const std::string& utf8) { TypeText(*headless, utf8); }
  void ClickItem(int id) {
    RECT r;
    GetWindowRect(Item(id), &r);
    const BackendWindow shown = GetBackendWindow(Dialog());
    const POINT origin = headless->Window(shown)->position;
    headless->Click(shown, {(r.left + r.right) / 2 - origin.x, (r.top + r.bottom) / 2 - origin.y});
  }

  static std::string StoredSettings() {
    std::ifstream in(SettingsFile());
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  HWND window;
};

TEST_F(NewPlayersTest, OpensWithOnePlayer) {
  StartWith("[Players]\nNumber=1\nName1=Ann\nName2=Bob\n");
  bool looked = false;
  AskForPlayers({[&] {
    looked = true;
    EXPECT_NE(Dialog(), window);
    EXPECT_TRUE(Checked(OneButton));
    EXPECT_FALSE(Checked(TwoButton));
    EXPECT_EQ(Text(FirstName), "Ann");
    EXPECT_EQ(GetFocus(), Item(FirstName));
    EXPECT_EQ(Selection(FirstName), std::make_pair(0, 3)) << "the whole name is selected";
    EXPECT_EQ(Text(SecondName), "");
    EXPECT_FALSE(IsWindowEnabled(Item(SecondName)));
    EXPECT_FALSE(IsWindowEnabled(Item(SecondLabel)));
    Key(VK_ESCAPE);
  }});
  EXPECT_TRUE(looked);
}

// Back at two players the second field shows the stored name again; what
// was typed there is lost. The mouse and the arrow keys both switch.
TEST_F(NewPlayersTest, TwoThenOneThenTwoRefillsTheSecondName) {
  StartWith(AnnAndBob);
  AskForPlayers({
      [&] {
        EXPECT_TRUE(Checked(TwoButton));
        EXPECT_EQ(Text(SecondName), "Bob");
        EXPECT_TRUE(IsWindowEnabled(Item(SecondName)));
        Key(VK_TAB);
        Type("Carl");
      },
      [&] {
        EXPECT_EQ(Text(SecondName), "Carl");
        ClickItem(OneButton);
      },
      [&] {
        EXPECT_TRUE(Checked(OneButton));
        EXPECT_EQ(Text(SecondName), "");
        EXPECT_FALSE(IsWindowEnabled(Item(SecondName)));
        EXPECT_FALSE(IsWindowEnabled(Item(SecondLabel)));
        EXPECT_EQ(GetFocus(), Item(OneButton));
        Key(VK_DOWN);
      },
      [&] {
        EXPECT_TRUE(Checked(TwoButton));
        EXPECT_EQ(Text(SecondName), "Bob");
        EXPECT_TRUE(IsWindowEnabled(Item(SecondName)));
        EXPECT_TRUE(IsWindowEnabled(Item(SecondLabel)));
        Key(VK_RETURN);
      },
  });
  EXPECT_EQ(gameState.numPlayers, 2);
  EXPECT_STREQ(gameState.names[1], "Bob");
}

// OK takes the choice, stores all three keys and starts a new game from
// fresh statistics at once; with one player the second name is kept and
// written again.
TEST_F(NewPlayersTest, OkWithOnePlayerKeepsAndWritesTheSecondName) {
  StartWith(AnnAndBob);
  SendMessage(window, WM_COMMAND, NewGameCommand, 0);
  Pump();
  ASSERT_EQ(gameState.stats[0].gamesPlayed, 1);
  AskForPlayers({
      [&] {
        Type("Zed");
        ClickItem(OneButton);
      },
      [&] { Key(VK_RETURN); },
  });
  EXPECT_EQ(gameState.numPlayers, 1);
  EXPECT_STREQ(gameState.names[0], "Zed");
  EXPECT_STREQ(gameState.names[1], "Bob");
  EXPECT_EQ(StoredSettings(), "[Players]\nNumber=1\nName1=Zed\nName2=Bob\n");
  EXPECT_EQ(gameState.stats[0].gamesPlayed, 0);
  EXPECT_EQ(gameState.stats[1].gamesPlayed, 0);
  EXPECT_EQ(gameState.turnsLeft, TurnsPerPlayer);
  EXPECT_EQ(gameState.rollCount, 1);
}

// However the dialog is left without OK, the game goes on as it was and
// the file is not touched.
TEST_F(NewPlayersTest, CancelInTheMiddleOfAGameChangesNothing) {
  StartWith(AnnAndBob);
  SendMessage(window, WM_COMMAND, NewGameCommand, 0);
  Pump();
  ClickIn(window, gameState.dice[2].rect);
  ClickIn(window, gameState.rows[RowChance].rect);
  const GameState before = gameState;
  const std::string stored = StoredSettings();

  const std::function<void()> leaves[] = {
      [&] { Key(VK_ESCAPE); },
      [&] { ClickItem(IDCANCEL); },
      [&] { headless->RequestClose(GetBackendWindow(Dialog())); },
      [&] { Key(VK_F4, VK_MENU); },
  };
  int way = 0;
  for (const auto& leave : leaves) {
    SCOPED_TRACE(testing::Message() << "way " << way++);
    AskForPlayers({
        [&] {
          Type("Zed");
          ClickItem(OneButton);
        },
        leave,
    });
    EXPECT_EQ(GetActiveWindow(), window) << "the dialog is gone";
    EXPECT_EQ(gameState.numPlayers, 2);
    EXPECT_STREQ(gameState.names[0], "Ann");
    EXPECT_STREQ(gameState.names[1], "Bob");
    EXPECT_EQ(gameState.stats[0].gamesPlayed, before.stats[0].gamesPlayed);
    EXPECT_EQ(gameState.stats[0].scoreSum, before.stats[0].scoreSum);
    EXPECT_EQ(gameState.turnsLeft, before.turnsLeft);
    EXPECT_EQ(gameState.rollCount, before.rollCount);
    EXPECT_EQ(gameState.pendingRow, before.pendingRow);
    EXPECT_EQ(gameState.dice[2].keep, before.dice[2].keep);
    EXPECT_EQ(StoredSettings(), stored);
  }
}

// Names are kept in Windows-1252 and written as UTF-8; a field takes 20
// characters, and a paste loses its line breaks and is cut to fit.
TEST_F(NewPlayersTest, NamesAsTypedAndPasted) {
  StartWith(AnnAndBob);
  const std::string twenty = "Jill Iris Lilli Tif";  // 19, and one more typed
  ASSERT_EQ(twenty.size() + 1, 20u);
  AskForPlayers({
      [&] {
        Type(twenty + "i" + "x");
        Key(VK_TAB);
        headless->SetClipboardText("Ren\xC3\xA9\r\nM\tarie\n");
        Key('V', VK_CONTROL);
      },
      [&] {
        EXPECT_EQ(Text(FirstName), twenty + "i") << "no 21st character";
        EXPECT_EQ(Text(SecondName), "Ren\xE9Marie");
        Key(VK_TAB, VK_SHIFT);
        headless->SetClipboardText("iiiiiiiiiijjjjjjjjjjlllll");
        Key('V', VK_CONTROL);
      },
      [&] {
        EXPECT_EQ(Text(FirstName), "iiiiiiiiiijjjjjjjjjj") << "a paste is cut at 20";
        Key(VK_RETURN);
      },
  });
  EXPECT_STREQ(gameState.names[0], "iiiiiiiiiijjjjjjjjjj");
  EXPECT_STREQ(gameState.names[1], "Ren\xE9Marie");
  EXPECT_EQ(StoredSettings(), "[Players]\nNumber=2\nName1=iiiiiiiiiijjjjjjjjjj\nName2=Ren\xC3\xA9Marie\n");
}

// An empty name is a name like any other.
TEST_F(NewPlayersTest, AnEmptyFirstNameIsStoredEmpty) {
  StartWith(AnnAndBob);
  AskForPlayers({[&] {
    Key(VK_DELETE);
    Key(VK_RETURN);
  }});
  EXPECT_STREQ(gameState.names[0], "");
  EXPECT_EQ(StoredSettings(), "[Players]\nNumber=2\nName1=\nName2=Bob\n");
  EXPECT_EQ(gameState.turnsLeft, 2 * TurnsPerPlayer) << "a game of the two players";
}

// A dialog that cannot be made is no OK: in a game it changes nothing,
// and at a first start no game begins.
TEST_F(NewPlayersTest, ADialogThatCannotBeMadeCountsAsCancel) {
  static const DialogTemplate broken{WS_POPUP | DS_MODALFRAME, 10, 40, 212, 84, "", "Helv", 8,
                                     {{"no such class", "", 105, WS_CHILD | WS_VISIBLE, 0, 0, 10, 10}}};
  StartWith(AnnAndBob);
  RegisterDialogTemplate("VLWHO", broken);
  SendMessage(window, WM_COMMAND, NewGameCommand, 0);
  Pump();
  ASSERT_EQ(gameState.stats[0].gamesPlayed, 1);
  ClickIn(window, gameState.dice[0].rect);

  SendMessage(window, WM_COMMAND, NewPlayersCommand, 0);
  EXPECT_EQ(gameState.stats[0].gamesPlayed, 1);
  EXPECT_EQ(gameState.dice[0].keep, 0) << "the turn goes on";
  EXPECT_EQ(gameState.turnsLeft, 2 * TurnsPerPlayer);

  gameState.noGameYet = 1;
  SendMessage(window, WM_COMMAND, NewPlayersCommand, 0);
  EXPECT_EQ(gameState.noGameYet, 1) << "the start would end here";
  EXPECT_EQ(StoredSettings(), AnnAndBob);
}

// Behind the dialog the board goes on painting and its cards go on
// alternating; clicks, keys, the menu and a close request for it are
// dropped. Once the dialog is gone, the board has the keys again.
TEST_F(NewPlayersTest, TheBoardBehindTheDialog) {
  StartWith(AnnAndBob);
  // The alternation timer, as a finished two players' game starts it.
  SetTimer(window, 2, 4000, nullptr);
  const BackendWindow board = Shown(window);
  const std::size_t presents = headless->Window(board)->presentCount;
  std::vector<std::int16_t> shownPlayers;
  HWND dialog;
  std::vector<std::function<void()>> steps{[&] {
    dialog = Dialog();
    headless->Click(board, ToContent(window, {gameState.dice[0].rect.left + 5, gameState.dice[0].rect.top + 5}));
    headless->TypeKey(board, VK_F2);
    headless->TypeKey(board, VK_MENU);
    headless->Click(board, {12, 8});  // on the menu bar's "Game"
    headless->RequestClose(board);
  }};
  for (int look = 0; look < 20; ++look) steps.push_back([&] { shownPlayers.push_back(gameState.curPlayer); });
  steps.push_back([&] { Key(VK_ESCAPE); });
  AskForPlayers(std::move(steps));

  EXPECT_FALSE(IsWindow(dialog));
  ASSERT_TRUE(IsWindow(window)) << "the close request was dropped";
  EXPECT_TRUE(IsWindowEnabled(window));
  EXPECT_EQ(GetFocus(), window);
  EXPECT_EQ(gameState.dice[0].keep, 1) << "the click was dropped";
  EXPECT_EQ(gameState.stats[0].gamesPlayed, 0) << "F2 was dropped";
  EXPECT_NE(std::count(shownPlayers.begin(), shownPlayers.end(), 0), 0);
  EXPECT_NE(std::count(shownPlayers.begin(), shownPlayers.end(), 1), 0);
  EXPECT_GT(headless->Window(board)->presentCount, presents) << "the cards were painted";
}

}  // namespace
}  // namespace main_window_test
