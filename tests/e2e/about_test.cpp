// The About box opened from the menu with the keyboard: its die changes
// its face while it is open, and Enter closes it.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "game_on_xvfb.h"

namespace e2e {
namespace {

// The players are not asked for.
constexpr const char* StoredSettings = "[Options]\nOptions=2\n";

// The die stands 9 pixels right and down from the box's client origin
// (6 dialog units); its outline runs down column 4 of the 32 x 32 icon,
// and its pips stand on a 3 x 3 grid.
constexpr int DieOrigin = 9;
constexpr std::array<int, 3> PipColumns = {9, 14, 19};
constexpr std::array<int, 3> PipRows = {11, 16, 21};

// The face shown: the number of pips less one, or -1 while none shows.
int ShownFace(const Screenshot& screen, const ScreenWindow& box) {
  const auto pixel = [&](int x, int y) { return screen.at(box.left + DieOrigin + x, box.top + DieOrigin + y); };
  if (pixel(4, 16) != Black) return -1;
  int pips = 0;
  for (int y : PipRows) {
    for (int x : PipColumns) pips += pixel(x, y) == Black;
  }
  return pips - 1;
}

TEST(VorrelOnXvfb, TheAboutBoxFromTheMenuRollsItsDie) {
  std::string skipReason;
  const auto game = GameOnXvfb::Start(StoredSettings, skipReason);
  if (!game) GTEST_SKIP() << skipReason;
  ASSERT_TRUE(game->ShowsBoard()) << "no board on the screen";

  // F10 enters the menu bar, H opens Help, A chooses "About Vorrel...".
  ASSERT_TRUE(PressKeys("F10 h a"));
  const std::optional<ScreenWindow> box = WaitForWindow("^About$");
  ASSERT_TRUE(box) << "the menu opened no About box";

  std::optional<int> firstFace;
  EXPECT_TRUE(game->ScreenUntil([&](const Screenshot& screen) {
    const int face = ShownFace(screen, *box);
    EXPECT_LT(face, 6);
    if (face < 0) return false;
    if (!firstFace) firstFace = face;
    return face != *firstFace;
  })) << "the die did not change its face";

  ASSERT_TRUE(PressKeys("Return"));
  EXPECT_TRUE(WaitUntilGone("^About$")) << "Enter did not close the About box";
}

}  // namespace
}  // namespace e2e
