// The built game's Colors dialog, used from the keyboard alone: opened
// through the menu, all five colours changed in the closed fields and in a
// dropped list, confirmed with Enter; the board is repainted in them and
// the settings file holds them.
#include <gtest/gtest.h>

#include "game_on_xvfb.h"

namespace e2e {
namespace {

constexpr const char* StoredSettings = "[Options]\nOptions=2\n";

constexpr std::uint32_t DarkBlue = 0x000080;
constexpr std::uint32_t DarkRed = 0x800000;
constexpr std::uint32_t LightGray = 0xC0C0C0;
constexpr std::uint32_t Yellow = 0xFFFF00;
constexpr std::uint32_t Red = 0xFF0000;

// The dialog covers the board's left edge from client (15, 48) on.
constexpr int DialogSpotX = 17;
constexpr int DialogSpotY = 148;

bool Keys(const std::string& keys) { return RunCommand("xdotool key --delay 100 " + keys); }

// Whether some pixel of the area has the colour.
bool HasInk(const Placed& board, int left, int top, int right, int bottom, std::uint32_t ink) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (board.At(x, y) == ink) return true;
    }
  }
  return false;
}

TEST(VorrelOnXvfb, ColorsChosenWithTheKeyboardRepaintTheBoardAndAreStored) {
  std::string skipReason;
  const auto game = GameOnXvfb::Start(StoredSettings, skipReason);
  if (!game) GTEST_SKIP() << skipReason;
  ASSERT_TRUE(game->ShowsBoard()) << "no board on the screen";

  ASSERT_TRUE(Keys("alt o c"));
  ASSERT_TRUE(game->ShowsUntil([](const Placed& board) { return board.At(DialogSpotX, DialogSpotY) == White; }))
      << "no Colors dialog";

  // Background 2 to 1 in its field, which has the focus; dice 15 to 14;
  // dots 0 to 4 in the dropped list; card 15 a page up to 8; card text 0
  // to the end and back to 12.
  ASSERT_TRUE(Keys("Up Tab Up Tab alt+Down Down Down Down Down Return Tab Prior Tab End Up Up Up"));
  ASSERT_TRUE(game->ShowsUntil([](const Placed& board) { return board.At(DialogSpotX, DialogSpotY) == White; }));
  EXPECT_EQ(game->board().At(2, 2), Green) << "nothing changes before OK";
  ASSERT_TRUE(Keys("Return"));

  ASSERT_TRUE(game->ShowsUntil([](const Placed& board) { return board.At(2, 2) == DarkBlue; }))
      << "the background did not change";
  ASSERT_TRUE(game->ShowsUntil([](const Placed& board) { return board.At(DialogSpotX, DialogSpotY) == DarkBlue; }))
      << "the dialog did not close";
  const Placed& board = game->board();
  constexpr int DiceLeft[] = {24, 102, 180, 258, 336};
  for (int left : DiceLeft) {
    EXPECT_EQ(board.At(left + 8, 42), Yellow) << "the die at " << left;
    EXPECT_EQ(board.At(left, 42), DarkRed) << "the outline of the die at " << left;
  }
  EXPECT_EQ(board.At(26, 312), LightGray) << "the card";
  EXPECT_EQ(board.At(216, 140), Red) << "the line between the card's columns";
  EXPECT_TRUE(HasInk(board, 34, 135, 120, 150, Red)) << "the label Ones";
  EXPECT_FALSE(HasInk(board, 34, 135, 120, 150, Black)) << "the label Ones";
  EXPECT_EQ(board.At(200, 330), Red) << "the status line's top edge";
  EXPECT_EQ(board.At(400, 340), LightGray) << "the status line";
  EXPECT_EQ(board.At(413, 99), Black) << "the card's shadow";

  EXPECT_EQ(game->Settings(), std::string(StoredSettings) + "Color1=1\nColor2=14\nColor3=4\nColor4=8\nColor5=12\n");
}

}  // namespace
}  // namespace e2e
