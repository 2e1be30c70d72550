// Review last game on the headless program, at display scale 1 and 2: the
// menu item is grey until a game has finished, then the dialog shows the
// player's summary and each turn's decisions (once the coach's table is
// there), and the keyboard pages through the turns and closes it.
#include <gtest/gtest.h>

#include <string>

#include "coach/choice_text.h"
#include "dialog_probe.h"
#include "engine/scoring.h"
#include "engine/turn_flow.h"
#include "main_window_fixture.h"
#include "platform/api/keys.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_menus.h"
#include "script_steps.h"
#include "ui/coach_keeper.h"
#include "ui/finished_games.h"

using namespace win;

namespace main_window_test {
namespace {

constexpr const char* ReviewCaption = "Review of the Last Game";

std::string ItemText(HWND dialog, int id) {
  char text[128] = {};
  GetDlgItemText(dialog, id, text, sizeof text);
  return text;
}

class ReviewDialogTest : public MainWindowTest {
 protected:
  void StartAtScale(int scale) {
    WriteSettings("[Players]\nNumber=1\nName1=Ann\n");
    HeadlessOptions options;
    options.displayScale = scale;
    StartLayer(options);
    window = CreateMainWindow(Instance, HINSTANCE(), SW_SHOWNORMAL);
    ASSERT_TRUE(window);
    SendMessage(window, WM_COMMAND, NewPlayersCommand, 1);
    Pump();
  }

  bool ReviewItemGrey() {
    SendMessage(window, WM_INITMENUPOPUP, MenuWord(GetSubMenu(GetMenu(window), 0)), 0);
    return (GetMenuState(GetMenu(window), ReviewCommand, MF_BYCOMMAND) & MF_GRAYED) != 0;
  }

  // Each turn scores the first open row with the first roll.
  void PlayToTheEnd() {
    while (gameState.turnsLeft > 0) {
      for (RowIndex row : ScoringRows) {
        if (CurrentCell(row) != EmptyCell) continue;
        ChooseRow(row);
        ScoreCommand();
        Pump();
        break;
      }
    }
  }

  HWND window;
};

TEST_F(ReviewDialogTest, ShowsEachTurnAndPagesByKeyboardAtBothScales) {
  for (int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    StartAtScale(scale);
    // The High Scores dialog that the game's end opens is closed; the
    // review is read, turned a page with Alt+N and closed with Escape.
    std::string playerLine, turnLines, firstRow, secondRow, otherPlayer;
    int reviewLooks = 0;
    const DialogProbe probe([&](int) {
      const HWND active = GetActiveWindow();
      if (active == window) return;
      char caption[64] = {};
      GetWindowText(active, caption, sizeof caption);
      if (std::string(caption) != ReviewCaption) {
        EndDialog(active, IDOK);
        return;
      }
      turnLines += ItemText(active, ReviewTurnLine) + "|";
      if (reviewLooks++ == 0) {
        playerLine = ItemText(active, ReviewPlayerLine);
        for (int c = 0; c < ReviewColumns; ++c) {
          firstRow += ItemText(active, ReviewCellBase + c) + "|";
          secondRow += ItemText(active, ReviewCellBase + ReviewColumns + c);
        }
        otherPlayer = IsWindowEnabled(GetDlgItem(active, ReviewOtherPlayer)) ? "enabled" : "disabled";
        TypeKey(*headless, 'N', VK_MENU);
      } else {
        TypeKey(*headless, VK_ESCAPE);
      }
    });

    EXPECT_TRUE(ReviewItemGrey());
    PlayToTheEnd();
    EXPECT_FALSE(ReviewItemGrey());
    // At scale 1 the review is asked for before the coach's table is made,
    // and opens when the worker hands it over; at scale 2 the table is there.
    ForgetCoachTable();
    if (scale == 2) {
      CoachTableOrStart(window);
      WaitForCoachWorker();
      Pump();
    }
    SendMessage(window, WM_COMMAND, ReviewCommand, 0);
    EXPECT_EQ(reviewLooks, scale == 1 ? 0 : 2) << "the review waits only for a table still to be made";
    WaitForCoachWorker();
    Pump();

    const PlayedGame* game = LastFinishedGame();
    ASSERT_NE(game, nullptr);
    const PlayedTurn& first = game->turns.front();
    std::int16_t faces[DiceCount];
    std::copy(first.faces[0].begin(), first.faces[0].end(), faces);
    EXPECT_EQ(reviewLooks, 2);
    EXPECT_EQ(playerLine.rfind("Ann: total " + std::to_string(game->totals[0]) + ", points lost ", 0), 0u) << playerLine;
    EXPECT_EQ(turnLines, "Turn 1 of 13|Turn 2 of 13|");
    EXPECT_EQ(firstRow.rfind("1|" + FacesText(first.faces[0]) + "|Ones for " + std::to_string(RowScore(RowOnes, faces)) + "|", 0), 0u)
        << firstRow;
    EXPECT_EQ(secondRow, "") << "one decision in a turn scored at once";
    EXPECT_EQ(otherPlayer, "disabled");
    EXPECT_EQ(GetActiveWindow(), window) << "Escape closed the review";
    ShutdownLayer();
  }
}

}  // namespace
}  // namespace main_window_test
