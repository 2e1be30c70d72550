#include "ui/board_paint.h"

#include "engine/game_state.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "ui/board_layout.h"
#include "ui/dice_drawing.h"
#include "ui/score_card.h"
#include "ui/status_line.h"

using namespace win;

namespace {

bool Meets(const BoardRect& r, const RECT& update) {
  const RECT rect = ToRect(r);
  RECT common;
  return IntersectRect(&common, &rect, &update) != FALSE;
}

// The action button paints itself first, so the card never shows through
// a button that has a repaint of its own pending.
void UpdateChildren(HWND window) {
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) UpdateWindow(child);
}

}  // namespace

void PaintBoard(HWND mainWindow) {
  PAINTSTRUCT paint;
  if (gameState.noGameYet) {
    // Beginning the paint erases with the class brush; that is all there is.
    BeginPaint(mainWindow, &paint);
    EndPaint(mainWindow, &paint);
    DrawStatusLine(mainWindow, VersionText);
    return;
  }
  UpdateChildren(mainWindow);
  BeginPaint(mainWindow, &paint);
  DrawStatusLine(mainWindow, gameState.names[gameState.curPlayer]);
  DrawBoard(paint.hdc, paint.rcPaint);
  EndPaint(mainWindow, &paint);
}

void DrawBoard(HDC dc, const RECT& update) {
  if (Meets(boardLayout.cardRect, update)) DrawCard(dc);
  DrawCardShadow(dc);
  for (int i = 0; i < DiceCount; ++i) {
    if (!Meets(gameState.dice[i].rect, update)) continue;
    DrawDieBody(dc, i);
    DrawDieFace(dc, i);
    if (gameState.dice[i].keep == 0) InvertDie(dc, i);
  }
}

void RepaintCard(HWND mainWindow) {
  const RECT card = ToRect(boardLayout.cardRect);
  InvalidateRect(mainWindow, &card, TRUE);
  UpdateWindow(mainWindow);
}
