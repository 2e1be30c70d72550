// Wrapping a topic to a width and finding the link under a point, with a
// measure of 6 pixels a character (8 in bold, 10 in headings).
#include <gtest/gtest.h>

#include <string>

#include "platform/help/help_layout.h"

namespace win::help {
namespace {

int FixedWidth(std::string_view text, TextStyle style) {
  static const int kWidths[] = {6, 8, 10};
  return static_cast<int>(text.size()) * kWidths[static_cast<int>(style)];
}

// Metrics that keep the numbers small: margin 2, lines 10, headings 12.
LayoutMetrics Small() { return LayoutMetrics{10, 12, 2, 8, 0}; }

Topic OneParagraph(std::vector<TextRun> runs, BlockKind kind = BlockKind::Paragraph) {
  return Topic{"t", "T", {}, {Block{kind, std::move(runs)}}};
}

// The pieces of the body (the title's line left out) as "text@x,y".
std::string Lines(const TopicLayout& layout) {
  std::string out;
  for (std::size_t i = 1; i < layout.pieces.size(); ++i) {
    const Piece& p = layout.pieces[i];
    out += "[" + p.text + "]@" + std::to_string(p.box.left) + "," + std::to_string(p.box.top) + " ";
  }
  return out;
}

TEST(HelpLayout, WrapsAtTheWidth) {
  struct Case {
    int width;
    std::vector<TextRun> runs;
    BlockKind kind;
    const char* expected;
  };
  // The body starts below the title: 2 + 12 = 14.
  const Case kCases[] = {
      // "aaa bbb " is 48 wide; "ccc" fits at 48..66 within 70 - 2.
      {70, {TextRun{"aaa bbb ccc"}}, BlockKind::Paragraph, "[aaa bbb ccc]@2,14 "},
      {60, {TextRun{"aaa bbb ccc"}}, BlockKind::Paragraph, "[aaa bbb ]@2,14 [ccc]@2,24 "},
      // Trailing spaces do not push a word onto the next line.
      {46, {TextRun{"aaa bbb ccc"}}, BlockKind::Paragraph, "[aaa bbb ]@2,14 [ccc]@2,24 "},
      // A word wider than the line stands alone.
      {20, {TextRun{"aaaaaaaa b"}}, BlockKind::Paragraph, "[aaaaaaaa ]@2,14 [b]@2,24 "},
      {100, {TextRun{"a "}, TextRun{"bold", true}, TextRun{" c"}}, BlockKind::Paragraph, "[a ]@2,14 [bold]@14,14 [ c]@46,14 "},
      // Spaces do not open a line.
      {100, {TextRun{"  lead"}}, BlockKind::Paragraph, "[lead]@2,14 "},
      {50, {TextRun{"aa bb cc"}}, BlockKind::Bullet, "[aa bb ]@10,14 [cc]@10,24 "},
  };
  for (const Case& c : kCases) {
    TopicLayout layout = LayOutTopic(OneParagraph(c.runs, c.kind), c.width, FixedWidth, Small());
    EXPECT_EQ(Lines(layout), c.expected) << c.width;
  }
}

TEST(HelpLayout, HeightCountsEveryLine) {
  LayoutMetrics m = Small();
  m.blockGap = 4;
  Topic topic{"t", "T", {}, {Block{BlockKind::Heading, {TextRun{"Head"}}}, Block{BlockKind::Paragraph, {TextRun{"aaa bbb"}}}}};
  TopicLayout layout = LayOutTopic(topic, 30, FixedWidth, m);
  // title 12 + gap 4, heading 12 + gap 4, two lines 20, margins 2 + 2
  EXPECT_EQ(layout.height, 2 + 16 + 16 + 20 + 2);
  ASSERT_EQ(layout.pieces[1].style, TextStyle::Heading);
}

TEST(HelpLayout, LinksAreHitWhereTheyStand) {
  // "see " then a link that wraps: "one two" at 30 pixels breaks after "one ".
  Topic topic = OneParagraph({TextRun{"see "}, TextRun{"one two", false, 5}, TextRun{" end"}});
  TopicLayout layout = LayOutTopic(topic, 60, FixedWidth, Small());
  ASSERT_EQ(Lines(layout), "[see ]@2,14 [one ]@26,14 [two]@2,24 [ end]@20,24 ");
  EXPECT_EQ(layout.stops, 1);
  struct Case {
    POINT at;
    int piece;
  };
  const Case kCases[] = {
      {{26, 14}, 2}, {{49, 23}, 2}, {{25, 14}, -1}, {{50, 14}, -1},  // "one " is 26..50 by 14..24
      {{2, 24}, 3},  {{19, 33}, 3}, {{20, 24}, -1}, {{2, 34}, -1},   // "two" is 2..20 by 24..34
      {{3, 3}, -1},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(LinkAt(layout, c.at), c.piece) << c.at.x << "," << c.at.y;
  }
  EXPECT_EQ(layout.pieces[2].link, 5);
  EXPECT_EQ(layout.pieces[3].stop, layout.pieces[2].stop);
}

}  // namespace
}  // namespace win::help
