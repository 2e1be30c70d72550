#include "ui/board_news.h"

#include <string>

#include "engine/game_state.h"
#include "platform/api/win_access.h"
#include "ui/board_words.h"

using namespace win;

namespace {

struct News {
  bool rolled = false;
  bool gameOver = false;
  int highScoreRank[MaxPlayers] = {};  // 0: none
};

News news;
// The pending row the reader last heard of: a row made pending is told
// with its score once (readers ignore a table cell's new name).
RowIndex pendingTold = NoRow;

void Add(std::string& text, const std::string& piece) {
  if (!text.empty()) text += ' ';
  text += piece;
}

}  // namespace

void NoteRoll() { news.rolled = true; }

void NoteGameOver() { news.gameOver = true; }

void NoteHighScore(int player, int rank) { news.highScoreRank[player] = rank; }

void TellBoardNews(HWND mainWindow) {
  NotifyAccessChange(mainWindow);
  std::string text;
  if (news.rolled) Add(text, RollInWords() + ".");
  if (gameState.pendingRow != pendingTold && gameState.pendingRow != NoRow) Add(text, PendingInWords() + ", pending.");
  pendingTold = gameState.pendingRow;
  if (news.gameOver) Add(text, GameOverInWords());
  for (int player = 0; player < MaxPlayers; ++player) {
    if (news.highScoreRank[player] != 0) Add(text, HighScoreInWords(player, news.highScoreRank[player]));
  }
  news = News{};
  if (!text.empty()) AccessAnnounce(mainWindow, text.c_str());
}
