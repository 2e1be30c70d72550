/*
 * Draws a die in three separate layers: the rounded body, the face with its pips, and the
 * inversion that shows a die as marked. Every measure derives from the die's rectangle in
 * gameState. The order matters: the face goes on top of the body, and the inversion comes last
 * because it flips whatever pixels are already there.
 */
#include "ui/dice_drawing.h"

#include <cassert>

#include "platform/api/win_gdi.h"
#include "ui/color_scheme.h"

using namespace win;

namespace {

constexpr int GridSize = 3;

// Sizes that follow from the die's size; all dice are equally big.
struct DieMeasures {
  int cornerWidth;
  int cornerHeight;
  int insetX;  // also a pip's horizontal radius
  int insetY;  // also its vertical radius
  int stepX;   // between pip centres, and from the die's left edge to the first
  int stepY;
};

// Integer division rounds down. A die 52 wide gets insetX 4 and stepX 13, so its pip centres lie
// 13, 26 and 39 from the left edge.
DieMeasures MeasuresOf(const BoardRect& r) {
  const int w = r.right - r.left;
  const int h = r.bottom - r.top;
  return DieMeasures{w / 4, h / 4, w / 13, h / 13, w / 4, h / 4};
}

const BoardRect& RectOf(int die) {
  assert(die >= 0 && die < DiceCount);
  return gameState.dice[die].rect;
}

void DrawBodyShape(HDC dc, const BoardRect& r) {
  const DieMeasures m = MeasuresOf(r);
  RoundRect(dc, r.left, r.top, r.right, r.bottom, m.cornerWidth, m.cornerHeight);
}

}  // namespace

void DrawDieBody(HDC dc, int die) {
  SelectGuard brush(dc, drawingSet.diceBrush);
  SelectGuard pen(dc, drawingSet.dotsPen);
  DrawBodyShape(dc, RectOf(die));
}

void DrawDieFace(HDC dc, int die) {
  const BoardRect& r = RectOf(die);
  const DieMeasures m = MeasuresOf(r);
  const int face = gameState.dice[die].face;
  assert(face >= 0 && face < FaceCount);

  SelectGuard brush(dc, drawingSet.diceBrush);
  SelectGuard pen(dc, drawingSet.dicePen);
  // Wipes the previous pips but leaves the die's outline alone, so a roll can change faces without
  // redrawing the body.
  Rectangle(dc, r.left + m.insetX, r.top + m.insetY, r.right - m.insetX, r.bottom - m.insetY);

  SelectObject(dc, drawingSet.dotsBrush);
  SelectObject(dc, drawingSet.dotsPen);
  unsigned mask = PipMask[face];
  for (int column = 1; column <= GridSize; ++column) {
    // The lowest bit is the top left pip, and the bits run down each column: bit 4 is the centre.
    // The shift sits in the loop header so that skipped pips also use up their bit.
    for (int row = 1; row <= GridSize; ++row, mask >>= 1) {
      if ((mask & 1) == 0) continue;
      const int x = r.left + column * m.stepX;
      const int y = r.top + row * m.stepY;
      Ellipse(dc, x - m.insetX, y - m.insetY, x + m.insetX, y + m.insetY);
    }
  }
}

// R2_NOT ignores the pen and brush colours, and a second call restores the die.
void InvertDie(HDC dc, int die) {
  SelectGuard brush(dc, drawingSet.diceBrush);
  SelectGuard pen(dc, drawingSet.dicePen);
  SetROP2(dc, R2_NOT);
  DrawBodyShape(dc, RectOf(die));
  // Without this, later drawing on the same DC would invert too.
  SetROP2(dc, R2_COPYPEN);
}
