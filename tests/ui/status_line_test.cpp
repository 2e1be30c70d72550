/*
 * Checks the status strip by comparing whole surfaces, pixel for pixel. One helper draws through
 * the real code onto the fixture's surface and returns a copy; the other builds the reference on a
 * fresh surface with plain GDI calls. Since the reference paints only the strip, a stray pixel
 * elsewhere also fails the comparison.
 */
#include "ui/status_line.h"

#include <gtest/gtest.h>

#include <cstring>

#include "board_fixture.h"
#include "engine/game_state.h"
#include "platform/gdi/device_context.h"
#include "platform/api/win_gdi.h"

using namespace win;

namespace {

constexpr int MenuHeight = 18;
// 349 - 18 - 1 = 330: the black line takes row 330 and the text strip the 18 rows 331 to 348.
constexpr int StripTop = 349 - MenuHeight - 1;

class StatusLineTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    std::strcpy(gameState.names[0], "Alice");
    std::strcpy(gameState.names[1], "Bob");
    gameState.numPlayers = 1;
  }
  Surface Draw(const char* text) {
    DrawStatusLine(dc, ClientRect, MenuHeight, text);
    return surface;
  }
  // The strip as it should look with these texts, drawn with the literal
  // texts at the places the status line puts them.
  Surface Expected(const char* left, const char* right) {
    Surface s(ClientRect.right, ClientRect.bottom, 1, Unpainted);
    // The context holds a pointer to s, so it is destroyed before s is returned.
    const HDC ref = detail::CreateDeviceContext(detail::DcTarget{&s, {}, {ClientRect}, {}, {}});
    const HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    const RECT strip{0, StripTop + 1, 430, 349};
    FillRect(ref, &strip, white);
    const RECT line{0, StripTop, 430, StripTop + 1};
    FillRect(ref, &line, HBRUSH(GetStockObject(BLACK_BRUSH)));
    SetBkMode(ref, TRANSPARENT);
    TextOut(ref, -1 + 7, StripTop + 2, left);
    // The low word is the text's width: 100 pixels wide starts at 431 - 100 - 7 = 324.
    if (right) TextOut(ref, 431 - LOWORD(GetTextExtent(ref, right)) - 7, StripTop + 2, right);
    detail::DestroyDeviceContext(ref);
    DeleteObject(white);
    return s;
  }
};

TEST_F(StatusLineTest, NameOnlyUntilAGameIsCounted) {
  EXPECT_EQ(Draw("Alice").pixels, Expected("Alice", nullptr).pixels);
  EXPECT_EQ(Draw(VersionText).pixels, Expected("Vorrel Version 2.21", nullptr).pixels);
}

TEST_F(StatusLineTest, AveragesOfTheCurrentPlayerTruncate) {
  // 602 / 3 is 200.67, shown as 200; a lone player gets no count of wins.
  gameState.stats[0] = PlayerStats{3, 0, 602};
  EXPECT_EQ(Draw("Alice").pixels, Expected("Alice", "Average score: 200").pixels);

  gameState.numPlayers = 2;
  gameState.curPlayer = 1;
  gameState.stats[1] = PlayerStats{3, 1, 600};
  EXPECT_EQ(Draw("Bob").pixels, Expected("Bob", "Games won: 1   Average score: 200").pixels);

  // -3 / 2 is -1.5, so rounding down would show -2.
  gameState.stats[1] = PlayerStats{2, 0, -3};  // toward zero
  EXPECT_EQ(Draw("Bob").pixels, Expected("Bob", "Games won: 0   Average score: -1").pixels);

  // A line drawn again replaces what the strip showed.
  gameState.stats[1] = PlayerStats{};
  EXPECT_EQ(Draw("Bob").pixels, Expected("Bob", nullptr).pixels);
}

}  // namespace
