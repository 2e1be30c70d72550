// The layer's rectangles and the program's rectangle calls on top of them:
// half-open edges, empty and inverted rectangles, and subtraction checked
// pixel by pixel.
#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "platform/api/win_user.h"
#include "platform/geometry/rect.h"

namespace win {
// Checks rectangle arithmetic in two layers at once: the geometry functions and the API calls that
// take pointers and return a flag. Pairs come from a table and run in both orders, while
// containment and subtraction are tested point by point against half-open edges. This printer
// makes failures readable; it has to stay in the namespace of RECT, since googletest finds it by
// argument-dependent lookup.
void PrintTo(const RECT& r, std::ostream* out) {
  *out << "{" << r.left << "," << r.top << "," << r.right << "," << r.bottom << "}";
}
}  // namespace win

namespace {

using namespace win;

// An empty result is written as {}, all zeros, and compared exactly, so the functions may not
// return some other rectangle without area.
struct PairCase {
  const char* name;
  RECT a;
  RECT b;
  RECT intersection;
  RECT bounds;
};

// An empty or inverted operand adds nothing to a union, so the other one comes back unchanged.
// With negative coordinates the intersection takes the larger left and top and the smaller right
// and bottom: {-2, -5, 1, -1}.
const PairCase kPairs[] = {
    {"overlapping", {0, 0, 4, 4}, {2, 1, 6, 3}, {2, 1, 4, 3}, {0, 0, 6, 4}},
    {"nested", {0, 0, 8, 8}, {2, 2, 3, 3}, {2, 2, 3, 3}, {0, 0, 8, 8}},
    {"sharing an edge", {0, 0, 4, 4}, {4, 0, 6, 4}, {}, {0, 0, 6, 4}},
    {"apart", {0, 0, 2, 2}, {5, 5, 7, 6}, {}, {0, 0, 7, 6}},
    {"negative coordinates", {-5, -5, 1, 1}, {-2, -8, 3, -1}, {-2, -5, 1, -1}, {-5, -8, 3, 1}},
    {"one empty", {3, 3, 3, 9}, {1, 1, 2, 2}, {}, {1, 1, 2, 2}},
    {"one inverted", {1, 1, 2, 2}, {9, 9, 4, 4}, {}, {1, 1, 2, 2}},
    {"both empty", {3, 3, 3, 3}, {5, 6, 5, 1}, {}, {}},
};

TEST(Geometry, IntersectionAndUnionOfPairs) {
  for (const PairCase& c : kPairs) {
    SCOPED_TRACE(c.name);
    for (const auto& [a, b] : {std::pair{c.a, c.b}, std::pair{c.b, c.a}}) {
      EXPECT_EQ(geometry::Intersect(a, b), c.intersection);
      EXPECT_EQ(geometry::Union(a, b), c.bounds);
      // The sevens match no expected result, so a call that returns without writing its output is
      // noticed, even when it reports an empty result.
      RECT out{7, 7, 7, 7};
      EXPECT_EQ(IntersectRect(&out, &a, &b), !geometry::IsEmpty(c.intersection));
      EXPECT_EQ(out, c.intersection);
      EXPECT_EQ(UnionRect(&out, &a, &b), !geometry::IsEmpty(c.bounds));
      EXPECT_EQ(out, c.bounds);
    }
  }
}

TEST(Geometry, EmptinessAndContainmentKeepRightAndBottomOutside) {
  const RECT r{1, 2, 4, 6};
  // The last column and row inside are x 3 and y 5; x 4 and y 6 are already outside.
  const struct {
    POINT p;
    bool inside;
  } points[] = {
      {{1, 2}, true}, {{3, 5}, true}, {{4, 2}, false}, {{1, 6}, false}, {{0, 3}, false}, {{2, 1}, false},
  };
  for (const auto& c : points) {
    EXPECT_EQ(geometry::Contains(r, c.p), c.inside) << c.p.x << "," << c.p.y;
    EXPECT_EQ(PtInRect(&r, c.p), c.inside) << c.p.x << "," << c.p.y;
  }
  EXPECT_FALSE(geometry::Contains(RECT{4, 4, 2, 2}, POINT{3, 3})) << "an inverted rectangle holds no point";

  // The last two rectangles lie outside r but count as contained, because an empty or inverted
  // rectangle has no point that could be outside.
  const struct {
    RECT inner;
    bool contained;
  } inners[] = {
      {{1, 2, 4, 6}, true}, {{2, 3, 3, 4}, true}, {{1, 2, 5, 6}, false},
      {{0, 2, 4, 6}, false}, {{8, 8, 8, 9}, true}, {{9, 9, 0, 0}, true},
  };
  for (const auto& c : inners) {
    EXPECT_EQ(geometry::Contains(r, c.inner), c.contained) << ::testing::PrintToString(c.inner);
  }

  for (const RECT& e : {RECT{}, RECT{2, 2, 2, 5}, RECT{2, 2, 5, 2}, RECT{5, 5, 2, 2}}) {
    EXPECT_TRUE(geometry::IsEmpty(e)) << ::testing::PrintToString(e);
    EXPECT_TRUE(IsRectEmpty(&e));
  }
  EXPECT_FALSE(geometry::IsEmpty(RECT{0, 0, 1, 1}));

  // Each axis is ordered by itself: here left and right are swapped, and in the next line top and
  // bottom.
  EXPECT_EQ(geometry::Ordered(RECT{5, 1, 2, 4}), (RECT{2, 1, 5, 4}));
  EXPECT_EQ(geometry::Ordered(RECT{2, 9, 5, 3}), (RECT{2, 3, 5, 9}));
}

TEST(Geometry, NullArgumentsAreRefused) {
  RECT r{0, 0, 2, 2};
  RECT out{};
  EXPECT_FALSE(PtInRect(nullptr, POINT{}));
  // A null rectangle counts as empty, so this call answers TRUE where the others refuse with
  // FALSE.
  EXPECT_TRUE(IsRectEmpty(nullptr));
  EXPECT_FALSE(IntersectRect(nullptr, &r, &r));
  EXPECT_FALSE(IntersectRect(&out, nullptr, &r));
  EXPECT_FALSE(UnionRect(&out, &r, nullptr));
}

// Subtraction must leave every pixel of `from` outside `cut` covered exactly
// once and nothing else.
TEST(Geometry, SubtractionCoversExactlyWhatIsLeft) {
  // The piece count fixes how finely the rest is split: a hole leaves four pieces, a corner bite
  // two. The cut across two rectangles touches one side of each, leaving three pieces from either.
  const struct {
    const char* name;
    std::vector<RECT> from;
    RECT cut;
    std::size_t pieces;
  } cases[] = {
      {"cut misses", {{0, 0, 4, 4}}, {5, 5, 8, 8}, 1},
      {"cut covers all", {{1, 1, 4, 4}}, {0, 0, 8, 8}, 0},
      {"hole in the middle", {{0, 0, 6, 6}}, {2, 2, 4, 4}, 4},
      {"bite from a corner", {{0, 0, 6, 6}}, {4, 4, 9, 9}, 2},
      {"band across", {{0, 0, 6, 6}}, {-1, 2, 9, 3}, 2},
      {"two rectangles, one cut", {{0, 0, 3, 3}, {3, 0, 7, 3}}, {2, 1, 5, 2}, 6},
      {"empty cut", {{0, 0, 3, 3}}, {2, 2, 2, 2}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<RECT> left = geometry::Subtract(c.from, c.cut);
    EXPECT_EQ(left.size(), c.pieces);
    for (const RECT& piece : left) EXPECT_FALSE(geometry::IsEmpty(piece));
    // The grid reaches past the rectangles in the table on all sides, so a piece that sticks out
    // is seen as well as a gap.
    for (int y = -2; y < 10; ++y) {
      for (int x = -2; x < 10; ++x) {
        const POINT p{x, y};
        int inFrom = 0;
        for (const RECT& r : c.from) inFrom += geometry::Contains(r, p);
        int covered = 0;
        for (const RECT& r : left) covered += geometry::Contains(r, p);
        // Counting instead of testing for coverage also catches overlapping pieces, which would
        // give 2.
        EXPECT_EQ(covered, inFrom && !geometry::Contains(c.cut, p) ? 1 : 0) << x << "," << y;
      }
    }
  }
}

}  // namespace
