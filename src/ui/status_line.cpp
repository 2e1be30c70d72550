/*
 * Draws the strip along the bottom of the window: the caller's text on the left and the current
 * player's statistics on the right. The overload taking a window borrows its DC and measures the
 * client area for the one that draws.
 */
#include "ui/status_line.h"

#include <cstdio>

#include "engine/game_state.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "ui/board_layout.h"
#include "ui/color_scheme.h"

using namespace win;

namespace {

// One pixel past the client area on the left, right and bottom, so only
// its top edge shows.
RECT StatusRect(const RECT& client, int menuHeight) {
  return RECT{client.left - 1, client.bottom - menuHeight - 1, client.right + 1, client.bottom + 1};
}

}  // namespace

RECT StatusRect(HWND mainWindow) {
  RECT client;
  GetClientRect(mainWindow, &client);
  return StatusRect(client, GetSystemMetrics(SM_CYMENU));
}

void FormatStatistics(char (&text)[64]) {
  // An empty text means no statistics; DrawStatusLine tests for it and draws nothing on the right.
  text[0] = '\0';
  const PlayerStats& stats = gameState.stats[gameState.curPlayer];
  if (stats.gamesPlayed == 0) return;
  // The return above keeps the divisor from being 0; the division drops the fraction, so 700
  // points in 3 games give 233.
  const std::int32_t average = stats.scoreSum / stats.gamesPlayed;
  if (gameState.numPlayers == 1) {
    std::snprintf(text, sizeof text, "Average score: %d", static_cast<int>(average));
  } else {
    std::snprintf(text, sizeof text, "Games won: %d   Average score: %d", stats.gamesWon, static_cast<int>(average));
  }
}

void DrawStatusLine(HWND mainWindow, const char* text) {
  const HDC dc = GetDC(mainWindow);
  RECT client;
  GetClientRect(mainWindow, &client);
  DrawStatusLine(dc, client, GetSystemMetrics(SM_CYMENU), text);
  ReleaseDC(mainWindow, dc);
}

void DrawStatusLine(HDC dc, const RECT& client, int menuHeight, const char* text) {
  SelectGuard brush(dc, drawingSet.cardBrush);
  SelectGuard pen(dc, drawingSet.textPen);
  UseCardTextColors(dc);

  const RECT strip = StatusRect(client, menuHeight);
  Rectangle(dc, strip.left, strip.top, strip.right, strip.bottom);
  const int textTop = strip.top + static_cast<int>(boardLayout.statusLineHeight / 8u);
  TextOut(dc, strip.left + boardLayout.statusCharWidth, textTop, text);

  char statistics[64];
  FormatStatistics(statistics);
  if (statistics[0] == '\0') return;
  const int width = LOWORD(GetTextExtent(dc, statistics));
  // Right-aligned one character width from the edge: strip.right 401, width 150 and character
  // width 8 start the text at 243.
  TextOut(dc, strip.right - width - boardLayout.statusCharWidth, textTop, statistics);
}
