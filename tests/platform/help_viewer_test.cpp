// WinHelp and the viewer window on the headless backend: opening, links,
// Back, keyword search, scrolling, closing, damaged files and files that
// are no help.
#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "layer_fixture.h"
#include "platform/help/help_viewer.h"
#include "platform/api/win_help.h"

namespace win::test {
namespace {

using help::HelpViewerView;
using help::HelpViewerWindow;

class HelpViewerTest : public LayerTest {
 protected:
  void TearDown() override {
    for (const std::string& path : files_) std::remove(path.c_str());
    LayerTest::TearDown();
  }

  std::string WriteFile(const std::string& name, const std::string& text) {
    // CTest runs the cases as parallel processes: each writes its own file.
    std::string path = ::testing::TempDir() + std::to_string(getpid()) + "_" + name;
    std::ofstream(path, std::ios::binary) << text;
    files_.push_back(path);
    return path;
  }

  // A file whose contents link to "scoring"; "long" has many lines.
  std::string GoodFile() {
    std::string longTopic = "@topic long\n@title Long\n@keywords many lines\n";
    for (int i = 0; i < 80; ++i) longTopic += "Line " + std::to_string(i) + "\n\n";
    return WriteFile("help_viewer_test.hlp",
                     "@topic contents\n@title Test Help\n[[scoring|Scoring rules]] and [[long]]\n"
                     "@topic scoring\n@title Scoring\n@keywords rows, points\nText.\n"
                     "@topic bonuses\n@title Bonuses\n@keywords bonus, extra points\nMore.\n" +
                     longTopic);
  }

  BackendWindow Viewer() { return GetBackendWindow(HelpViewerWindow()); }

  void ClickAt(RECT box) {
    headless->Click(Viewer(), POINT{box.left + 2, box.top + 2});
    Pump();
  }
  void Key(int key, const std::string& text = {}) {
    headless->TypeKey(Viewer(), key, text);
    Pump();
  }
  void AltKey(int letter) {
    headless->PressKey(Viewer(), VK_MENU);
    headless->TypeKey(Viewer(), letter, std::string(1, static_cast<char>(std::tolower(letter))));
    headless->ReleaseKey(Viewer(), VK_MENU);
    Pump();
  }
  void Type(const std::string& text) {
    for (char c : text) Key(std::toupper(static_cast<unsigned char>(c)), std::string(1, c));
  }

  bool Shows(RECT box, COLORREF color) {
    GdiFlush();
    for (int y = box.top; y < box.bottom; ++y) {
      for (int x = box.left; x < box.right; ++x) {
        if (headless->PixelAt(Viewer(), x, y) == color) return true;
      }
    }
    return false;
  }

  std::vector<std::string> files_;
};

TEST_F(HelpViewerTest, ContentsLinkBackSearchAndQuit) {
  std::string path = GoodFile();
  ASSERT_EQ(WinHelp(HWND(), path.c_str(), HELP_CONTENTS, 0), TRUE);
  Pump();
  HWND viewer = HelpViewerWindow();
  ASSERT_TRUE(IsWindowVisible(viewer));
  ASSERT_EQ(HelpViewerView().topic, 0);
  ASSERT_EQ(HelpViewerView().links.size(), 2u);
  EXPECT_TRUE(Shows(HelpViewerView().links[0], RGB(0, 128, 0)));  // links are drawn green

  ClickAt(HelpViewerView().links[0]);
  EXPECT_EQ(HelpViewerView().topic, 1);

  ClickAt(RECT{6 + 86 * 2, 4, 0, 0});  // Back
  EXPECT_EQ(HelpViewerView().topic, 0);

  ClickAt(RECT{6 + 86, 4, 0, 0});  // Search
  ASSERT_TRUE(HelpViewerView().searching);
  Type("bonus");
  // "bonus" and "Bonuses" both begin with the text; the list is sorted.
  EXPECT_EQ(HelpViewerView().selected, 0);
  Key(VK_DOWN);
  Key(VK_RETURN, "\r");
  EXPECT_FALSE(HelpViewerView().searching);
  EXPECT_EQ(HelpViewerView().topic, 2);

  // Only one viewer: asking again reuses it.
  EXPECT_EQ(WinHelp(HWND(), path.c_str(), HELP_CONTENTS, 0), TRUE);
  EXPECT_EQ(HelpViewerWindow(), viewer);
  EXPECT_EQ(HelpViewerView().topic, 0);

  EXPECT_EQ(WinHelp(HWND(), "WINHELP.HLP", HELP_QUIT, 0), TRUE);
  EXPECT_FALSE(IsWindow(viewer));
  EXPECT_FALSE(HelpViewerWindow());
}

TEST_F(HelpViewerTest, KeyboardFollowsLinksAndScrolls) {
  std::string path = GoodFile();
  ASSERT_EQ(WinHelp(HWND(), path.c_str(), HELP_CONTENTS, 0), TRUE);
  Pump();
  Key(VK_TAB);
  Key(VK_TAB);
  Key(VK_RETURN, "\r");
  ASSERT_EQ(HelpViewerView().topic, 3);
  EXPECT_EQ(HelpViewerView().scroll, 0);
  Key(VK_DOWN);
  int line = HelpViewerView().scroll;
  EXPECT_GT(line, 0);
  Key(VK_NEXT);
  EXPECT_GT(HelpViewerView().scroll, 5 * line);
  Key(VK_END);
  int bottom = HelpViewerView().scroll;
  Key(VK_DOWN);
  EXPECT_EQ(HelpViewerView().scroll, bottom);
  Key(VK_HOME);
  EXPECT_EQ(HelpViewerView().scroll, 0);
  // A notch towards the user scrolls down three lines, and back up.
  for (int notches : {-1, 1}) {
    BackendEvent wheel;
    wheel.type = BackendEventType::MouseWheel;
    wheel.window = Viewer();
    wheel.pos = POINT{100, 100};
    wheel.wheel = notches;
    headless->Inject(wheel);
    Pump();
    EXPECT_EQ(HelpViewerView().scroll, notches < 0 ? 3 * line : 0);
  }
  Key(VK_BACK);
  EXPECT_EQ(HelpViewerView().topic, 0);
  // Alt and the underlined letters press the buttons, from the search
  // field too.
  AltKey('S');
  EXPECT_TRUE(HelpViewerView().searching);
  AltKey('C');
  EXPECT_FALSE(HelpViewerView().searching);
  EXPECT_EQ(HelpViewerView().topic, 0);
  Key(VK_TAB);
  Key(VK_RETURN, "\r");
  ASSERT_EQ(HelpViewerView().topic, 1);
  AltKey('B');
  EXPECT_EQ(HelpViewerView().topic, 0);
}

TEST_F(HelpViewerTest, SearchOpensOnAGivenText) {
  std::string path = GoodFile();
  std::string typed = "points";
  LParamPointer token(typed.c_str());
  ASSERT_EQ(WinHelp(HWND(), path.c_str(), HELP_PARTIALKEY, static_cast<DWORD>(token.lParam())), TRUE);
  Pump();
  ASSERT_TRUE(HelpViewerView().searching);
  Key(VK_RETURN, "\r");
  // "points" comes before "extra points": the words that begin with it first.
  EXPECT_EQ(HelpViewerView().topic, 1);

  // An empty text lists every keyword.
  LParamPointer empty("");
  ASSERT_EQ(WinHelp(HWND(), path.c_str(), HELP_PARTIALKEY, static_cast<DWORD>(empty.lParam())), TRUE);
  Pump();
  EXPECT_TRUE(HelpViewerView().searching);
  Key(VK_ESCAPE);
  EXPECT_FALSE(HelpViewerView().searching);
}

// Damaged files open and show what they can: text cut short, a line far
// wider than the window, links to no topic, links round in a circle and
// bytes that are no UTF-8. Every link can be followed and Back returns.
TEST_F(HelpViewerTest, DamagedFilesShowWhatTheyCan) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t links;
  };
  const Case kCases[] = {
      {"cut short", "@topic a\n@title Caf\xC3\n**bold [[a|cut", 0},
      {"a huge line", "@topic a\n" + std::string(20000, 'w') + " [[a|self]]\n", 1},
      {"links to nothing", "@topic a\n[[nowhere]] and [[gone|there]]\n", 0},
      {"links in a circle", "@topic a\n[[b]]\n@topic b\n[[A]]\n", 1},
      {"no UTF-8", "@topic a\n@title \xFF\xFE\n\xC3\x28 \xE2\x82 [[a|\xF0\x90]]\n", 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(WinHelp(HWND(), WriteFile("help_damaged.hlp", c.text).c_str(), HELP_CONTENTS, 0), TRUE);
    Pump();
    ASSERT_TRUE(IsWindowVisible(HelpViewerWindow()));
    ASSERT_EQ(HelpViewerView().links.size(), c.links);
    for (int i = 0; i < 20 && c.links > 0; ++i) ClickAt(HelpViewerView().links[0]);
    for (int i = 0; i < 20; ++i) ClickAt(RECT{6 + 86 * 2, 4, 0, 0});  // Back
    EXPECT_EQ(HelpViewerView().topic, 0);
    EXPECT_EQ(WinHelp(HWND(), "WINHELP.HLP", HELP_QUIT, 0), TRUE);
  }
}

TEST_F(HelpViewerTest, HelpOnHelpNeedsNoFile) {
  ASSERT_EQ(WinHelp(HWND(), nullptr, HELP_HELPONHELP, 0), TRUE);
  Pump();
  EXPECT_TRUE(IsWindowVisible(HelpViewerWindow()));
  EXPECT_FALSE(HelpViewerView().links.empty());
}

TEST_F(HelpViewerTest, NoHelpFileIsRefusedAndOpensNothing) {
  const std::string kPaths[] = {
      ::testing::TempDir() + "no_such_help.hlp",
      WriteFile("help_empty.hlp", ""),
      WriteFile("help_binary.hlp", std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)),
      WriteFile("help_text.hlp", "no topics here\n"),
  };
  for (const std::string& path : kPaths) {
    EXPECT_EQ(WinHelp(HWND(), path.c_str(), HELP_CONTENTS, 0), FALSE) << path;
    EXPECT_EQ(WinHelp(HWND(), path.c_str(), HELP_PARTIALKEY, 0), FALSE) << path;
    EXPECT_FALSE(HelpViewerWindow()) << path;
  }
  EXPECT_EQ(WinHelp(HWND(), nullptr, HELP_CONTENTS, 0), FALSE);
  EXPECT_EQ(WinHelp(HWND(), kPaths[1].c_str(), 0x7777, 0), FALSE);
  // Nothing to close is no failure.
  EXPECT_EQ(WinHelp(HWND(), "WINHELP.HLP", HELP_QUIT, 0), TRUE);
}

}  // namespace
}  // namespace win::test
