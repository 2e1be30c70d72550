// The six icons: a white die with cut corners and a black outline, 20 x 20
// in the 32 x 32 cell, two pixels left of centre, with black 4 x 4 pips.
// The die ends before column 24: the High Scores dialog's score texts begin
// there beside their rank icons, and would cut the die's edge.
// Two and six are not drawn as on the board: a two runs from top right to
// bottom left, and a six shows two rows of three.
#include "res/icons.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/api/resources.h"

namespace {

using win::Image;

constexpr int CellSize = 32;
constexpr int DieLeft = 4;
constexpr int DieTop = 6;
constexpr int PipSize = 4;
// Where each of the three pip columns (and rows) begins inside the die.
constexpr int PipOffsets[3] = {3, 8, 13};

const Image& DieBody() {
  static const Image body = win::ImageFromRows({
      "..################..",
      ".#oooooooooooooooo#.",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      "#oooooooooooooooooo#",
      ".#oooooooooooooooo#.",
      "..################..",
  });
  return body;
}

// The pips of each icon on a 3 x 3 grid, one row of text per grid row:
// 'o' marks a pip.
constexpr std::array<std::array<std::string_view, 3>, IconCount> PipGrids{{
    {"...", ".o.", "..."},
    {"..o", "...", "o.."},
    {"..o", ".o.", "o.."},
    {"o.o", "...", "o.o"},
    {"o.o", ".o.", "o.o"},
    {"ooo", "...", "ooo"},
}};

constexpr std::uint32_t Black = 0xFF000000;

std::uint32_t& PixelOf(Image& image, int x, int y) {
  return image.argb[static_cast<std::size_t>(y) * image.width + x];
}

Image MakeIcon(const std::array<std::string_view, 3>& pips) {
  Image icon;
  icon.width = CellSize;
  icon.height = CellSize;
  icon.argb.assign(CellSize * CellSize, 0);
  const Image& body = DieBody();
  for (int y = 0; y < body.height; ++y) {
    for (int x = 0; x < body.width; ++x) {
      PixelOf(icon, DieLeft + x, DieTop + y) = body.argb[static_cast<std::size_t>(y) * body.width + x];
    }
  }
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (pips[row][column] != 'o') continue;
      for (int y = 0; y < PipSize; ++y) {
        for (int x = 0; x < PipSize; ++x) {
          PixelOf(icon, DieLeft + PipOffsets[column] + x, DieTop + PipOffsets[row] + y) = Black;
        }
      }
    }
  }
  return icon;
}

const std::array<Image, IconCount>& Icons() {
  static const std::array<Image, IconCount> icons = [] {
    std::array<Image, IconCount> made;
    for (int i = 0; i < IconCount; ++i) made[i] = MakeIcon(PipGrids[i]);
    return made;
  }();
  return icons;
}

}  // namespace

void RegisterIcons() {
  char name[] = "VLICONX";
  for (int i = 0; i < IconCount; ++i) {
    name[sizeof name - 2] = static_cast<char>('1' + i);
    win::RegisterIcon(name, Icons()[i]);
  }
}
