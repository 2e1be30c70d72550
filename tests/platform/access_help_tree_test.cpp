// The help viewer in the accessibility tree: its page as a document with
// its links, and while it searches, the list of matching keywords.
#include "access_recorder.h"
#include "layer_fixture.h"
#include "platform/help/help_viewer.h"

namespace win::test {
namespace {

// Shows a small parsed help text in the viewer and reads the window back through the accessibility
// host, first as a page with links, then as a keyword search. SetUp parses the text, opens topic 0
// and pumps messages before a test looks at the tree. Page and Match build the node identifiers
// that the tests compare with what the host returns. Following a link or choosing a match changes
// the topic, after which nodes of the earlier view must no longer be described.
class AccessHelpTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    recorder = InstallRecorder();
    // Topics are numbered in the order they are written: contents is 0, scoring 1, bonus 2. The
    // first link brings its own wording; the second has none and so reads as its topic's title,
    // "Bonus".
    doc =
        help::ParseHelp("@topic contents\n@title Test Help\nSee [[scoring|the scoring rules]] and [[bonus]].\n"
                        "@topic scoring\n@title Scoring\nText.\n"
                        "@topic bonus\n@title Bonus\nMore.\n");
    // Stops before the document is dereferenced if parsing failed.
    ASSERT_TRUE(doc);
    ASSERT_TRUE(help::ShowHelpTopic(*doc, 0));
    viewer = help::HelpViewerWindow();
    Pump();
  }
  access::Host& host() { return access::TheHost(); }
  NodeId Page() { return MakeNode(NodeKind::HelpPage, viewer); }
  NodeId Match(int match) { return MakeNode(NodeKind::SearchMatch, viewer, match); }
  std::optional<help::HelpDocument> doc;
  HWND viewer;
  AccessRecorder* recorder = nullptr;
};

TEST_F(AccessHelpTest, TheViewerIsAFrameWhosePageIsADocumentWithItsLinks) {
  EXPECT_EQ(host().Roots(), std::vector<NodeId>{WindowNode(viewer)});
  NodeInfo frame = Describe(WindowNode(viewer));
  EXPECT_EQ(frame.role, Role::Frame);
  EXPECT_EQ(frame.name, "Test Help");
  std::vector<NodeId> children = host().Children(WindowNode(viewer));
  // Three buttons and the page; the count must hold before the children are indexed.
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(Names({children[0], children[1], children[2]}), (std::vector<std::string>{"Contents", "Search", "Back"}));
  EXPECT_EQ(children[3], Page());
  NodeInfo page = Describe(Page());
  EXPECT_EQ(page.role, Role::Document);
  EXPECT_TRUE(page.hasText);
  EXPECT_EQ(page.text, "Test Help\nSee the scoring rules and Bonus.");
  EXPECT_TRUE(Has(page, st::kFocused));
  EXPECT_EQ(host().Focused(), Page());
  std::vector<NodeId> links = host().Children(Page());
  EXPECT_EQ(Names(links), (std::vector<std::string>{"the scoring rules", "Bonus"}));
  EXPECT_EQ(Describe(links[0]).actions, std::vector<std::string>{"jump"});
  EXPECT_EQ(host().Parent(links[1]), Page());
  EXPECT_EQ(host().Parent(Page()), WindowNode(viewer));

  EXPECT_TRUE(host().GrabFocus(links[1]));
  EXPECT_EQ(host().Focused(), links[1]);
  // The jump is done when the call returns, so the new topic is checked without pumping.
  EXPECT_TRUE(host().DoAction(links[0], 0));
  EXPECT_EQ(help::HelpViewerView().topic, 1);
  EXPECT_EQ(Describe(Page()).name, "Scoring");
  EXPECT_TRUE(recorder->Heard(Page(), "children"));
  NodeInfo info;
  // An identifier kept from the earlier page is refused, as the scoring page has no link 0.
  EXPECT_FALSE(host().Describe(links[0], info));  // the old page's links are gone
  EXPECT_TRUE(host().Children(Page()).empty());
}

TEST_F(AccessHelpTest, WhileTheViewerSearchesTheChosenKeywordHasTheKeyboardAndOpensItsTopic) {
  ASSERT_TRUE(help::ShowHelpSearch(*doc, ""));
  Pump();
  // The window with the focus is the search field, although the host reports the chosen match as
  // focused; typing still goes to the field.
  HWND field = GetFocus();
  NodeId list = MakeNode(NodeKind::SearchList, viewer);
  std::vector<NodeId> children = host().Children(WindowNode(viewer));
  // The field and the list take the place of the page, so three buttons and two new nodes make
  // five.
  ASSERT_EQ(children.size(), 5u);
  EXPECT_EQ(children[3], WindowNode(field));
  EXPECT_EQ(children[4], list);
  EXPECT_EQ(Describe(list).role, Role::List);
  // The matches are in alphabetical order, not in topic order.
  EXPECT_EQ(Names(host().Children(list)), (std::vector<std::string>{"Bonus", "Scoring", "Test Help"}));
  EXPECT_FALSE(Describe(Page()).states & st::kShowing);
  EXPECT_EQ(host().Focused(), Match(0));
  EXPECT_EQ(recorder->Focuses().back(), Match(0));
  EXPECT_TRUE(Has(Describe(Match(0)), st::kSelected | st::kFocused | st::kShowing));

  headless->TypeKey(GetBackendWindow(viewer), VK_DOWN);
  Pump();
  EXPECT_EQ(host().Focused(), Match(1));
  EXPECT_EQ(recorder->Focuses().back(), Match(1));
  EXPECT_TRUE(recorder->Heard(Match(0), "states"));
  EXPECT_TRUE(host().GrabFocus(Match(2)));
  EXPECT_EQ(host().Focused(), Match(2));
  // Match 1 is "Scoring", which happens to be topic 1 as well; the two numberings are separate, as
  // match 0 is topic 2.
  EXPECT_TRUE(host().DoAction(Match(1), 0));
  Pump();
  EXPECT_EQ(help::HelpViewerView().topic, 1);
  EXPECT_EQ(host().Focused(), Page());
  EXPECT_EQ(recorder->Focuses().back(), Page());
  NodeInfo info;
  EXPECT_FALSE(host().Describe(Match(0), info));
  EXPECT_EQ(host().Children(WindowNode(viewer)).back(), Page());
}

}  // namespace
}  // namespace win::test
