// The board's two pointers: a hand over the dice, a pencil over the rows
// that can take a score. 32 x 32, black outline, white inside.
#include "res/cursors.h"

#include "platform/api/resources.h"

namespace {

using win::Image;

// An open hand, four fingers up, the thumb to the right; it points with
// its centre.
const Image& HandPicture() {
  static const Image picture = win::ImageFromRows({
      "................................",
      "..............###...............",
      ".............#ooo#..............",
      "..........####ooo####...........",
      ".........#ooo#ooo#ooo#..........",
      ".........#ooo#ooo#ooo#..........",
      ".........#ooo#ooo#ooo#..........",
      ".........#ooo#ooo#ooo#..........",
      "......####ooo#ooo#ooo#..........",
      ".....#ooo#ooo#ooo#ooo#..........",
      ".....#ooo#ooo#ooo#ooo#..........",
      ".....#ooo#ooo#ooo#ooo#..........",
      ".....#ooo#ooo#ooo#ooo#...###....",
      ".....#ooo#ooo#ooo#ooo#..#ooo#...",
      ".....#ooo#ooo#ooo#ooo#..#ooo#...",
      ".....#ooo#ooo#ooo#ooo#.#oooo#...",
      ".....#ooo#ooo#ooo#oooo#oooo#....",
      ".....#ooo#ooo#ooo#ooooooooo#....",
      ".....#oooooooooooooooooooo#.....",
      ".....#ooooooooooooooooooo#......",
      ".....#ooooooooooooooooooo#......",
      ".....#oooooooooooooooooo#.......",
      ".....#ooooooooooooooooo#........",
      ".....#ooooooooooooooooo#........",
      ".....#oooooooooooooooo#.........",
      ".....#ooooooooooooooo#..........",
      ".....#ooooooooooooooo#..........",
      ".....#ooooooooooooooo#..........",
      ".....#ooooooooooooooo#..........",
      ".....#ooooooooooooooo#..........",
      "......###############...........",
      "................................",
  }, {16, 16});
  return picture;
}

// A pencil lying from its end at the top right to its tip at the bottom
// left, which is where it writes.
const Image& PencilPicture() {
  static const Image picture = win::ImageFromRows({
      "................................",
      "..........................##....",
      ".........................#oo#...",
      "........................#oooo#..",
      ".......................#oooooo#.",
      "......................##oooooo#.",
      ".....................#o##oooo#..",
      "....................#ooo##oo#...",
      "...................#ooooo###....",
      "..................#ooooooo#.....",
      ".................#ooooooo#......",
      "................#ooooooo#.......",
      "...............#ooooooo#........",
      "..............#ooooooo#.........",
      ".............#ooooooo#..........",
      "............#ooooooo#...........",
      "...........#ooooooo#............",
      "..........#ooooooo#.............",
      ".........#ooooooo#..............",
      "........#ooooooo#...............",
      ".......#ooooooo#................",
      "......#ooooooo#.................",
      ".....##oooooo#..................",
      "....#o##oooo#...................",
      "....#oo##oo#....................",
      "...#oooo###.....................",
      "...#ooooo#......................",
      "..#oooo##.......................",
      "..##o##.........................",
      ".####...........................",
      ".##.............................",
      "................................",
  }, {1, 30});
  return picture;
}

}  // namespace

void RegisterCursors() {
  win::RegisterCursor("VLHAND", HandPicture());
  win::RegisterCursor("VLPENCIL", PencilPicture());
}
