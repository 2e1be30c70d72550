// A die of the board drawn with the raster primitives, as the board draws
// it: a 72 x 72 rounded body with 18 x 18 corners, a face rectangle inset by
// 5, and pips that are 10 x 10 ellipses on a 3 x 3 grid.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/raster/raster.h"
#include "raster_picture.h"

namespace {

using namespace win;
using namespace win::raster;
using namespace raster_picture;

// Centred on the 120 x 84 board: 24 columns are free on each side and 6 rows above and below. The
// symmetry test counts on this, since the mirror image of any board pixel is then again a board
// pixel.
constexpr RECT kDie{24, 6, 96, 78};
constexpr int kCorner = 72 / 4;
// Integer division gives 5. It is both the margin of the face and half the side of a pip's box.
constexpr int kInset = 72 / 13;
// Pip centres lie 18, 36 and 54 in from the left and top edges, so x is 42, 60 or 78 and y is 24,
// 42 or 60.
constexpr int kStep = 72 / 4;
constexpr Pixel kDice = kRed;
constexpr Pixel kDots = kBlack;
// Must differ from both the body and the pip colour, because the tests tell the drawn figure from
// the rest by comparing with it.
constexpr Pixel kBackground = kBlue;

struct Board {
  // The clip covers the whole board in logical pixels and stays the same at every scale; only the
  // surface is told the scale.
  explicit Board(int scale) : surface(120, 84, scale, kBackground), clip{{0, 0, 120, 84}} {}
  Surface surface;
  std::vector<RECT> clip;

  void DrawBody() {
    RoundRect(surface, clip, kDie, kCorner, kCorner, Pen{false, 1, kDots}, Brush{false, kDice},
              Rop::CopyPen);
  }
  // Bits 0 to 8 of the mask select pips column by column, top to bottom: bits 0 to 2 are the left
  // column, 3 to 5 the middle one, 6 to 8 the right one.
  void DrawFace(unsigned mask) {
    // Pen and brush share the body colour, so this is a solid block over (29, 11) to (91, 73). It
    // covers every pip position, which is how a new face erases the old one, and it stays clear of
    // the black outline.
    Rectangle(surface, clip,
              RECT{kDie.left + kInset, kDie.top + kInset, kDie.right - kInset, kDie.bottom - kInset},
              Pen{false, 1, kDice}, Brush{false, kDice}, Rop::CopyPen);
    for (int column = 1; column <= 3; ++column) {
      // The shift sits in the loop header so that it also runs after the continue below; a skipped
      // pip still uses up its bit.
      for (int row = 1; row <= 3; ++row, mask >>= 1) {
        if ((mask & 1) == 0) continue;
        const POINT c{kDie.left + column * kStep, kDie.top + row * kStep};
        Ellipse(surface, clip, RECT{c.x - kInset, c.y - kInset, c.x + kInset, c.y + kInset},
                Pen{false, 1, kDots}, Brush{false, kDots}, Rop::CopyPen);
      }
    }
  }
  // Uses the same rectangle and corners as DrawBody, so exactly the body's pixels flip, outline
  // included, and a second call undoes the first.
  void Invert() {
    RoundRect(surface, clip, kDie, kCorner, kCorner, Pen{false, 1, kDice}, Brush{false, kDice},
              Rop::Not);
  }

  // Logical pixels [left, right) x [top, bottom) at scale 1, as text.
  std::string Area(int left, int top, int right, int bottom) const {
    // The text is compared as a whole string with the result of Rows, so the leading newline and
    // the one after each row have to match it.
    std::string text = "\n";
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) text += SymbolOf(surface.at(x, y));
      text += '\n';
    }
    return text;
  }
};

TEST(RasterDie, BodyCornerPipAndFaceHaveTheirExactPixels) {
  Board board(1);
  board.DrawBody();
  // A copy taken before any pip is drawn, for the comparison at the end.
  const Surface body = board.surface;
  // 0x155 has bits 0, 2, 4, 6 and 8 set: the four corners and the centre.
  board.DrawFace(0x155);  // five

  // The top-left corner of the body, with a column and a row of background.
  EXPECT_EQ(board.Area(23, 5, 34, 16), Rows({
                                           "bbbbbbbbbbb",
                                           "bbbbbbb####",
                                           "bbbbb##rrrr",
                                           "bbbb#rrrrrr",
                                           "bbb#rrrrrrr",
                                           "bb#rrrrrrrr",
                                           "bb#rrrrrrrr",
                                           "b#rrrrrrrrr",
                                           "b#rrrrrrrrr",
                                           "b#rrrrrrrrr",
                                           "b#rrrrrrrrr",
                                       }));
  // The centre pip fills the ellipse in (55, 37) to (65, 47).
  EXPECT_EQ(board.Area(54, 36, 66, 48), Rows({
                                           "rrrrrrrrrrrr",
                                           "rrrr####rrrr",
                                           "rr########rr",
                                           "rr########rr",
                                           "r##########r",
                                           "r##########r",
                                           "r##########r",
                                           "r##########r",
                                           "rr########rr",
                                           "rr########rr",
                                           "rrrr####rrrr",
                                           "rrrrrrrrrrrr",
                                       }));

  // A fresh face wipes the pips and leaves the body as it was drawn.
  board.DrawFace(0);
  EXPECT_EQ(board.surface.pixels, body.pixels);
}

TEST(RasterDie, BodyFillsItsRectangleSymmetricallyAtEveryScale) {
  for (int scale : {1, 2}) {
    Board board(scale);
    board.DrawBody();
    const Surface& s = board.surface;
    const RECT device{kDie.left * scale, kDie.top * scale, kDie.right * scale, kDie.bottom * scale};
    bool inBox = true, symmetric = true;
    // Starts inside out, so the first body pixel sets all four sides through min and max.
    RECT seen{s.deviceWidth(), s.deviceHeight(), 0, 0};
    for (int y = 0; y < s.deviceHeight(); ++y) {
      for (int x = 0; x < s.deviceWidth(); ++x) {
        if (s.row(y)[x] == kBackground) continue;
        inBox &= x >= device.left && x < device.right && y >= device.top && y < device.bottom;
        seen = RECT{std::min(seen.left, x), std::min(seen.top, y), std::max(seen.right, x + 1),
                    std::max(seen.bottom, y + 1)};
        // Right and bottom are exclusive, hence the - 1: at scale 1, column 24 pairs with 24 + 96
        // - 1 - 24 = 95, the last column of the body.
        const int mx = device.left + device.right - 1 - x;
        const int my = device.top + device.bottom - 1 - y;
        symmetric &= s.row(y)[mx] == s.row(y)[x] && s.row(my)[x] == s.row(y)[x];
      }
    }
    EXPECT_TRUE(inBox && symmetric) << "scale " << scale;
    EXPECT_EQ(seen, device) << "scale " << scale;
    // The straight edges are one logical pixel thick.
    const int middle = (device.top + device.bottom) / 2;
    // Halfway down, clear of the rounded corners, the first scale columns must be outline and the
    // next scale columns body colour.
    for (int x = device.left; x < device.left + 2 * scale; ++x) {
      EXPECT_EQ(s.row(middle)[x], x < device.left + scale ? kDots : kDice) << "scale " << scale;
    }
  }
}

TEST(RasterDie, InvertingTurnsEveryBodyPixelOnceAndTwiceRestores) {
  for (int scale : {1, 2}) {
    Board board(scale);
    board.DrawBody();
    // 0x1C7 has bits 0 to 2 and 6 to 8 set: the full left and right columns.
    board.DrawFace(0x1C7);  // six
    const Surface drawn = board.surface;
    board.Invert();
    bool exact = true;
    for (std::size_t i = 0; i < drawn.pixels.size(); ++i) {
      const Pixel before = drawn.pixels[i];
      // Flipping the 24 colour bits must happen once per pixel. A pixel hit by both outline and
      // interior would be back at its old value and fail here.
      const Pixel expected = before == kBackground ? before : before ^ 0xFFFFFF;
      exact &= board.surface.pixels[i] == expected;
    }
    EXPECT_TRUE(exact) << "scale " << scale;
    board.Invert();
    EXPECT_EQ(board.surface.pixels, drawn.pixels) << "scale " << scale;
  }
}

}  // namespace
