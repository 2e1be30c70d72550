// Greedy word wrapping: each word (with the spaces that follow it) goes on
// the current line when it fits, else it opens the next line. Pieces of
// one run that share a line are merged, so a link is one box per line.
#include "platform/help/help_layout.h"

#include <algorithm>

#include "platform/api/win_user.h"

namespace win::help {

namespace {

// A word and the spaces after it.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  // Spaces that open the text form a word of their own: "  ab  c" gives "  ", "ab  " and "c". The
  // words are views into the text, which must outlive them.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    while (end < text.size() && text[end] == ' ') ++end;
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

std::string_view WithoutTrailingSpaces(std::string_view word) {
  while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
  return word;
}

// Sets the runs of one block. The position x_, top_ carries over from one Add to the next, so a
// run goes on where the last one ended. It keeps references to the layout and the measure, and
// both must outlive it.
class LineFiller {
 public:
  LineFiller(TopicLayout& out, const Measure& measure, int left, int right, int top, int lineHeight)
      : out_(out), measure_(measure), left_(left), right_(right), x_(left), top_(top), lineHeight_(lineHeight) {}

  void Add(const TextRun& run, TextStyle style, int stop) {
    bool first = true;
    for (std::string_view word : Words(run.text)) {
      int width = measure_(word, style);
      int visible = measure_(WithoutTrailingSpaces(word), style);
      // Only the visible part must fit: with right_ at 100 and x_ at 70, a word 28 wide plus 5 of
      // spaces stays, ending at 98. At the left edge there is no wrap, or an overlong word would
      // leave a blank line above it.
      if (x_ > left_ && x_ + visible > right_) {
        x_ = left_;
        top_ += lineHeight_;
        first = true;
      }
      // first is cleared only once this call has added a piece to the current line, so back()
      // belongs to the same run.
      Piece* last = first ? nullptr : &out_.pieces.back();
      if (x_ == left_ && word.front() == ' ') continue;  // no spaces opening a line
      if (last) {
        last->text += word;
        last->box.right = x_ + width;
      } else {
        out_.pieces.push_back(Piece{std::string(word), style, RECT{x_, top_, x_ + width, top_ + lineHeight_},
                                    run.link, stop});
      }
      x_ += width;
      first = false;
    }
  }

  // A block without any words still takes up one line.
  int Bottom() const { return top_ + lineHeight_; }

 private:
  TopicLayout& out_;
  const Measure& measure_;
  int left_, right_, x_, top_, lineHeight_;
};

TextStyle StyleOf(BlockKind kind, const TextRun& run) {
  if (kind == BlockKind::Heading) return TextStyle::Heading;
  return run.bold ? TextStyle::Bold : TextStyle::Normal;
}

}  // namespace

TopicLayout LayOutTopic(const Topic& topic, int width, const Measure& measure, const LayoutMetrics& m) {
  TopicLayout out;
  int top = m.margin;
  auto layBlock = [&](BlockKind kind, const std::vector<TextRun>& runs) {
    int left = m.margin + (kind == BlockKind::Bullet ? m.bulletIndent : 0);
    int lineHeight = kind == BlockKind::Heading ? m.headingHeight : m.lineHeight;
    if (kind == BlockKind::Bullet) out.bullets.push_back(POINT{m.margin + m.bulletIndent / 2, top + lineHeight / 2});
    // In a very narrow window the right edge could fall left of the text; the line keeps at least
    // one pixel.
    LineFiller filler(out, measure, left, std::max(left + 1, width - m.margin), top, lineHeight);
    // A link takes one stop number however many lines it wraps over, and its pieces all share it.
    for (const TextRun& run : runs) filler.Add(run, StyleOf(kind, run), run.link >= 0 ? out.stops++ : -1);
    top = filler.Bottom() + m.blockGap;
  };
  layBlock(BlockKind::Heading, {TextRun{topic.title, true, -1}});
  for (const Block& block : topic.blocks) layBlock(block.kind, block.runs);
  // The gap after the last block gives way to the margin. With the default metrics a one-line
  // title alone ends at 28, top is 34, and the height is 36.
  out.height = top - m.blockGap + m.margin;
  return out;
}

int LinkAt(const TopicLayout& layout, POINT point) {
  for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
    const Piece& p = layout.pieces[i];
    if (p.link >= 0 && PtInRect(&p.box, point)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace win::help
