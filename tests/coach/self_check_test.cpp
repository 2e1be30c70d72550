// The optimum of an empty card without the extra 100 for a further five of
// a kind, against the figure published for that game.
#include <gtest/gtest.h>

#include "coach/coach_table.h"

TEST(SelfCheckTest, EmptyCardWithoutTheExtraIsWorthThePublishedOptimum) {
  const CoachTable table = BuildCoachTable(CoachRules{.extraFiveOfAKind = false});
  EXPECT_NEAR(table.Remaining({0, false, 0}), 245.904728, 5e-7);
}
