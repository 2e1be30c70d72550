// The parts a program window lists for WM_ACCESSPARTS as nodes of the
// accessibility tree, their actions, and the answers for nodes that are
// gone, whatever a screen reader hands back.
#include "access_recorder.h"
#include "layer_fixture.h"
#include "platform/api/win_access.h"

namespace win::test {
namespace {

// Lets a child window answer WM_ACCESSPARTS from a list the test holds, and checks what the
// accessibility host makes of it: nodes, parents, states, actions and focus. The handler set in
// SetUp hands out the current list at each request, so a test changes the list and simply asks the
// host again, and it records the id in each WM_ACCESSACTION. It also notes the window's WM_DESTROY
// and fails the test if parts are asked for after that. The last test provokes such questions with
// a module that reads the tree on each change it hears.
class AccessPartsTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    recorder = InstallRecorder();
    onMessage = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
      // Messages to other windows stay unanswered here, so board alone lists parts.
      if (hwnd != board) return std::nullopt;
      if (message == WM_DESTROY) boardDestroyed = true;
      // This stands before the answer below, so a late request fails the test whatever its wParam,
      // even if it is then answered.
      if (message == WM_ACCESSPARTS && boardDestroyed) ADD_FAILURE() << "parts asked of a window being destroyed";
      if (message == WM_ACCESSPARTS && wParam == 0) {
        if (AccessParts* list = LParamTo<AccessParts>(lParam)) list->parts = parts;
        return 0;
      }
      if (message == WM_ACCESSACTION) {
        actions.push_back(wParam);
        return TRUE;
      }
      return std::nullopt;
    };
    main = MakeMain();
    board = MakeChild(main, "board", RECT{10, 10, 150, 110}, 5);
    // The trailing numbers of a cell are its table's id and its row: part 5 lies in table 3, row
    // 1, and part 4 leaves its row at 0.
    parts = {
        MakePart(1, AccessRole::PushButton, "Roll", 0, {0, 0, 40, 20}, "press"),
        MakePart(2, AccessRole::ToggleButton, "Die 1: \xe9", ACS_PRESSED | ACS_FOCUSABLE, {40, 0, 60, 20}, "toggle"),
        MakePart(3, AccessRole::Table, "Card", 0, {0, 30, 100, 90}),
        MakePart(4, AccessRole::TableCell, "3", 0, {50, 30, 100, 60}, "", 3),
        MakePart(5, AccessRole::TableCell, "", ACS_SELECTED, {50, 60, 100, 90}, "score", 3, 1),
        MakePart(6, AccessRole::Label, "Status", ACS_DISABLED, {0, 90, 140, 100}),
    };
    // The index is one less than the id, so this is part 2, the toggle button.
    parts[1].description = "kept";
    parts[2].rowHeaders = {"Ones", "Twos"};
    parts[2].columnHeaders = {"Player 1"};
    ShowWindow(main, SW_SHOWNORMAL);
    Pump();
  }
  access::Host& host() { return access::TheHost(); }
  NodeId Part(int id) { return MakeNode(NodeKind::Part, board, id); }

  HWND main;
  HWND board;
  std::vector<AccessPart> parts;
  std::vector<WPARAM> actions;
  bool boardDestroyed = false;
  AccessRecorder* recorder = nullptr;
};

TEST_F(AccessPartsTest, AProgramWindowsPartsAreNodesWithTableCellsUnderTheirTable) {
  EXPECT_EQ(Describe(WindowNode(main)).role, Role::Frame);
  EXPECT_EQ(host().Children(WindowNode(main)), std::vector<NodeId>{WindowNode(board)});
  NodeInfo panel = Describe(WindowNode(board));
  EXPECT_EQ(panel.role, Role::Panel);
  EXPECT_TRUE(Has(panel, st::kFocusable));
  // Parts 4 and 5 name table 3, so they are missing here and come up as its children instead.
  EXPECT_EQ(host().Children(WindowNode(board)), (std::vector<NodeId>{Part(1), Part(2), Part(3), Part(6)}));
  EXPECT_EQ(host().Children(Part(3)), (std::vector<NodeId>{Part(4), Part(5)}));
  EXPECT_EQ(host().Parent(Part(4)), Part(3));
  EXPECT_EQ(host().Parent(Part(3)), WindowNode(board));
  EXPECT_TRUE(host().Children(Part(1)).empty());

  NodeInfo roll = Describe(Part(1));
  EXPECT_EQ(roll.role, Role::PushButton);
  EXPECT_EQ(roll.actions, std::vector<std::string>{"press"});
  EXPECT_TRUE(Has(roll, st::kShowing | st::kVisible | st::kEnabled | st::kSensitive));
  POINT origin{10, 10};
  ClientToScreen(main, &origin);
  // A part's rectangle counts from board's corner, which lies at 10, 10 in main: Roll's right edge
  // is at 10 + 40 = 50 in main's client area before the move to the screen.
  EXPECT_EQ(roll.screen, (RECT{origin.x, origin.y, origin.x + 40, origin.y + 20}));
  NodeInfo die = Describe(Part(2));
  EXPECT_EQ(die.role, Role::ToggleButton);
  EXPECT_EQ(die.name, "Die 1: \xc3\xa9");
  EXPECT_EQ(die.description, "kept");
  EXPECT_TRUE(Has(die, st::kPressed | st::kFocusable));
  NodeInfo card = Describe(Part(3));
  EXPECT_EQ(card.role, Role::Table);
  EXPECT_EQ(card.rows, 2);
  EXPECT_EQ(card.columns, 1);
  EXPECT_EQ(card.rowHeaders, (std::vector<std::string>{"Ones", "Twos"}));
  EXPECT_EQ(card.columnHeaders, std::vector<std::string>{"Player 1"});
  NodeInfo cell = Describe(Part(5));
  EXPECT_EQ(cell.role, Role::TableCell);
  EXPECT_EQ(cell.row, 1);
  EXPECT_EQ(cell.column, 0);
  EXPECT_TRUE(Has(cell, st::kSelected));
  NodeInfo status = Describe(Part(6));
  // Neither bit may be set. Denying Has would be weaker, since it also passes with one of the two
  // still there.
  EXPECT_FALSE(status.states & (st::kEnabled | st::kSensitive));
  EXPECT_TRUE(Has(status, st::kShowing));
}

TEST_F(AccessPartsTest, ActionsReachTheWindowWithThePartsIdAndTheFocusedPartHasTheKeyboard) {
  EXPECT_TRUE(host().DoAction(Part(1), 0));
  EXPECT_TRUE(host().DoAction(Part(5), 0));
  // Part 1 has one action, so index 1 is already past the end.
  EXPECT_FALSE(host().DoAction(Part(1), 1));
  EXPECT_FALSE(host().DoAction(Part(4), 0));  // no action
  EXPECT_FALSE(host().DoAction(Part(6), 0));
  EXPECT_EQ(actions, (std::vector<WPARAM>{1, 5}));

  SetFocus(board);
  EXPECT_EQ(host().Focused(), WindowNode(board));
  // No notification goes with this change; the host's next answer has to come from the list as it
  // is now.
  parts[1].states |= ACS_FOCUSED;
  EXPECT_EQ(host().Focused(), Part(2));
  EXPECT_TRUE(Has(Describe(Part(2)), st::kFocused));
  // Only main is disabled, yet the action on its child's part is refused and the count below stays
  // at two.
  EnableWindow(main, FALSE);
  EXPECT_FALSE(host().DoAction(Part(1), 0));
  EXPECT_EQ(actions.size(), 2u);
}

TEST_F(AccessPartsTest, NodesThatAreGoneAnswerAsGoneWhateverTheyAsk) {
  // A window that really existed gives a handle that was once valid, which is what a screen reader
  // may still hold.
  HWND gone = MakeChild(main, "gone", RECT{0, 0, 5, 5});
  ShowWindow(gone, SW_SHOW);
  DestroyWindow(gone);
  std::vector<NodeId> nodes;
  for (auto kind : {NodeKind::Window, NodeKind::Part, NodeKind::MenuBar, NodeKind::MenuItem, NodeKind::ListItem,
                    NodeKind::Link, NodeKind::Menu, NodeKind::List, NodeKind::HelpPage}) {
    nodes.push_back(MakeNode(kind, gone, 0));
    nodes.push_back(MakeNode(kind, gone, 1));
    nodes.push_back(MakeNode(kind, board, 10000));  // an index out of range
  }
  nodes.push_back(MakeNode(static_cast<NodeKind>(0), board));  // kinds that do not exist
  nodes.push_back(MakeNode(static_cast<NodeKind>(200), board));
  nodes.push_back(MakeNode(static_cast<NodeKind>(255), main, 3));
  nodes.push_back(MakeNode(NodeKind::Part, board, 7));  // a part no longer listed
  nodes.push_back(MakeNode(NodeKind::MenuBar, main));   // a window without a menu
  nodes.push_back(MakeNode(NodeKind::List, main));      // no combo box
  nodes.push_back(MakeNode(NodeKind::HelpPage, main));  // no help viewer
  nodes.push_back(MakeNode(NodeKind::Window, HWND(0xFFFFFFFFu)));
  nodes.push_back(0);
  nodes.push_back(~NodeId{0});
  for (NodeId node : nodes) {
    SCOPED_TRACE(testing::Message() << "node " << std::hex << node);
    NodeInfo info;
    EXPECT_FALSE(host().Describe(node, info));
    EXPECT_TRUE(host().Children(node).empty());
    EXPECT_EQ(host().Parent(node), 0u);
    EXPECT_FALSE(host().DoAction(node, 0));
    EXPECT_FALSE(host().DoAction(node, -1));
    EXPECT_FALSE(host().GrabFocus(node));
    EXPECT_FALSE(host().SetText(node, "x"));
    EXPECT_FALSE(host().SetSelection(node, 0, 1));
  }
  parts.pop_back();  // the label goes
  NodeInfo info;
  EXPECT_FALSE(host().Describe(Part(6), info));
  EXPECT_EQ(host().Parent(Part(6)), 0u);
  // Not one of the refused calls may have reached board as WM_ACCESSACTION.
  EXPECT_TRUE(actions.empty());
}

// A module that reads what it hears of at once, as a bridge does.
struct ReadingRecorder : AccessRecorder {
  // The base records the change first. The results of the reads are ignored, because only the
  // questions they put to the window matter, and the node may already be gone.
  void Changed(NodeId node, access::Change change) override {
    AccessRecorder::Changed(node, change);
    NodeInfo info;
    access::TheHost().Describe(node, info);
    for (NodeId child : access::TheHost().Children(node)) access::TheHost().Describe(child, info);
    access::TheHost().Describe(MakeNode(NodeKind::Part, access::WindowOf(node), 1), info);  // one it knew
  }
};

TEST_F(AccessPartsTest, AWindowBeingDestroyedIsNotAskedForItsParts) {
  access::UseModule(std::make_unique<ReadingRecorder>());
  SetFocus(board);
  // Takes the child board down with main; the check itself sits in the fixture's message handler.
  DestroyWindow(main);
  // Without a WM_DESTROY at board the handler's check could not trip, and the test would pass
  // without testing anything.
  EXPECT_TRUE(boardDestroyed);
}

}  // namespace
}  // namespace win::test
