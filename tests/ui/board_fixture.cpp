/*
 * Resets the global game state and settings for each test, lays out the board and makes its
 * colours and fonts for a DC that draws on the fixture's surface. The layout comes before the
 * fonts, because the card font must fit the rows laid out. Both picture helpers share one pixel
 * scan.
 */
#include "board_fixture.h"

#include <algorithm>

#include "engine/game_state.h"
#include "platform/gdi/device_context.h"
#include "storage/settings.h"
#include "ui/board_fonts.h"
#include "ui/color_scheme.h"

using namespace win;

void BoardTest::SetUp() {
  gameState = GameState{};
  settings = Settings{};
  dc = detail::CreateDeviceContext(detail::DcTarget{&surface, {}, {ClientRect}, {}, {}});
  ComputeBoardLayout(WorkedExample);
  CreateColorObjects();
  CreateBoardFonts(dc);
}

void BoardTest::TearDown() {
  detail::DestroyDeviceContext(dc);
  DestroyDrawingSet();
}

void BoardTest::UseDisplay(const DisplayMetrics& display) {
  ComputeBoardLayout(display);
  RemakeDrawingSet();
}

void BoardTest::RemakeDrawingSet() {
  DestroyDrawingSet();
  CreateColorObjects();
  CreateBoardFonts(dc);
}

namespace {

// The bounding box of the pixels of the area that pass the test.
template <typename Test>
RECT BoundingBox(const RECT& area, Test test) {
  // Starts inside out, so the first hit sets all four sides: in a 10 x 10 area a lone hit at (3,
  // 4) gives {3, 4, 4, 5}. Without a hit, left stays at area.right and the result is empty.
  RECT box{area.right, area.bottom, area.left, area.top};
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (!test(x, y)) continue;
      box = RECT{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
  }
  return box.left < box.right ? box : RECT{};
}

}  // namespace

RECT BoardTest::Difference(const Surface& a, const Surface& b) {
  return BoundingBox(RECT{0, 0, a.width, a.height}, [&](int x, int y) { return a.at(x, y) != b.at(x, y); });
}

RECT BoardTest::InkIn(const Surface& s, const RECT& area, Pixel ink) {
  return BoundingBox(area, [&](int x, int y) { return s.at(x, y) == ink; });
}
