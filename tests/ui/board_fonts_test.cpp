#include "ui/board_fonts.h"

#include <gtest/gtest.h>

#include "board_fixture.h"
#include "platform/api/win_gdi.h"
#include "ui/color_scheme.h"

using namespace win;

namespace {

class BoardFontsTest : public BoardTest {
 protected:
  TEXTMETRIC MetricsOf(HFONT font) {
    SelectGuard selected(dc, font);
    TEXTMETRIC metrics;
    GetTextMetrics(dc, &metrics);
    return metrics;
  }
};

TEST_F(BoardFontsTest, WorkedExampleGetsBoldCardFontAndSmallParFont) {
  EXPECT_EQ(boardLayout.statusCharWidth, 7);
  EXPECT_EQ(boardLayout.statusLineHeight, 16);
  ASSERT_NE(drawingSet.bigFont, HFONT(GetStockObject(SYSTEM_FONT)));
  const TEXTMETRIC big = MetricsOf(drawingSet.bigFont);
  EXPECT_EQ(big.tmHeight, 16);
  EXPECT_EQ(big.tmWeight, FW_BOLD);
  const TEXTMETRIC small = MetricsOf(drawingSet.smallFont);
  EXPECT_EQ(small.tmHeight, 8);
  EXPECT_EQ(small.tmWeight, FW_NORMAL);
}

TEST_F(BoardFontsTest, CardTooNarrowForTheWidestLabelFallsBackToTheSystemFont) {
  UseDisplay({48, 96, 18, 20, 480});  // rows 93 wide: "Three of a kind" must fit in 74
  EXPECT_EQ(drawingSet.bigFont, HFONT(GetStockObject(SYSTEM_FONT)));
  // The small font keeps the height the bold one would have had, halved.
  EXPECT_EQ(MetricsOf(drawingSet.smallFont).tmHeight, 8);
  // The DC keeps its own font.
  EXPECT_EQ(SelectObject(dc, HFONT(GetStockObject(SYSTEM_FONT))), HFONT(GetStockObject(SYSTEM_FONT)));
}

}  // namespace
