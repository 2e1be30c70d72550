#include "ui/dice_drawing.h"

#include <gtest/gtest.h>

#include <string>

#include "board_fixture.h"
#include "engine/game_state.h"
#include "platform/gdi/device_context.h"
#include "platform/api/win_gdi.h"
#include "storage/settings.h"
#include "ui/color_scheme.h"

using namespace win;

namespace {

class DiceDrawingTest : public BoardTest {
 protected:
  void DrawDie(int die, int face) {
    gameState.dice[die].face = static_cast<std::int16_t>(face);
    DrawDieBody(dc, die);
    DrawDieFace(dc, die);
  }
};

// Die 0 of the worked example drawn with its numbers written out: body
// (24, 6)-(96, 78) with 18 x 18 corners, face (29, 11)-(91, 73), and the
// pip of the given grid place as the 10 x 10 ellipse around its centre.
Surface WorkedExampleDie(std::initializer_list<POINT> places) {
  Surface s(ClientRect.right, ClientRect.bottom, 1, Unpainted);
  const HDC dc = detail::CreateDeviceContext(detail::DcTarget{&s, {}, {ClientRect}, {}, {}});
  const HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
  const HBRUSH black = CreateSolidBrush(RGB(0, 0, 0));
  const HPEN whitePen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  const HPEN blackPen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  SelectObject(dc, white);
  SelectObject(dc, blackPen);
  RoundRect(dc, 24, 6, 96, 78, 18, 18);
  SelectObject(dc, whitePen);
  Rectangle(dc, 29, 11, 91, 73);
  SelectObject(dc, black);
  SelectObject(dc, blackPen);
  for (POINT place : places) {
    const int x = 24 + 18 * place.x;
    const int y = 6 + 18 * place.y;
    Ellipse(dc, x - 5, y - 5, x + 5, y + 5);
  }
  detail::DestroyDeviceContext(dc);
  for (HGDIOBJ object : {HGDIOBJ(white), HGDIOBJ(black), HGDIOBJ(whitePen), HGDIOBJ(blackPen)}) {
    DeleteObject(object);
  }
  return s;
}

TEST_F(DiceDrawingTest, WorkedExampleDieIsExact) {
  DrawDie(0, 4);  // five: four corners and the centre
  const Surface expected = WorkedExampleDie({{1, 1}, {1, 3}, {2, 2}, {3, 1}, {3, 3}});
  EXPECT_EQ(surface.pixels, expected.pixels);

  // The same by a few landmarks, independent of the rasteriser's details:
  // the rounded corner leaves the rectangle's corner pixel alone, the
  // outline runs along the edges, the centre pip's ink fills (55, 37)-(65, 47).
  EXPECT_EQ(At(24, 6), Unpainted);
  EXPECT_EQ(At(24, 42), Black);
  EXPECT_EQ(At(95, 42), Black);
  EXPECT_EQ(At(60, 77), Black);
  EXPECT_EQ(At(26, 42), White);
  EXPECT_EQ(InkIn(surface, RECT{48, 30, 72, 54}), (RECT{55, 37, 65, 47}));
}

struct FaceCase {
  int face;
  const char* grid;  // the nine pip centres, top row first: '#' a pip
};

TEST_F(DiceDrawingTest, FacesPutTheirPipsOnTheGrid) {
  const FaceCase cases[] = {
      {0, "... .#. ..."},
      {1, "#.. ... ..#"},
      {2, "#.. .#. ..#"},
      {5, "#.# #.# #.#"},
  };
  for (const FaceCase& c : cases) {
    SCOPED_TRACE("face " + std::to_string(c.face));
    DrawDie(2, 5);  // a six first: the new face must wipe its pips
    gameState.dice[2].face = static_cast<std::int16_t>(c.face);
    DrawDieFace(dc, 2);
    std::string grid;
    for (int row = 1; row <= 3; ++row) {
      if (row > 1) grid += ' ';
      for (int column = 1; column <= 3; ++column) grid += At(180 + 18 * column, 6 + 18 * row) == Black ? '#' : '.';
    }
    EXPECT_EQ(grid, c.grid);
  }
}

TEST_F(DiceDrawingTest, InversionCoversTheBodyAndTwiceRestoresEveryPixel) {
  DrawDie(3, 2);
  const Surface normal = surface;
  InvertDie(dc, 3);
  const BoardRect& r = gameState.dice[3].rect;
  for (int y = 0; y < surface.height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      const bool body = normal.at(x, y) != Unpainted;
      ASSERT_EQ(At(x, y), body ? (~normal.at(x, y) & 0xFFFFFF) : Unpainted) << x << ", " << y;
      if (body) {
        ASSERT_TRUE(x >= r.left && x < r.right && y >= r.top && y < r.bottom) << x << ", " << y;
      }
    }
  }
  InvertDie(dc, 3);
  EXPECT_EQ(surface.pixels, normal.pixels);
}

TEST_F(DiceDrawingTest, CallsSelectBackWhatTheyFoundAndLeaveCopyPen) {
  const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
  const HPEN pen = CreatePen(PS_SOLID, 1, RGB(4, 5, 6));
  const HGDIOBJ oldBrush = SelectObject(dc, brush);
  const HGDIOBJ oldPen = SelectObject(dc, pen);
  SetROP2(dc, R2_NOT);
  DrawDie(1, 5);
  InvertDie(dc, 1);
  EXPECT_EQ(SetROP2(dc, R2_COPYPEN), R2_COPYPEN);
  EXPECT_EQ(SelectObject(dc, oldBrush), HGDIOBJ(brush));
  EXPECT_EQ(SelectObject(dc, oldPen), HGDIOBJ(pen));
  DeleteObject(brush);
  DeleteObject(pen);
}

TEST_F(DiceDrawingTest, ColoursComeFromTheRoles) {
  settings.colorRole[1] = 12;  // dice red
  settings.colorRole[2] = 1;   // dots dark blue
  RemakeDrawingSet();
  DrawDie(0, 0);
  EXPECT_EQ(At(40, 42), 0xFF0000u);  // body
  EXPECT_EQ(At(24, 42), 0x000080u);  // outline
  EXPECT_EQ(At(60, 42), 0x000080u);  // pip

  // One colour for both hides pips and outline; the inverted look still differs.
  settings.colorRole[2] = 12;
  RemakeDrawingSet();
  DrawDie(0, 0);
  EXPECT_EQ(At(24, 42), 0xFF0000u);
  EXPECT_EQ(At(60, 42), 0xFF0000u);
  InvertDie(dc, 0);
  EXPECT_EQ(At(60, 42), 0x00FFFFu);
}

}  // namespace
