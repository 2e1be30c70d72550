// What a running accessibility module hears of a combo box: its selection
// changing, and the keyboard going to the dropped list's hot item and
// back to the box when the list closes.
#include "access_recorder.h"
#include "combo_fixture.h"

namespace win::test {
namespace {

class AccessComboEventsTest : public ComboTest {
 protected:
  void SetUp() override {
    ComboTest::SetUp();
    recorder = InstallRecorder();
  }
  NodeId Item(int item) { return MakeNode(NodeKind::ListItem, combo, item); }
  AccessRecorder* recorder = nullptr;
};

TEST_F(AccessComboEventsTest, TheDroppedListsHotItemHasTheKeyboardAndTheSelectionChangesAreHeard) {
  SetFocus(combo);
  SendMessage(combo, CB_SETCURSEL, 6, 0);
  EXPECT_TRUE(recorder->Heard(Item(5), "states"));
  EXPECT_TRUE(recorder->Heard(Item(6), "states"));
  EXPECT_TRUE(recorder->Heard(WindowNode(combo), "name"));
  Pump();
  recorder->heard.clear();
  WhileOpen({[&] {
               access::NodeInfo info;
               EXPECT_TRUE(access::TheHost().Describe(WindowNode(combo), info));
               EXPECT_TRUE(Has(info, access::kExpanded));
               EXPECT_EQ(access::TheHost().Focused(), Item(6));
               Key(VK_DOWN);
             },
             [&] {
               EXPECT_EQ(access::TheHost().Focused(), Item(7));
               Key(VK_ESCAPE);
             }});
  Key(VK_F4);
  Pump();
  EXPECT_EQ(recorder->Focuses(), (std::vector<NodeId>{Item(6), Item(7), WindowNode(combo)}));
  EXPECT_TRUE(recorder->Heard(MakeNode(NodeKind::List, combo), "states"));
}

}  // namespace
}  // namespace win::test
