// A help file in memory: topics made of headings, paragraphs and bulleted
// items, each a sequence of runs of plain, bold or link text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win::help {

struct TextRun {
  std::string text;  // Windows-1252
  bool bold = false;
  int link = -1;  // index of the topic it leads to, -1 for none
};

enum class BlockKind { Paragraph, Heading, Bullet };

struct Block {
  BlockKind kind = BlockKind::Paragraph;
  std::vector<TextRun> runs;
};

struct Topic {
  std::string id;
  std::string title;
  std::vector<std::string> keywords;
  std::vector<Block> blocks;
};

// The first topic is the contents.
struct HelpDocument {
  std::vector<Topic> topics;

  // The first topic with that id (compared without case), or -1.
  int Find(std::string_view id) const;
};

// Reads a help file's text. Whatever cannot be understood is shown as
// text; a file without a single topic, or holding NUL bytes, is no help
// file (nullopt).
std::optional<HelpDocument> ParseHelp(std::string_view text);

// Reads and parses the file; nullopt when it is missing, unreadable, too
// large or no help file.
std::optional<HelpDocument> LoadHelpFile(const std::string& path);

}  // namespace win::help
