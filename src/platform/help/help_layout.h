// A topic laid out for a given width: its runs cut into pieces that each
// stand on one line, and where links can be clicked.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/help/help_document.h"
#include "platform/api/win_types.h"

namespace win::help {

enum class TextStyle { Normal, Bold, Heading };

// The width of a text in a style, as it will be drawn.
using Measure = std::function<int(std::string_view text, TextStyle style)>;

struct LayoutMetrics {
  int lineHeight = 16;
  int headingHeight = 20;
  int margin = 8;        // left, right and top
  int bulletIndent = 16;  // from the margin to a bullet's text
  int blockGap = 6;      // after each block
};

struct Piece {
  std::string text;
  TextStyle style = TextStyle::Normal;
  RECT box{};     // where the piece stands
  int link = -1;  // topic it leads to
  int stop = -1;  // which link of the topic it belongs to (Tab order)
};

struct TopicLayout {
  std::vector<Piece> pieces;
  std::vector<POINT> bullets;  // centre of each bullet's dot
  int height = 0;               // bottom of the last block plus the margin
  int stops = 0;                // number of links
};

// Wraps the topic's title (as a heading) and blocks at word boundaries to
// `width`; a word wider than a line stands alone on its line.
TopicLayout LayOutTopic(const Topic& topic, int width, const Measure& measure, const LayoutMetrics& metrics);

// The index of the piece of a link under the point, or -1.
int LinkAt(const TopicLayout& layout, POINT point);

}  // namespace win::help
