// The help file's text format read into topics, including damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/help/help_document.h"

namespace win::help {
namespace {

// A topic written back in a short form: blocks on lines, "P:" paragraph,
// "H:" heading, "B:" bullet; bold runs in *stars*, links as <topic:text>.
std::string Describe(const HelpDocument& doc, int t) {
  static const char* const kKinds[] = {"P:", "H:", "B:"};
  std::string out;
  for (const Block& block : doc.topics[t].blocks) {
    out += kKinds[static_cast<int>(block.kind)];
    for (const TextRun& run : block.runs) {
      if (run.link >= 0) {
        out.append("<").append(std::to_string(run.link)).append(":").append(run.text).append(">");
      } else {
        out += run.bold ? "*" + run.text + "*" : run.text;
      }
    }
    out += "\n";
  }
  return out;
}

TEST(HelpParser, ReadsBlocksAndInlineMarkup) {
  struct Case {
    const char* body;
    const char* expected;
  };
  const Case kCases[] = {
      {"one\ntwo\n\nthree", "P:one two\nP:three\n"},
      {"= Head\ntext", "H:Head\nP:text\n"},
      {"- a\n  more\n- b\nafter", "B:a more\nB:b\nP:after\n"},
      {"- a\n\nafter", "B:a\nP:after\n"},
      {"a **b** c", "P:a *b* c\n"},
      {"see [[other|the other]] now", "P:see <1:the other> now\n"},
      {"see [[OTHER]]", "P:see <1:Other topic>\n"},
      {"**[[other|bold link]]**", "P:<1:bold link>\n"},
      // Damaged markup stays visible as text.
      {"a ** b", "P:a ** b\n"},
      {"open [[other", "P:open [[other\n"},
      {"gone [[missing|there]] x", "P:gone there x\n"},
      {"gone [[missing]]", "P:gone missing\n"},
      {"@unknown thing", "P:@unknown thing\n"},
      {"\\*\\*not bold\\*\\*", "P:**not bold**\n"},
      {"; a comment\ntext", "P:text\n"},
      {"crlf\r\nline\r\n", "P:crlf line\n"},
      {"", ""},
  };
  for (const Case& c : kCases) {
    std::string text = std::string("@topic main\n@title Main\n") + c.body + "\n@topic other\n@title Other topic\n";
    std::optional<HelpDocument> doc = ParseHelp(text);
    ASSERT_TRUE(doc) << c.body;
    EXPECT_EQ(Describe(*doc, 0), c.expected) << c.body;
  }
}

TEST(HelpParser, TopicsTitlesAndKeywords) {
  std::optional<HelpDocument> doc = ParseHelp(
      "preamble ignored\n@topic first\n@keywords dice,  bonus , ,rows\n@keywords more\n"
      "@topic\n@topic first\n@title Second first\n");
  ASSERT_TRUE(doc);
  ASSERT_EQ(doc->topics.size(), 3u);
  EXPECT_EQ(doc->topics[0].title, "first");  // no title: the id stands in
  EXPECT_EQ(doc->topics[0].keywords, (std::vector<std::string>{"dice", "bonus", "rows", "more"}));
  EXPECT_TRUE(doc->topics[0].blocks.empty());
  EXPECT_EQ(doc->topics[1].title, "(untitled)");
  // A repeated id: links and look-ups go to the first.
  EXPECT_EQ(doc->Find("FIRST"), 0);
  EXPECT_EQ(doc->Find("none"), -1);
}

TEST(HelpParser, NoHelpFileWithoutTopicsOrWithBinaryBytes) {
  const std::string kBad[] = {"", "just text\n", std::string("@topic a\nx\0y", 13), "@topics a\n", "\n\n"};
  for (const std::string& text : kBad) EXPECT_FALSE(ParseHelp(text)) << text;
}

// Files near the 4 MB limit that once took a pass over the rest of the line
// per "[[", or over every topic per link. The CPU limit only catches a hang.
TEST(HelpParser, LargeDamagedFilesReadInOnePass) {
  std::string many;
  for (int t = 0; t < 100000; ++t) many += "@topic t" + std::to_string(t) + "\n[[T" + std::to_string(99999 - t) + "]]\n";
  struct Case {
    std::string text;
    std::size_t topic;
    const char* expectedStart;
  };
  const Case kCases[] = {
      {"@topic a\n" + std::string(4000000, '['), 0, "P:[[[["},
      {many, 99999, "P:<0:t0>"},
  };
  for (const Case& c : kCases) {
    std::clock_t start = std::clock();
    std::optional<HelpDocument> doc = ParseHelp(c.text);
    EXPECT_LT(std::clock() - start, 60 * CLOCKS_PER_SEC);
    ASSERT_TRUE(doc);
    EXPECT_EQ(Describe(*doc, static_cast<int>(c.topic)).rfind(c.expectedStart, 0), 0u) << c.expectedStart;
  }
}

TEST(HelpParser, LoadsUtf8FilesAndRefusesMissingOnes) {
  std::string path = ::testing::TempDir() + "help_parser_test.hlp";
  {
    std::ofstream out(path, std::ios::binary);
    out << "@topic a\n@title Caf\xC3\xA9\ntext";
  }
  std::optional<HelpDocument> doc = LoadHelpFile(path);
  ASSERT_TRUE(doc);
  EXPECT_EQ(doc->topics[0].title, "Caf\xE9");  // Windows-1252 inside
  std::remove(path.c_str());
  EXPECT_FALSE(LoadHelpFile(path));
  EXPECT_FALSE(LoadHelpFile(::testing::TempDir()));  // a directory
}

TEST(HelpParser, TheGamesHelpFileReadsWithEveryLinkResolved) {
  // tests/platform/ lies two levels below the source root.
  std::string here = __FILE__;
  const std::string kGameHelp = here.substr(0, here.rfind("/tests/")) + "/help/vorrel.hlp.txt";
  std::optional<HelpDocument> doc = LoadHelpFile(kGameHelp.c_str());
  ASSERT_TRUE(doc);
  // Every link leads to a topic of the file: a misspelt id would show as
  // plain text, so compare the marked links with the resolved ones.
  std::ifstream in(kGameHelp.c_str());
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t marked = 0;
  for (std::size_t at = text.find("[["); at != std::string::npos; at = text.find("[[", at + 2)) ++marked;
  std::size_t resolved = 0;
  for (const Topic& topic : doc->topics) {
    for (const Block& block : topic.blocks) {
      for (const help::TextRun& run : block.runs) resolved += run.link >= 0;
    }
  }
  EXPECT_EQ(resolved, marked);
  EXPECT_NE(doc->Find("bonuses"), -1);
}

}  // namespace
}  // namespace win::help
