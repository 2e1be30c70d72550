// The keyboard moves the pointer between the nineteen focus stops: where
// each key leads from each stop, where the first key goes, and how the
// pointer and the keys take turns.
#include <gtest/gtest.h>

#include "board_play_fixture.h"
#include "platform/api/keys.h"

using namespace win;

namespace main_window_test {
namespace {

constexpr int Keys[] = {VK_UP, VK_DOWN, VK_LEFT, VK_RIGHT, VK_TAB};

class FocusStopsTest : public BoardPlayTest {
 protected:
  // The pointer stands 4 pixels inside the stop's bottom-right corner.
  void ExpectPointerIn(int stop) const {
    const BoardRect& r = FocusStops[stop].rect;
    POINT expected{r.right - 4, r.bottom - 4};
    ClientToScreen(window, &expected);
    POINT pointer;
    GetCursorPos(&pointer);
    EXPECT_EQ(pointer, expected) << "pointer in stop " << stop;
  }
};

// Stop reached from each stop with Up, Down, Left, Right and Tab.
constexpr int Links[FocusStopCount][5] = {
    // dice, left to right
    {1, 4, 4, 1, 6},
    {2, 0, 0, 2, 6},
    {3, 1, 1, 3, 6},
    {4, 2, 2, 4, 6},
    {0, 3, 3, 0, 6},
    // the action button
    {5, 5, 5, 5, 6},
    // Ones to Sixes
    {11, 7, 12, 12, 0},
    {6, 8, 13, 13, 0},
    {7, 9, 14, 14, 0},
    {8, 10, 15, 15, 0},
    {9, 11, 16, 16, 0},
    {10, 6, 17, 17, 0},
    // Three of a kind to Chance
    {18, 13, 6, 6, 0},
    {12, 14, 7, 7, 0},
    {13, 15, 8, 8, 0},
    {14, 16, 9, 9, 0},
    {15, 17, 10, 10, 0},
    {16, 18, 11, 11, 0},
    {17, 12, 18, 18, 0},
};

TEST_F(FocusStopsTest, EachKeyFromEachStop) {
  Start();
  for (int stop = 0; stop < FocusStopCount; ++stop) {
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(testing::Message() << "stop " << stop << ", key " << Keys[k]);
      MoveFocusTo(window, stop);
      Pump();
      Press(Keys[k]);
      EXPECT_EQ(currentStop, Links[stop][k]);
      ExpectPointerIn(Links[stop][k]);
    }
  }
}

TEST_F(FocusStopsTest, TheFirstKeyOverNoStopGoesToDieZero) {
  Start();
  for (int key : Keys) {
    SCOPED_TRACE(key);
    currentStop = -1;
    MovePointer({2, 2});
    Press(key);
    EXPECT_EQ(currentStop, 0);
    ExpectPointerIn(0);
  }
}

// The pointer over no stop leaves the keys to go on from the last one;
// over a stop, the keys go on from there.
TEST_F(FocusStopsTest, PointerAndKeysTakeTurns) {
  Start();
  const BoardRect banner = BannerRect();
  const BoardRect& chance = gameState.rows[RowChance].rect;
  struct Step {
    POINT pointer;
    int key;
    int stop;
  };
  const Step steps[] = {
      {{2, 2}, VK_TAB, 0},                              // none yet: die 0
      {{2, 2}, VK_DOWN, 4},                             // from die 0, not again to die 0
      {{banner.left + 2, banner.top + 2}, VK_TAB, 6},   // from die 4 to Ones
      {{chance.left, chance.top}, VK_UP, 17},           // from Chance, under the pointer
      {{chance.right - 1, chance.bottom - 1}, VK_LEFT, 18},
      {{2, 300}, VK_RIGHT, 18},                         // the background: from Chance still
      {{2, 300}, VK_DOWN, 12},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "key " << step.key << " to " << step.stop);
    MovePointer(step.pointer);
    Press(step.key);
    EXPECT_EQ(currentStop, step.stop);
    ExpectPointerIn(step.stop);
  }
}

// The button is reached only with the pointer, and the arrows keep the
// keys there; Tab goes on to Ones.
TEST_F(FocusStopsTest, TheButtonStop) {
  Start();
  const BoardRect& button = boardLayout.buttonRect;
  for (int key : Keys) {
    SCOPED_TRACE(key);
    MovePointer({button.left + 3, button.top + 3});
    Press(key);
    EXPECT_EQ(currentStop, key == VK_TAB ? 6 : 5);
    ExpectPointerIn(currentStop);
  }
}

// Shift, Ctrl and Alt are not looked at; a new game keeps the stop.
TEST_F(FocusStopsTest, ModifiersAndNewGamesChangeNothing) {
  Start();
  MoveFocusTo(window, 7);
  headless->PressKey(Shown(window), VK_SHIFT);
  Press(VK_TAB);
  headless->ReleaseKey(Shown(window), VK_SHIFT);
  EXPECT_EQ(currentStop, 0);
  Press(VK_RIGHT);
  Press(VK_F2);
  EXPECT_EQ(currentStop, 1);
  ExpectPointerIn(1);
}

}  // namespace
}  // namespace main_window_test
