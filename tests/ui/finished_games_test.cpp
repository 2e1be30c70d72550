// Finished games go into the journal beside the settings file and stay
// for the review; an abandoned game does not; a journal that cannot be
// written is reported once, the games go on, and none is lost.
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/turn_flow.h"
#include "dialog_probe.h"
#include "main_window_fixture.h"
#include "storage/game_record.h"
#include "ui/finished_games.h"

using namespace win;

namespace main_window_test {
namespace {

class FinishedGamesTest : public MainWindowTest {
 protected:
  // Each turn scores the first open row with the first roll.
  void PlayTurns(int turns) {
    for (int t = 0; t < turns && gameState.turnsLeft > 0; ++t) {
      RowIndex row = RowOnes;
      for (RowIndex r : ScoringRows) {
        if (CurrentCell(r) == EmptyCell) {
          row = r;
          break;
        }
      }
      ChooseRow(row);
      ScoreCommand();
      Pump();
    }
  }
  void PlayToTheEnd() { PlayTurns(TurnsPerPlayer * MaxPlayers); }

  // The High Scores dialog that a game's end opens is closed as a person would.
  DialogProbe CloseDialogs() const {
    return DialogProbe([this](int) {
      if (GetActiveWindow() != window) EndDialog(GetActiveWindow(), IDOK);
    });
  }

  void NewGame() {
    SendMessage(window, WM_COMMAND, NewGameCommand, 0);
    Pump();
  }

  static RecordReading Journal() {
    std::ifstream in(JournalFile(), std::ios::binary);
    return ReadGameRecords(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }

  HWND window;
};

TEST_F(FinishedGamesTest, FinishedGamesAreKeptAndAbandonedOnesAreNot) {
  window = StartProgram("[Players]\nNumber=2\nName1=Ann\nName2=Jos\xC3\xA9\n");
  ASSERT_TRUE(window);
  const DialogProbe closer = CloseDialogs();
  EXPECT_EQ(LastFinishedGame(), nullptr);
  PlayToTheEnd();
  ASSERT_NE(LastFinishedGame(), nullptr);
  NewGame();
  PlayTurns(5);
  NewGame();

  const RecordReading journal = Journal();
  ASSERT_FALSE(journal.fault) << journal.fault->line << ": " << journal.fault->what;
  ASSERT_EQ(journal.games.size(), 1u) << "the abandoned game is not kept";
  const PlayedGame& game = journal.games[0];
  EXPECT_EQ(game.players, 2);
  EXPECT_EQ(game.names[1], "Jos\xE9");
  EXPECT_EQ(game.turns.size(), 26u);
  EXPECT_EQ(FormatGameRecord(game), FormatGameRecord(*LastFinishedGame()));
}

TEST_F(FinishedGamesTest, UnwritableJournalIsReportedOnceAndLosesNothing) {
  ASSERT_EQ(mkdir(JournalFile().c_str(), 0700), 0);  // no file can be made in its place
  window = StartProgram("[Players]\nNumber=1\n");
  ASSERT_TRUE(window);
  const DialogProbe closer = CloseDialogs();
  testing::internal::CaptureStderr();
  PlayToTheEnd();
  NewGame();
  PlayToTheEnd();
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_EQ(gameState.turnsLeft, 0) << "the second game was played to its end";
  EXPECT_EQ(std::count(reported.begin(), reported.end(), '\n'), 1) << reported;
  EXPECT_NE(reported.find("games.txt"), std::string::npos) << reported;

  ASSERT_EQ(rmdir(JournalFile().c_str()), 0);
  NewGame();
  PlayToTheEnd();
  const RecordReading journal = Journal();
  ASSERT_FALSE(journal.fault);
  EXPECT_EQ(journal.games.size(), 3u) << "the games the journal could not take come with the next";
}

}  // namespace
}  // namespace main_window_test
