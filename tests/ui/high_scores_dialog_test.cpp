// The High Scores dialog over the real main window: the table as stored,
// with empty rows for missing and damaged entries, and the rank icon of
// the newest entry blinking while a game has just been completed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include "dialog_probe.h"
#include "dialogs/high_scores_dialog.h"
#include "main_window_fixture.h"
#include "platform/api/keys.h"
#include "platform/api/win_dialogs.h"
#include "storage/high_score_code.h"
#include "ui/commands.h"
#include "ui/start_up.h"

using namespace win;

namespace main_window_test {
namespace {

constexpr int RankIconBase = 107;
constexpr int DateBase = 115;
constexpr int NameBase = 121;
constexpr int ScoreBase = 128;

const char* const Names[HighScoreRanks] = {"Ann", "Bob", "Cleo", "Dan", "Eve", "Fritz Albert Zimmerm"};
constexpr std::int16_t Scores[HighScoreRanks] = {1234, 980, 500, 310, 95, 7};
// 7 March 2005.
const std::tm Date = [] {
  std::tm date{};
  date.tm_year = 105;
  date.tm_mon = 2;
  date.tm_mday = 7;
  return date;
}();

std::string StoredEntry(int rank) {
  return EncodeHighScore(MakeHighScoreRecord(Names[rank - 1], Scores[rank - 1], Date));
}

// The rows as the dialog shows them: "name|score|date".
std::string RowText(HWND dialog, int rank) {
  char name[64], score[16], date[16];
  GetDlgItemText(dialog, NameBase + rank, name, sizeof name);
  GetDlgItemText(dialog, ScoreBase + rank, score, sizeof score);
  GetDlgItemText(dialog, DateBase + rank, date, sizeof date);
  return std::string(name) + "|" + score + "|" + date;
}

class HighScoresDialogTest : public MainWindowTest {
 protected:
  void StartWith(const std::string& highScores) {
    gameState = GameState{};
    settings = Settings{};
    windowHandles = WindowHandles{};
    NewHighScoreRank = 0;
    WriteSettings("[Options]\nOptions=2\n[High Scores]\n" + highScores);
    StartLayer();
    window = CreateMainWindow(Instance, HINSTANCE(), SW_SHOWNORMAL);
    ASSERT_TRUE(window);
    Pump();
  }

  // Runs the dialog; each look gets the open dialog. Returns its result.
  int RunDialog(const std::function<void(int look, HWND dialog)>& look) {
    DialogProbe probe([&](int n) { look(n, GetActiveWindow()); });
    return RunModalDialog(window, "VLHISCORE", VLHISCOREWNDPROC);
  }

  // A presented pixel of the dialog, at a point of one of its controls.
  COLORREF PixelOf(HWND dialog, int id, int x, int y) const {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, id), &r);
    const POINT content = headless->Window(GetBackendWindow(dialog))->position;
    return headless->PixelAt(GetBackendWindow(dialog), r.left - content.x + x, r.top - content.y + y);
  }

  // Each rank icon's state: '1' shown, '0' hidden. A shown icon shows its
  // die's outline whole, also on the right beside the score text; a hidden
  // one leaves the dialog's white behind.
  std::string Icons(HWND dialog) const {
    std::string shown;
    for (int rank = 1; rank <= HighScoreRanks; ++rank) {
      const int icon = RankIconBase + rank;
      const bool visible = IsWindowVisible(GetDlgItem(dialog, icon));
      const COLORREF outline = visible ? Black : White;
      EXPECT_EQ(PixelOf(dialog, icon, 4, 16), outline) << "left edge, rank " << rank;
      EXPECT_EQ(PixelOf(dialog, icon, 23, 12), outline) << "right edge, rank " << rank;
      shown += visible ? '1' : '0';
    }
    return shown;
  }

  void Key(HWND dialog, int key) { headless->TypeKey(GetBackendWindow(dialog), key); }

  HWND window;
};

TEST_F(HighScoresDialogTest, ShowsTheTableAsStored) {
  struct Case {
    const char* what;
    int entries;
    int damagedRank;
  };
  const Case cases[] = {
      {"empty table", 0, 0},
      {"full table", 6, 0},
      {"damaged value under key 3", 6, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string table;
    for (int rank = 1; rank <= c.entries; ++rank) {
      std::string value = StoredEntry(rank);
      // A changed check letter: the value no longer decodes.
      if (rank == c.damagedRank) value.back() = value.back() == 'A' ? 'B' : 'A';
      table += "Score" + std::to_string(rank) + "=" + value + "\n";
    }
    StartWith(table);

    const int result = RunDialog([&](int, HWND dialog) {
      char title[32];
      GetWindowText(dialog, title, sizeof title);
      EXPECT_STREQ(title, "High Scores");
      EXPECT_EQ(Icons(dialog), "111111") << "every rank has its icon";
      for (int rank = 1; rank <= HighScoreRanks; ++rank) {
        const bool shown = rank <= c.entries && rank != c.damagedRank;
        // The name keeps its trailing spaces, the score its leading ones.
        char expected[64];
        std::snprintf(expected, sizeof expected, "%-20s|%4d|03/07/05", Names[rank - 1], Scores[rank - 1]);
        EXPECT_EQ(RowText(dialog, rank), shown ? expected : "||") << "rank " << rank;
      }
      Key(dialog, VK_RETURN);
    });
    EXPECT_EQ(result, 1);
    ShutdownLayer();
  }
}

// "  95" stands at the right of its column: its ink ends at the column's
// right edge and leaves the left half blank.
TEST_F(HighScoresDialogTest, AScoreStandsRightAligned) {
  StartWith("Score5=" + StoredEntry(5) + "\n");
  RunDialog([&](int, HWND dialog) {
    RECT r;
    GetWindowRect(GetDlgItem(dialog, ScoreBase + 5), &r);
    int leftmost = r.right, rightmost = -1;
    for (int y = 0; y < r.bottom - r.top; ++y) {
      for (int x = 0; x < r.right - r.left; ++x) {
        if (PixelOf(dialog, ScoreBase + 5, x, y) != Black) continue;
        leftmost = std::min(leftmost, x);
        rightmost = std::max(rightmost, x);
      }
    }
    const int width = r.right - r.left;
    EXPECT_GE(rightmost, width - 3);
    EXPECT_GT(leftmost, width / 2);
    Key(dialog, VK_RETURN);
  });
}

// Looks 250 ms after the opening and every 500 ms after, so between the
// blink's ticks: a blinking icon is shown, hidden, shown, hidden.
TEST_F(HighScoresDialogTest, TheNewEntryBlinksOnlyRightAfterAGame) {
  struct Case {
    const char* what;
    std::int16_t rank;
    std::int16_t players;
    std::int16_t turnsLeft;
    std::vector<std::string> icons;
    std::function<void(HeadlessBackend&, HWND)> close;
  };
  const auto key = [](int k) { return [k](HeadlessBackend& h, HWND d) { h.TypeKey(GetBackendWindow(d), k); }; };
  const auto closeBox = [](HeadlessBackend& h, HWND d) { h.RequestClose(GetBackendWindow(d)); };
  const Case cases[] = {
      {"game over, closed with Enter", 2, 1, 0, {"111111", "101111", "111111", "101111"}, key(VK_RETURN)},
      {"second of two players to play, closed with Escape", 4, 2, 1, {"111111", "111011", "111111", "111011"},
       key(VK_ESCAPE)},
      {"one player's game running, closed from the window manager", 3, 1, 1, {"111111", "111111", "111111", "111111"},
       closeBox},
      {"two players' game running", 3, 2, 2, {"111111", "111111", "111111", "111111"}, key(VK_RETURN)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartWith("");
    gameState.numPlayers = c.players;
    gameState.turnsLeft = c.turnsLeft;
    NewHighScoreRank = c.rank;

    std::vector<std::string> seen;
    const int result = RunDialog([&](int look, HWND dialog) {
      if (look < 4) {
        seen.push_back(Icons(dialog));
      } else {
        c.close(*headless, dialog);
      }
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(seen, c.icons);
    EXPECT_EQ(NewHighScoreRank, 0) << "every closing clears the rank";

    seen.clear();
    RunDialog([&](int look, HWND dialog) {
      if (look < 2) {
        seen.push_back(Icons(dialog));
      } else {
        Key(dialog, VK_RETURN);
      }
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"111111", "111111"})) << "a new opening does not blink";
    ShutdownLayer();
  }
}

}  // namespace
}  // namespace main_window_test
