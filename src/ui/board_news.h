// What one engine operation brought that a reader should hear at once: a
// roll, the game's end, new high scores. The board's outlets note each as
// the engine shows it; when the operation ends, the board tells the layer
// that its parts changed and says the news in one announcement, so that a
// roll is heard once, with the faces it stopped at.
#pragma once

#include "platform/api/win_types.h"

void NoteRoll();
void NoteGameOver();
void NoteHighScore(int player, int rank);

// The end of an engine operation.
void TellBoardNews(win::HWND mainWindow);
