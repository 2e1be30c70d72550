// The help file's text format, read line by line: directives start a topic
// and name it, "= " makes a heading, "- " a bulleted item, other lines are
// paragraphs; inside them ** switches bold and [[id|text]] links.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <unordered_map>

#include "platform/help/help_document.h"
#include "platform/text/cp1252.h"

namespace win::help {

namespace {

constexpr std::size_t kMaxFileSize = 4 * 1024 * 1024;

bool SameText(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// A directive's argument when the line is that directive ("@topic id").
std::optional<std::string_view> Directive(std::string_view line, std::string_view name) {
  if (line.size() < name.size() || line.substr(0, name.size()) != name) return std::nullopt;
  std::string_view rest = line.substr(name.size());
  if (!rest.empty() && rest.front() != ' ' && rest.front() != '\t') return std::nullopt;
  return Trim(rest);
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Each topic's id without case to the first topic holding it: a file of
// many topics and many links looks each link up at once, not topic by topic.
using IdTable = std::unordered_map<std::string, int>;

IdTable IdsOf(const HelpDocument& doc) {
  IdTable ids;
  for (std::size_t t = 0; t < doc.topics.size(); ++t) ids.emplace(Lower(doc.topics[t].id), static_cast<int>(t));
  return ids;
}

std::string TitleOrId(const Topic& topic) {
  if (!topic.title.empty()) return topic.title;
  return topic.id.empty() ? std::string("(untitled)") : topic.id;
}

// Turns a block's text into runs, once every topic's id and title is known.
class InlineReader {
 public:
  // Whether a "]]" still follows is known from the last one, so a line
  // full of unclosed "[[" is read in one pass, not one per "[[".
  InlineReader(const HelpDocument& doc, const IdTable& ids, std::string_view text)
      : doc_(doc), ids_(ids), text_(text), lastClose_(text.rfind("]]")) {}

  std::vector<TextRun> Read() {
    std::size_t i = 0;
    while (i < text_.size()) {
      if (text_[i] == '\\' && i + 1 < text_.size()) {
        Append(std::string(1, text_[i + 1]), -1);
        i += 2;
      } else if (text_.compare(i, 2, "**") == 0 && (bold_ || text_.find("**", i + 2) != std::string_view::npos)) {
        bold_ = !bold_;
        i += 2;
      } else if (text_.compare(i, 2, "[[") == 0 && lastClose_ != std::string_view::npos && lastClose_ >= i + 2) {
        std::size_t close = text_.find("]]", i + 2);
        ReadLink(text_.substr(i + 2, close - i - 2));
        i = close + 2;
      } else {
        Append(std::string(1, text_[i]), -1);
        ++i;
      }
    }
    return std::move(runs_);
  }

 private:
  void ReadLink(std::string_view inside) {
    std::size_t bar = inside.find('|');
    std::string_view id = Trim(inside.substr(0, bar));
    std::string_view label = bar == std::string_view::npos ? std::string_view() : Trim(inside.substr(bar + 1));
    auto found = ids_.find(Lower(id));
    int target = found == ids_.end() ? -1 : found->second;
    std::string text(label);
    if (text.empty()) text = target >= 0 ? TitleOrId(doc_.topics[target]) : std::string(id);
    Append(text, target);
  }

  void Append(const std::string& text, int link) {
    if (!runs_.empty() && runs_.back().bold == bold_ && runs_.back().link == link && link < 0) {
      runs_.back().text += text;
      return;
    }
    runs_.push_back(TextRun{text, bold_, link});
  }

  const HelpDocument& doc_;
  const IdTable& ids_;
  std::string_view text_;
  std::size_t lastClose_;
  bool bold_ = false;
  std::vector<TextRun> runs_;
};

// Blocks in their raw text before the inline reading.
struct RawBlock {
  BlockKind kind;
  std::string text;
};

struct RawTopic {
  std::vector<RawBlock> blocks;
};

std::vector<std::string> ReadKeywords(std::string_view list) {
  std::vector<std::string> keywords;
  while (!list.empty()) {
    std::size_t comma = list.find(',');
    std::string_view word = Trim(list.substr(0, comma));
    if (!word.empty()) keywords.emplace_back(word);
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return keywords;
}

class BlockReader {
 public:
  explicit BlockReader(HelpDocument& doc) : doc_(doc) {}

  void Line(std::string_view line) {
    if (!line.empty() && line.front() == ';') return;
    if (auto id = Directive(line, "@topic")) {
      doc_.topics.push_back(Topic{std::string(*id), {}, {}, {}});
      raw_.emplace_back();
      open_ = false;
      return;
    }
    if (raw_.empty()) return;  // text before the first topic is a preamble
    if (auto title = Directive(line, "@title")) {
      doc_.topics.back().title = std::string(*title);
      return;
    }
    if (auto keywords = Directive(line, "@keywords")) {
      auto more = ReadKeywords(*keywords);
      auto& list = doc_.topics.back().keywords;
      list.insert(list.end(), more.begin(), more.end());
      return;
    }
    std::string_view text = Trim(line);
    if (text.empty()) {
      open_ = false;
    } else if (text.substr(0, 2) == "= ") {
      Start(BlockKind::Heading, Trim(text.substr(2)));
      open_ = false;
    } else if (text.substr(0, 2) == "- ") {
      Start(BlockKind::Bullet, Trim(text.substr(2)));
    } else if (open_ && (raw_.back().blocks.back().kind != BlockKind::Bullet || text.size() < line.size())) {
      // An item goes on over indented lines only; a paragraph over any.
      raw_.back().blocks.back().text += ' ';
      raw_.back().blocks.back().text += text;
    } else {
      Start(BlockKind::Paragraph, text);
    }
  }

  const std::vector<RawTopic>& Raw() const { return raw_; }

 private:
  void Start(BlockKind kind, std::string_view text) {
    raw_.back().blocks.push_back(RawBlock{kind, std::string(text)});
    open_ = true;
  }

  HelpDocument& doc_;
  std::vector<RawTopic> raw_;
  bool open_ = false;  // the next text line continues the last block
};

}  // namespace

int HelpDocument::Find(std::string_view id) const {
  for (std::size_t i = 0; i < topics.size(); ++i) {
    if (SameText(topics[i].id, id)) return static_cast<int>(i);
  }
  return -1;
}

std::optional<HelpDocument> ParseHelp(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) return std::nullopt;
  HelpDocument doc;
  BlockReader reader(doc);
  for (std::string_view line : SplitLines(text)) reader.Line(line);
  if (doc.topics.empty()) return std::nullopt;
  const IdTable ids = IdsOf(doc);
  for (std::size_t t = 0; t < doc.topics.size(); ++t) {
    Topic& topic = doc.topics[t];
    if (topic.title.empty()) topic.title = TitleOrId(topic);
    for (const RawBlock& raw : reader.Raw()[t].blocks) {
      std::vector<TextRun> runs = InlineReader(doc, ids, raw.text).Read();
      if (!runs.empty()) topic.blocks.push_back(Block{raw.kind, std::move(runs)});
    }
  }
  return doc;
}

std::optional<HelpDocument> LoadHelpFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string text;
  char buffer[64 * 1024];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxFileSize) return std::nullopt;
  }
  if (in.bad()) return std::nullopt;
  // The file is UTF-8; bytes that are not are read as Windows-1252.
  return ParseHelp(win::text::ToCp1252(text));
}

}  // namespace win::help
