#include "ui/board_outlets.h"

#include <cassert>
#include <cstring>
#include <optional>

#include "engine/game_state.h"
#include "engine/outlets.h"
#include "platform/api/win_access.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "storage/high_score_table.h"
#include "ui/board_news.h"
#include "ui/board_paint.h"
#include "ui/coach_moves.h"
#include "ui/commands.h"
#include "ui/dice_drawing.h"
#include "ui/finished_games.h"
#include "ui/main_timers.h"
#include "ui/message_area.h"
#include "ui/score_card.h"
#include "ui/status_line.h"
#include "ui/window_handles.h"

using namespace win;

namespace {

constexpr UINT AlternationMs = 4000;

class BoardOutlets final : public Outlets {
 public:
  explicit BoardOutlets(HWND mainWindow) : window_(mainWindow) {}

  // Engine operations nest (a roll inside a command): the outermost one
  // gets the DC and releases it, and at its end a reader hears what it
  // brought.
  void BeginDrawing() override {
    if (depth_++ == 0) dc_ = GetDC(window_);
  }
  void EndDrawing() override {
    assert(depth_ > 0);
    if (--depth_ > 0) return;
    ReleaseDC(window_, dc_);
    TellBoardNews(window_);
  }

  void DrawDieFace(int die) override {
    ::DrawDieFace(Dc(), die);
    // Each face change of the roll reaches the screen.
    GdiFlush();
    NoteRoll();
  }
  void InvertDie(int die) override { ::InvertDie(Dc(), die); }
  void InvertRow(RowIndex row) override { ::InvertRow(Dc(), row); }
  void DrawScoreCell(RowIndex row) override { ::DrawScoreCell(Dc(), row); }
  void DrawMessageArea(const char* text) override {
    ::DrawMessageArea(Dc(), text);
    if (text && std::strcmp(text, GameOverText) == 0) NoteGameOver();
  }
  void DrawStatusLine(const char* text) override {
    ::DrawStatusLine(window_, text);
    PartsChanged();
  }
  void RepaintCard() override {
    ::RepaintCard(window_);
    PartsChanged();
  }
  void RepaintBoard() override {
    InvalidateRect(window_, nullptr, TRUE);
    UpdateWindow(window_);
    PartsChanged();
  }

  void SetActionCaption(ActionCaption caption) override {
    SetWindowText(windowHandles.actionButton, CaptionText(caption));
  }
  void EnableActionButton(bool enable) override { EnableWindow(windowHandles.actionButton, enable ? TRUE : FALSE); }
  void ShowActionButton() override { ShowWindow(windowHandles.actionButton, SW_SHOWNORMAL); }

  void StartAlternationTimer() override { SetTimer(window_, AlternationTimer, AlternationMs, nullptr); }
  void StopAlternationTimer() override { KillTimer(window_, AlternationTimer); }

  std::uint32_t GetTickCount() override { return win::GetTickCount(); }

  // The last player's game ends the game, which is kept. The table is for
  // people: the computer's games only count in the statistics.
  void PlayerGameComplete(int player) override {
    if (gameState.turnsLeft == 0) KeepFinishedGame();
    if (ComputerPlays(player)) return;
    const std::int16_t rank = InsertHighScore(gameState.names[player], gameState.rows[RowTotal].score[player]);
    if (rank != 0) {
      NewHighScoreRank = rank;
      NoteHighScore(player, rank);
    }
    // The table opens by itself once the operation that ended the game has
    // returned.
    if (gameState.turnsLeft == 0 && NewHighScoreRank != 0) PostMessage(window_, WM_COMMAND, HighScoresCommand, 0);
  }

 private:
  // An operation tells of its changes at its end.
  void PartsChanged() {
    if (depth_ == 0) NotifyAccessChange(window_);
  }

  HDC Dc() const {
    assert(depth_ > 0 && "the engine draws only inside an operation");
    return dc_;
  }

  HWND window_;
  HDC dc_;
  int depth_ = 0;
};

std::optional<BoardOutlets> installed;

}  // namespace

void InstallBoardOutlets(HWND mainWindow) {
  SetOutlets(&installed.emplace(mainWindow));
}

void RemoveBoardOutlets() {
  SetOutlets(nullptr);
  installed.reset();
}
