/*
 * Paints the score card from the row rectangles and the current player's scores in gameState.
 * DrawCard works from the back forwards: frame, message strip, row frame and grid, then labels and
 * cells, with the pending row inverted on top. DrawScoreCell can also be called alone to refresh
 * one cell, so it sets its own colours and font and wipes the cell's background first.
 */
#include "ui/score_card.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/outlets.h"
#include "engine/scoring.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "storage/settings.h"
#include "ui/board_layout.h"
#include "ui/color_scheme.h"
#include "ui/message_area.h"

using namespace win;

namespace {

constexpr int LabelInset = 4;
constexpr int ShadowWidth = 10;  // the same on every display
constexpr int RowsPerColumn = RowCount / 2;

const BoardRect& RowRect(int row) {
  assert(row >= 0 && row < RowCount);
  return gameState.rows[row].rect;
}

RECT LabelRect(int row) {
  const BoardRect& r = RowRect(row);
  return RECT{r.left + LabelInset, r.top + 1, r.right, r.bottom - 1};
}

RECT ScoreCellRect(int row) {
  const BoardRect& r = RowRect(row);
  // The line left of the scores lies at right - width and the cell starts one pixel past it: with
  // right 200 and width 30 the line is at 170 and the cell fills 171 to 198, as a RECT leaves out
  // its right edge.
  return RECT{r.right - ScoreColumnWidth() + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

// Left of SUBTOTAL's score cell, where the difference from par goes.
RECT ParSpot() {
  RECT spot = ScoreCellRect(RowSubtotal);
  OffsetRect(&spot, -(ScoreColumnWidth() + LabelInset), 0);
  return spot;
}

// The left column keeps the card frame's column, the right one the
// frame's column on its right; both keep the grid line above them.
RECT InvertedArea(int row) {
  const BoardRect& r = RowRect(row);
  const bool leftColumn = row < RowsPerColumn;
  return RECT{r.left + (leftColumn ? 1 : 0), r.top + 1, r.right - (leftColumn ? 0 : 1), r.bottom};
}

void DrawParDifference(HDC dc) {
  SelectGuard font(dc, drawingSet.smallFont);
  const RECT spot = ParSpot();
  // Wiped before the option is tested, so a figure drawn earlier disappears once subtotal help is
  // off.
  FillRect(dc, &spot, drawingSet.cardBrush);
  if ((settings.options & SubtotalHelp) == 0) return;
  const int diff = gameState.parDiff;
  // The sign is picked here and the number printed without one: -5 gives "-5", 5 gives "+5" and 0
  // gets a leading space.
  const char sign = diff < 0 ? '-' : diff > 0 ? '+' : ' ';
  char text[8];
  std::snprintf(text, sizeof text, "%c%d", sign, std::abs(diff));
  DrawText(dc, text, -1, &spot, DT_RIGHT | DT_TOP | DT_SINGLELINE);
}

void DrawGridLine(HDC dc, int x0, int y0, int x1, int y1) {
  MoveTo(dc, x0, y0);
  LineTo(dc, x1, y1);
}

// Lines between labels and scores, between the columns, and between rows.
void DrawGrid(HDC dc) {
  const int w = ScoreColumnWidth();
  const BoardRect& top = RowRect(0);
  const BoardRect& bottom = RowRect(RowsPerColumn - 1);
  const BoardRect& rightTop = RowRect(RowsPerColumn);
  const BoardRect& rightBottom = RowRect(RowCount - 1);
  DrawGridLine(dc, top.right - w, top.top, bottom.right - w, bottom.bottom);
  DrawGridLine(dc, top.right, top.top, bottom.right, bottom.bottom);
  DrawGridLine(dc, rightTop.right - w, rightTop.top, rightBottom.right - w, rightBottom.bottom);
  // One line fewer than rows, as the frame closes the last one; each line spans both columns at
  // the left row's bottom, so paired rows must share that edge.
  for (int i = 0; i < RowsPerColumn - 1; ++i) {
    DrawGridLine(dc, RowRect(i).left, RowRect(i).bottom, RowRect(i + RowsPerColumn).right, RowRect(i).bottom);
  }
}

void DrawFilledRect(HDC dc, const BoardRect& r) { Rectangle(dc, r.left, r.top, r.right, r.bottom); }

}  // namespace

void DrawCard(HDC dc) {
  UseCardTextColors(dc);
  SelectGuard brush(dc, drawingSet.cardBrush);
  SelectGuard pen(dc, drawingSet.textPen);
  SelectGuard font(dc, drawingSet.bigFont);

  DrawFilledRect(dc, boardLayout.cardRect);
  DrawMessageArea(dc, gameState.turnsLeft == 0 ? GameOverText : nullptr);
  const BoardRect& first = RowRect(0);
  const BoardRect& last = RowRect(RowCount - 1);
  DrawFilledRect(dc, BoardRect{first.left, first.top, last.right, last.bottom});
  if (!boardLayout.smallScreen) DrawGrid(dc);

  ComputeTotals();
  for (RowIndex row = 0; row < RowCount; ++row) {
    const RECT label = LabelRect(row);
    DrawText(dc, gameState.rows[row].label, -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    DrawScoreCell(dc, row);
    // Inversion flips the pixels already there, so it must follow the label and the cell; a cell
    // drawn later would wipe its part back to normal colours.
    if (row == gameState.pendingRow) InvertRow(dc, row);
  }
}

void DrawScoreCell(HDC dc, RowIndex row) {
  UseCardTextColors(dc);
  {
    SelectGuard font(dc, drawingSet.bigFont);
    const RECT cell = ScoreCellRect(row);
    FillRect(dc, &cell, drawingSet.cardBrush);
    const ScoreCell score = gameState.rows[row].score[gameState.curPlayer];
    // A negative score marks an empty cell; 0 is a real score and is printed.
    if (score >= 0) {
      char text[8];
      std::snprintf(text, sizeof text, "%3d", score);
      DrawText(dc, text, -1, &cell, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
  }
  if (row == RowSubtotal) DrawParDifference(dc);
}

void InvertRow(HDC dc, RowIndex row) {
  const RECT area = InvertedArea(row);
  InvertRect(dc, &area);
}

void DrawCardShadow(HDC dc) {
  SelectGuard brush(dc, GetStockObject(BLACK_BRUSH));
  SelectGuard pen(dc, GetStockObject(BLACK_PEN));
  const BoardRect& card = boardLayout.cardRect;
  // Both strips are set in by the shadow's width: a card from (100, 50) to (400, 300) gets one
  // from (400, 60) to (410, 300) and one from (110, 300) to (410, 310).
  Rectangle(dc, card.right, card.top + ShadowWidth, card.right + ShadowWidth, card.bottom);
  Rectangle(dc, card.left + ShadowWidth, card.bottom, card.right + ShadowWidth, card.bottom + ShadowWidth);
}
