// The program's pictures as the layer finds them by name: the six die
// icons with their pips, and the two pointers with their hot spots.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "platform/api/resources.h"
#include "platform/wm/surface.h"
#include "res/program_resources.h"

using namespace win;

namespace {

constexpr std::uint32_t Transparent = 0x00000000;
constexpr std::uint32_t Black = 0xFF000000;
constexpr std::uint32_t White = 0xFFFFFFFF;

std::uint32_t At(const Image& image, int x, int y) {
  return image.argb[static_cast<std::size_t>(y) * image.width + x];
}

const Image& Find(ResourceKind kind, const std::string& name) {
  RegisterProgramResources();
  const auto* image = static_cast<const Image*>(FindRegisteredResource(kind, name));
  EXPECT_NE(image, nullptr) << name;
  static const Image none;
  return image ? *image : none;
}

// The die spans columns 4 to 23 and rows 6 to 25 of the icon; its pips
// stand on a grid whose cells begin 3, 8 and 13 pixels into the die.
constexpr int DieLeft = 4;
constexpr int DieTop = 6;
constexpr int DieSize = 20;
constexpr int PipStarts[3] = {3, 8, 13};

TEST(ProgramIcons, ADieWithTheNamedPips) {
  struct Case {
    const char* name;
    std::array<const char*, 3> pips;  // top, middle and bottom row of the grid
  };
  const Case cases[] = {
      {"VLICON1", {"...", ".o.", "..."}}, {"VLICON2", {"..o", "...", "o.."}}, {"VLICON3", {"..o", ".o.", "o.."}},
      {"VLICON4", {"o.o", "...", "o.o"}}, {"VLICON5", {"o.o", ".o.", "o.o"}}, {"VLICON6", {"ooo", "...", "ooo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Image& icon = Find(ResourceKind::Icon, c.name);
    ASSERT_EQ(icon.width, 32);
    ASSERT_EQ(icon.height, 32);
    int pips = 0;
    int black = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const bool inDie = x >= DieLeft && x < DieLeft + DieSize && y >= DieTop && y < DieTop + DieSize;
        const std::uint32_t pixel = At(icon, x, y);
        if (!inDie) {
          EXPECT_EQ(pixel, Transparent) << x << "," << y;
        }
        const bool inside = x > DieLeft && x < DieLeft + DieSize - 1 && y > DieTop && y < DieTop + DieSize - 1;
        if (inside && pixel == Black) ++black;
        EXPECT_TRUE(pixel == Transparent || pixel == Black || pixel == White);
      }
    }
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        const bool pip = c.pips[row][column] == 'o';
        pips += pip;
        const int x = DieLeft + PipStarts[column];
        const int y = DieTop + PipStarts[row];
        // A pip fills its 4 x 4 cell; where there is none the cell is white.
        EXPECT_EQ(At(icon, x, y), pip ? Black : White) << "grid " << column << "," << row;
        EXPECT_EQ(At(icon, x + 3, y + 3), pip ? Black : White) << "grid " << column << "," << row;
      }
    }
    // Within the outline's box only the pips and the four cut corners are black.
    EXPECT_EQ(black, 16 * pips + 4) << "pips of 4 x 4";
    // An outline with its corners cut.
    EXPECT_EQ(At(icon, DieLeft, DieTop + DieSize / 2), Black);
    EXPECT_EQ(At(icon, DieLeft + DieSize - 1, DieTop + DieSize / 2), Black);
    EXPECT_EQ(At(icon, DieLeft + DieSize / 2, DieTop), Black);
    EXPECT_EQ(At(icon, DieLeft + DieSize / 2, DieTop + DieSize - 1), Black);
    EXPECT_EQ(At(icon, DieLeft, DieTop), Transparent);
    EXPECT_EQ(At(icon, DieLeft + DieSize - 1, DieTop + DieSize - 1), Transparent);
  }
}

// Each pointer is a white figure in a black outline, its hot spot on it.
TEST(ProgramCursors, OutlinedFiguresWithTheirHotSpots) {
  struct Case {
    const char* name;
    POINT hotSpot;
  };
  for (const Case& c : {Case{"VLHAND", {16, 16}}, Case{"VLPENCIL", {1, 30}}}) {
    SCOPED_TRACE(c.name);
    const Image& cursor = Find(ResourceKind::Cursor, c.name);
    ASSERT_EQ(cursor.width, 32);
    ASSERT_EQ(cursor.height, 32);
    EXPECT_EQ(cursor.hotSpot, c.hotSpot);
    EXPECT_NE(At(cursor, c.hotSpot.x, c.hotSpot.y), Transparent);
    int white = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const std::uint32_t pixel = At(cursor, x, y);
        white += pixel == White;
        if (pixel == Transparent) continue;
        const auto clear = [&](int nx, int ny) {
          return nx < 0 || ny < 0 || nx >= 32 || ny >= 32 || At(cursor, nx, ny) == Transparent;
        };
        if (clear(x - 1, y) || clear(x + 1, y) || clear(x, y - 1) || clear(x, y + 1)) {
          EXPECT_EQ(pixel, Black) << "the outline at " << x << "," << y;
        }
      }
    }
    EXPECT_GT(white, 100) << "a white figure";
  }
}

}  // namespace
