// Any bytes as a help file: reading it never fails badly, every link leads
// to a topic that exists, every topic has a title, and each topic lays out
// at a narrow and a wide width with its pieces inside the page, never on
// top of one another, and each link found again where it stands. The
// keyword search runs over whatever was read.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/help/help_document.h"
#include "platform/help/help_layout.h"
#include "platform/help/help_search.h"
#include "platform/text/cp1252.h"

namespace {

using namespace win::help;
using win::POINT;
using win::RECT;

void Require(bool condition) {
  if (!condition) std::abort();
}

// Every letter one width, bold a little wider, like a fixed-pitch font.
int Measure(std::string_view text, TextStyle style) {
  return static_cast<int>(text.size()) * (style == TextStyle::Normal ? 6 : 7);
}

bool Overlap(const RECT& a, const RECT& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

void CheckLayout(const Topic& topic, int width, int topics) {
  const LayoutMetrics metrics;
  const TopicLayout layout = LayOutTopic(topic, width, Measure, metrics);
  for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
    const Piece& p = layout.pieces[i];
    Require(!p.text.empty());
    Require(p.box.left >= metrics.margin && p.box.top >= metrics.margin && p.box.bottom <= layout.height);
    Require(p.box.left < p.box.right && p.box.top < p.box.bottom);
    Require(p.link >= -1 && p.link < topics);
    Require(p.stop >= -1 && p.stop < layout.stops);
    // Pieces come in reading order, so only a neighbour could share the line.
    if (i > 0) Require(!Overlap(layout.pieces[i - 1].box, p.box));
    if (p.link >= 0) Require(LinkAt(layout, POINT{p.box.left, p.box.top}) == static_cast<int>(i));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto doc = ParseHelp(win::text::ToCp1252(bytes));
  if (!doc) return 0;
  const int topics = static_cast<int>(doc->topics.size());
  Require(topics > 0);
  for (const Topic& topic : doc->topics) {
    Require(!topic.title.empty());
    for (const Block& block : topic.blocks) {
      for (const TextRun& run : block.runs) Require(run.link >= -1 && run.link < topics);
    }
    CheckLayout(topic, 60, topics);
    CheckLayout(topic, 480, topics);
  }
  const std::vector<KeywordEntry> index = KeywordIndex(*doc);
  const std::string_view typed = std::string_view(bytes).substr(0, size % 4);
  for (int i : FilterKeywords(index, typed)) Require(i >= 0 && i < static_cast<int>(index.size()));
  return 0;
}
