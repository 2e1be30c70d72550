// The layer's side of the accessibility tree: what the host says of a
// dialog's controls, a combo box's items, the menu bar, a program
// window's parts and the help viewer's page, what their actions do, and
// that whatever a screen reader hands back about nodes that are gone is
// answered as gone.
#include "access_recorder.h"
#include "dialog_fixture.h"
#include "menu_fixture.h"
#include "platform/access/access_events.h"
#include "platform/api/win_access.h"
#include "platform/api/win_combo.h"
#include "platform/help/help_viewer.h"

namespace win::test {
namespace {

using access::MakeNode;
using access::NodeId;
using access::NodeInfo;
using access::NodeKind;
using access::Role;
namespace st = access;  // the State bits

// Drives the accessibility host against live dialogs, a combo box, a menu, a program window's
// parts and the help viewer, and compares its answers with what the windows themselves report.
// Each fixture installs a recorder as the module, builds its windows and turns handles into node
// ids; the tests then describe nodes, walk between children and parents, and perform actions. The
// dialog and menu checks run as steps inside the modal loop, because those nodes exist only while
// it runs. What an action caused is read from the recorder, from the logged commands or from the
// control.
constexpr DWORD Visible = WS_VISIBLE;
constexpr int kNameEdit = 10;
constexpr int kOne = 11;
constexpr int kTwo = 12;
// The one button without WS_VISIBLE: left out of the dialog's children, yet still described when
// asked for directly.
constexpr int kLater = 13;
constexpr int kCombo = 14;

// The order of the controls counts. The label stands right before the edit field it names, and the
// tests pick the label and the group box, which share the id -1, as children 0 and 2.
DialogTemplate PlayersTemplate() {
  return {WS_POPUP | WS_CAPTION | DS_MODALFRAME,
          10, 10, 160, 100, "New Pl&ayers", nullptr, 0,
          {
              {"static", "&Name:", -1, Visible, 4, 4, 40, 8},
              {"edit", "Al\xe9 && Bo", kNameEdit, Visible | WS_TABSTOP | WS_GROUP, 50, 4, 80, 12},
              {"button", "Players", -1, Visible | BS_GROUPBOX, 4, 20, 100, 40},
              {"button", "&One", kOne, Visible | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 8, 30, 40, 10},
              {"button", "&Two", kTwo, Visible | BS_AUTORADIOBUTTON, 8, 42, 40, 10},
              {"button", "Hidden", kLater, BS_PUSHBUTTON, 60, 30, 40, 10},
              {"button", "OK", IDOK, Visible | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, 20, 80, 40, 14},
              {"button", "Cancel", IDCANCEL, Visible | BS_PUSHBUTTON | WS_TABSTOP | WS_DISABLED, 70, 80, 40, 14},
          }};
}

// The combo box is owner-drawn without CBS_HASSTRINGS, so it holds no text for its items and their
// names have to come from its owner.
const DialogTemplate kColors{WS_POPUP | WS_CAPTION | DS_MODALFRAME, 10, 10, 160, 100, "Colors", nullptr, 0,
                             {
                                 {"static", "&Dice:", -1, Visible, 4, 4, 40, 8},
                                 {"combobox", "", kCombo, Visible | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED,
                                  50, 4, 60, 80},
                                 {"button", "OK", IDOK, Visible | BS_DEFPUSHBUTTON | WS_TABSTOP, 20, 80, 40, 14},
                             }};

// The argument table is the id of the part that is the table, with 0 for a part outside any table.
// Column, description and headers keep the defaults of AccessPart, and a test sets them
// afterwards.
AccessPart MakePart(int id, AccessRole role, const char* name, unsigned states = 0, RECT rect = {},
                    const char* action = "", int table = 0, int row = 0) {
  AccessPart part;
  part.id = id;
  part.role = role;
  part.name = name;
  part.states = states;
  part.rect = rect;
  part.action = action;
  part.table = table;
  part.row = row;
  return part;
}

std::vector<std::string> Names(const std::vector<NodeId>& nodes) {
  std::vector<std::string> names;
  // Describe expects the node to exist, so a node that is gone fails the test here and does not
  // just yield an empty name.
  for (NodeId node : nodes) names.push_back(Describe(node).name);
  return names;
}

std::vector<Role> Roles(const std::vector<NodeId>& nodes) {
  std::vector<Role> roles;
  for (NodeId node : nodes) roles.push_back(Describe(node).role);
  return roles;
}

class AccessDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Built once at first use and kept until the process ends, so each test registers the same
    // object.
    static const DialogTemplate players = PlayersTemplate();
    RegisterDialogTemplate("ACCESSPLAYERS", players);
    RegisterDialogTemplate("ACCESSCOLORS", kColors);
    recorder = InstallRecorder();
  }
  access::Host& host() { return access::TheHost(); }
  AccessRecorder* recorder = nullptr;
};

TEST_F(AccessDialogTest, ADialogIsARootWithItsControlsAsToolkitsHaveThem) {
  Run("ACCESSPLAYERS", {{[&] {
        // The dialog is a second root beside main, not a child of it, which is why its parent
        // below is 0.
        EXPECT_EQ(host().Roots(), (std::vector<NodeId>{WindowNode(main), WindowNode(dialog)}));
        NodeInfo d = Describe(WindowNode(dialog));
        EXPECT_EQ(d.role, Role::Dialog);
        EXPECT_EQ(d.name, "New Pl&ayers");  // a caption shows its '&'
        EXPECT_TRUE(Has(d, st::kModal | st::kActive | st::kShowing | st::kEnabled));
        EXPECT_EQ(host().Parent(WindowNode(dialog)), 0u);
        NodeInfo m = Describe(WindowNode(main));
        EXPECT_EQ(m.role, Role::Frame);
        // The modal dialog has disabled main and taken the activation from it.
        EXPECT_FALSE(m.states & (st::kActive | st::kEnabled));

        std::vector<NodeId> children = host().Children(WindowNode(dialog));
        // Seven of the template's eight controls, as the hidden button is left out. The radio
        // buttons are siblings of the group box around them, not its children.
        EXPECT_EQ(Roles(children), (std::vector<Role>{Role::Label, Role::Text, Role::GroupBox, Role::RadioButton,
                                                      Role::RadioButton, Role::PushButton, Role::PushButton}));
        // Labels and buttons lose their '&'. The edit field has an empty name, because its content
        // is reported as text.
        EXPECT_EQ(Names(children), (std::vector<std::string>{"Name:", "", "Players", "One", "Two", "OK", "Cancel"}));
        for (NodeId child : children) EXPECT_EQ(host().Parent(child), WindowNode(dialog));
      }},
       {[&] {
         NodeInfo edit = Describe(WindowNode(Item(kNameEdit)));
         EXPECT_TRUE(edit.hasText);
         EXPECT_EQ(edit.text, "Al\xc3\xa9 && Bo");  // UTF-8, and an edit's '&' are its text
         // The label is found through its place right before the field; nothing in the template
         // ties the two together.
         EXPECT_EQ(edit.labelledBy, host().Children(WindowNode(dialog))[0]);
         EXPECT_TRUE(Has(edit, st::kEditable | st::kSingleLine | st::kFocusable | st::kFocused));
         // The dialog manager selected the first tab stop's text whole.
         EXPECT_EQ(edit.selectionStart, 0);
         // Nine characters, while the same text is ten bytes in UTF-8, where the accented letter
         // takes two. Offsets count characters.
         EXPECT_EQ(edit.selectionEnd, 9);

         NodeInfo one = Describe(WindowNode(Item(kOne)));
         EXPECT_TRUE(Has(one, st::kCheckable | st::kFocusable | st::kEnabled | st::kSensitive));
         // Checkable but not checked: neither radio button starts out chosen.
         EXPECT_FALSE(one.states & (st::kChecked | st::kFocused));
         EXPECT_EQ(one.actions, std::vector<std::string>{"click"});
         NodeInfo cancel = Describe(WindowNode(Item(IDCANCEL)));
         EXPECT_FALSE(cancel.states & (st::kEnabled | st::kSensitive));
         // A disabled control stays in view, so only the enabled and sensitive bits go.
         EXPECT_TRUE(Has(cancel, st::kShowing | st::kVisible));
         // The group box has the id -1 like the label, so it is reached by its place among the
         // children.
         NodeInfo group = Describe(host().Children(WindowNode(dialog))[2]);
         EXPECT_TRUE(group.actions.empty());
         EXPECT_FALSE(group.states & st::kFocusable);

         RECT r;
         GetWindowRect(Item(IDOK), &r);
         // The host's rectangle is the window's own in screen coordinates, with no conversion left
         // to the reader.
         EXPECT_EQ(Describe(WindowNode(Item(IDOK))).screen, r);
         // A hidden control is not in the tree, but it is no node that is gone.
         EXPECT_FALSE(Has(Describe(WindowNode(Item(kLater))), st::kShowing));
         // Sets the pushed look without a click, so no command is sent; the last line takes it
         // back.
         SendMessage(Item(IDOK), BM_SETSTATE, TRUE, 0);
         EXPECT_TRUE(Has(Describe(WindowNode(Item(IDOK))), st::kPressed));
         SendMessage(Item(IDOK), BM_SETSTATE, FALSE, 0);
       }}});
}

TEST_F(AccessDialogTest, ClicksCheckAndPressAfterTheRequestHasReturnedAndDisabledButtonsRefuse) {
  Run("ACCESSPLAYERS",
      {{[&] {
          // True means only that the click was accepted. It is carried out after this step, so a
          // reader's request never waits for the program's handler.
          EXPECT_TRUE(host().DoAction(WindowNode(Item(kTwo)), 0));
          EXPECT_FALSE(host().DoAction(WindowNode(Item(kTwo)), 1));
          EXPECT_FALSE(host().DoAction(WindowNode(Item(IDCANCEL)), 0));
          EXPECT_EQ(IsDlgButtonChecked(dialog, kTwo), BST_UNCHECKED);  // posted: not yet
        },
        [&] {
          // The posted click has been handled by the time the next step runs.
          EXPECT_EQ(IsDlgButtonChecked(dialog, kTwo), BST_CHECKED);
          EXPECT_TRUE(Has(Describe(WindowNode(Item(kTwo))), st::kChecked));
          EXPECT_TRUE(recorder->Heard(WindowNode(Item(kTwo)), "states"));
          // An entry is the control's id and its notification code: 12 and BN_CLICKED, which is 0.
          // One entry also shows that the two refused actions sent nothing.
          EXPECT_EQ(commands, std::vector<std::string>{std::to_string(kTwo) + " 0"});
        }},
       {[&] { EXPECT_TRUE(host().GrabFocus(WindowNode(Item(kTwo)))); },
        [&] {
          EXPECT_EQ(FocusId(), kTwo);
          EXPECT_EQ(host().Focused(), WindowNode(Item(kTwo)));
          // A disabled button cannot take the keyboard, and the refusal comes back to the caller.
          EXPECT_FALSE(host().GrabFocus(WindowNode(Item(IDCANCEL))));
          EXPECT_FALSE(host().GrabFocus(host().Children(WindowNode(dialog))[0]));  // a label
        }},
       {[&] { EXPECT_TRUE(host().DoAction(WindowNode(Item(IDOK)), 0)); }}});
  // Read after Run has returned, because the press of OK is posted too: IDOK is 1 and BN_CLICKED
  // 0.
  EXPECT_EQ(commands.back(), "1 0");
}

TEST_F(AccessDialogTest, TextIsSetAsIfTypedWithinTheFieldsLimitAndTheSelectionThroughItsMessages) {
  int changes = 0;
  handler = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<BOOL> {
    // The notification code is in the high word of lParam, as in 16-bit Windows; Win32 has it in
    // wParam.
    if (message == WM_COMMAND && HIWORD(static_cast<std::uint32_t>(lParam)) == EN_CHANGE) ++changes;
    return std::nullopt;
  };
  Run("ACCESSPLAYERS", {{[&] {
    NodeId edit = WindowNode(Item(kNameEdit));
    // The limit of six lets the first text through and cuts the longer one below.
    SendMessage(Item(kNameEdit), EM_LIMITTEXT, 6, 0);
    EXPECT_TRUE(host().SetText(edit, "Zo\xc3\xab"));  // UTF-8 in, Windows-1252 kept
    char text[32];
    GetWindowText(Item(kNameEdit), text, sizeof text);
    EXPECT_STREQ(text, "Zo\xeb");
    // One EN_CHANGE for each character typed: three for the three letters, although the UTF-8 text
    // has four bytes. Replacing the old text adds none.
    EXPECT_EQ(changes, 3);
    EXPECT_FALSE(host().SetText(edit, "Bartholomew"));  // the limit holds
    GetWindowText(Item(kNameEdit), text, sizeof text);
    // False does not mean untouched: the first six of eleven characters went in before the limit
    // stopped the rest.
    EXPECT_STREQ(text, "Bartho");
    // An empty text is a valid request that clears the field, not a failure.
    EXPECT_TRUE(host().SetText(edit, ""));
    EXPECT_EQ(GetWindowTextLength(Item(kNameEdit)), 0);
    EXPECT_TRUE(host().SetText(edit, "Anna"));
    EXPECT_TRUE(host().SetSelection(edit, 1, 3));
    // EM_GETSEL packs the start into the low word and the end into the high word, so 1 and 3 come
    // back as 0x00030001.
    EXPECT_EQ(SendMessage(Item(kNameEdit), EM_GETSEL, 0, 0), MAKELONG(1, 3));
    NodeInfo info = Describe(edit);
    EXPECT_EQ(info.selectionStart, 1);
    EXPECT_EQ(info.selectionEnd, 3);
    // The caret stands at the end of the selection.
    EXPECT_EQ(info.caret, 3);
    EXPECT_TRUE(recorder->Heard(edit, "caret"));
    EXPECT_TRUE(recorder->Heard(edit, "name"));
    EXPECT_FALSE(host().SetText(WindowNode(Item(IDOK)), "x"));  // no edit field
    // A negative start is refused, though EM_SETSEL itself gives -1 a meaning of its own.
    EXPECT_FALSE(host().SetSelection(edit, -1, 2));
  }}});
}

TEST_F(AccessDialogTest, AComboBoxReadsAsItsSelectedItemAndItsListHoldsTheItemsItsOwnerNames) {
  const char* const kNames[] = {"Black", "Maroon", "Green"};
  handler = [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<BOOL> {
    // Here wParam is the combo box's id, which tells a question about its items from one about the
    // window's own parts, where it is 0.
    if (message == WM_ACCESSPARTS && wParam == kCombo) {
      AccessParts* parts = LParamTo<AccessParts>(lParam);
      // Parts are matched to items by position: the part at index 1 names item 1, Maroon, though
      // its id is 2.
      for (int i = 0; i < 3; ++i) parts->parts.push_back(MakePart(i + 1, AccessRole::Label, kNames[i]));
      return TRUE;
    }
    if (message == WM_MEASUREITEM) return TRUE;
    if (message == WM_DRAWITEM) return TRUE;
    return std::nullopt;
  };
  init = [&](HWND hwnd) {
    // For an owner-drawn box without strings the last argument is item data, not a pointer to
    // text, so a plain number will do.
    for (int i = 0; i < 3; ++i) SendDlgItemMessage(hwnd, kCombo, CB_ADDSTRING, 0, i);
    // Picks Maroon before the first step, so the name and the selected state have something to
    // show.
    SendDlgItemMessage(hwnd, kCombo, CB_SETCURSEL, 1, 0);
    return TRUE;
  };
  Run("ACCESSCOLORS", {{[&] {
                          NodeId combo = WindowNode(Item(kCombo));
                          NodeInfo info = Describe(combo);
                          EXPECT_EQ(info.role, Role::ComboBox);
                          EXPECT_EQ(info.name, "Maroon");
                          EXPECT_EQ(Describe(info.labelledBy).name, "Dice:");
                          EXPECT_TRUE(Has(info, st::kExpandable | st::kFocused));
                          EXPECT_FALSE(info.states & st::kExpanded);
                          std::vector<NodeId> children = host().Children(combo);
                          // An assertion that ends the step, since the next line takes the first
                          // child.
                          ASSERT_EQ(children.size(), 1u);
                          NodeId list = children[0];
                          EXPECT_EQ(Describe(list).role, Role::List);
                          EXPECT_EQ(host().Parent(list), combo);
                          std::vector<NodeId> items = host().Children(list);
                          EXPECT_EQ(Names(items), (std::vector<std::string>{"Black", "Maroon", "Green"}));
                          EXPECT_EQ(Roles(items), std::vector<Role>(3, Role::ListItem));
                          // With the list closed, the selected item still counts as showing,
                          // because the box itself displays it; the others do not.
                          EXPECT_TRUE(Has(Describe(items[1]), st::kSelected | st::kShowing));
                          EXPECT_FALSE(Describe(items[0]).states & (st::kSelected | st::kShowing));
                          EXPECT_EQ(host().Parent(items[2]), list);
                          EXPECT_TRUE(host().DoAction(items[2], 0));
                          // Unlike a button's click, the choice has taken effect when DoAction
                          // returns, so it can be read in the same step.
                          EXPECT_EQ(SendDlgItemMessage(dialog, kCombo, CB_GETCURSEL, 0, 0), 2);
                          EXPECT_EQ(Describe(combo).name, "Green");
                          EXPECT_TRUE(recorder->Heard(items[2], "states"));
                          // Both ends of the change are told: the item that gained the selection
                          // and the one that lost it.
                          EXPECT_TRUE(recorder->Heard(items[1], "states"));
                          EXPECT_TRUE(recorder->Heard(combo, "name"));
                          // Id 14 with CBN_SELCHANGE, which is 1. There is one entry, so the
                          // selection made in init told the owner nothing.
                          EXPECT_EQ(commands, std::vector<std::string>{std::to_string(kCombo) + " 1"});
                        }}});
}

class AccessMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    recorder = InstallRecorder();
  }
  access::Host& host() { return access::TheHost(); }
  // The index of a title's node is its position in the bar, from 0.
  NodeId Title(int title) { return MakeNode(NodeKind::Menu, main, title); }
  // An item's node belongs to the same window, so title and position are folded into its single
  // index.
  NodeId Item(int title, int item) { return MakeNode(NodeKind::MenuItem, main, access::MenuItemIndex(title, item)); }
  AccessRecorder* recorder = nullptr;
};

TEST_F(AccessMenuTest, TheBarsTitlesAreMenusOfItemsWithTheirKeysGreyedAndCheckedAsShown) {
  // Checks one command beforehand, so the checked item below can be told from an unchecked one.
  CheckMenuItem(GetMenu(main), 214, MF_CHECKED);
  std::vector<NodeId> top = host().Children(WindowNode(main));
  ASSERT_FALSE(top.empty());
  // The menu bar comes first among the window's children.
  NodeId bar = top[0];
  EXPECT_EQ(Describe(bar).role, Role::MenuBar);
  EXPECT_EQ(host().Parent(bar), WindowNode(main));
  std::vector<NodeId> titles = host().Children(bar);
  EXPECT_EQ(titles, (std::vector<NodeId>{Title(0), Title(1), Title(2)}));
  EXPECT_EQ(Names(titles), (std::vector<std::string>{"Game", "Options", "Help"}));
  NodeInfo game = Describe(Title(0));
  EXPECT_EQ(game.role, Role::Menu);
  // The letter after '&' in the title, pressed with Alt.
  EXPECT_EQ(game.keyBinding, "<Alt>g");
  EXPECT_FALSE(game.states & (st::kExpanded | st::kSelected));
  EXPECT_EQ(host().Parent(Title(0)), bar);

  std::vector<NodeId> items = host().Children(Title(0));
  // The separator is an item of its own, so it takes up a position and the items after it count on
  // past it.
  EXPECT_EQ(Roles(items), (std::vector<Role>{Role::MenuItem, Role::MenuItem, Role::Separator, Role::MenuItem,
                                             Role::MenuItem}));
  NodeInfo newGame = Describe(Item(0, kNewGame));
  EXPECT_EQ(newGame.name, "New game");
  // Three fields divided by semicolons: the key while the menu is open, the whole path from the
  // bar, and the shortcut that works without the menu.
  EXPECT_EQ(newGame.keyBinding, "n;<Alt>g:n;F2");
  EXPECT_TRUE(Has(newGame, st::kEnabled | st::kSensitive));
  EXPECT_FALSE(newGame.states & st::kShowing);  // the popup is closed
  // No shortcut leaves the last field empty, but its semicolon stays, so a reader can still split
  // the string into three.
  EXPECT_EQ(Describe(Item(0, kHighScores)).keyBinding, "h;<Alt>g:h;");
  EXPECT_FALSE(Describe(Item(0, kGreyed)).states & (st::kEnabled | st::kSensitive));
  EXPECT_TRUE(Has(Describe(Item(1, kDefaultPlayers)), st::kChecked | st::kCheckable));
  EXPECT_FALSE(Describe(Item(1, kSubtotalHelp)).states & st::kChecked);
  EXPECT_EQ(host().Parent(Item(0, kExit)), Title(0));
}

TEST_F(AccessMenuTest, WhileTheMenuRunsItsHighlightedItemHasTheKeyboardAndChoosingItPostsItsCommand) {
  Log({WM_COMMAND});
  // The steps run inside the menu's own loop, which starts only with the AltLetter call further
  // down.
  Script({[&] {
            EXPECT_EQ(host().Focused(), Item(0, kNewGame));
            NodeInfo item = Describe(Item(0, kNewGame));
            EXPECT_TRUE(Has(item, st::kSelected | st::kFocused | st::kShowing));
            // An item has a place on the screen only while its popup is open, so a width other
            // than zero is checked here.
            EXPECT_NE(item.screen.right, item.screen.left);
            EXPECT_TRUE(Has(Describe(Title(0)), st::kExpanded | st::kSelected));
            // The open title is selected as well, but just one node may claim the keyboard, and
            // that is the highlighted item.
            EXPECT_FALSE(Describe(Title(0)).states & st::kFocused);
            ASSERT_FALSE(recorder->Focuses().empty());
            EXPECT_EQ(recorder->Focuses().back(), Item(0, kNewGame));
            Key(VK_DOWN);
          },
          [&] {
            EXPECT_EQ(host().Focused(), Item(0, kHighScores));
            // The item that lost the highlight is told of too, not only the new one.
            EXPECT_TRUE(recorder->Heard(Item(0, kNewGame), "states"));
            EXPECT_FALSE(host().DoAction(Item(0, kGreyed), 0));
            // Choosing an item ends the menu, so no further step follows.
            EXPECT_TRUE(host().DoAction(Item(0, kExit), 0));
          }});
  AltLetter('G');
  Pump();
  // One command in all: the greyed item posted none.
  EXPECT_EQ(messageLog, std::vector<std::string>{"main WM_COMMAND"});
  // When the menu closes, the module hears that the keyboard is back at main, in line with what
  // Focused answers.
  EXPECT_EQ(recorder->Focuses().back(), WindowNode(main));
  EXPECT_EQ(host().Focused(), WindowNode(main));
}

// A program window that lists a button, a toggle, a table of two cells
// and a disabled label, and records the actions it is asked for.
class AccessPartsTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    recorder = InstallRecorder();
    onMessage = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
      // Returning nothing leaves a message to the usual handling; without this, main would list
      // the same parts.
      if (hwnd != board) return std::nullopt;
      if (message == WM_ACCESSPARTS && wParam == 0) {
        // Assigned afresh at each request, so a test can alter its list between two questions.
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
    // Rectangles are relative to board. Part 4 and part 5 belong to table 3 in rows 0 and 1, and
    // part 4 has no action name.
    parts = {
        MakePart(1, AccessRole::PushButton, "Roll", 0, {0, 0, 40, 20}, "press"),
        MakePart(2, AccessRole::ToggleButton, "Die 1: \xe9", ACS_PRESSED | ACS_FOCUSABLE, {40, 0, 60, 20}, "toggle"),
        MakePart(3, AccessRole::Table, "Card", 0, {0, 30, 100, 90}),
        MakePart(4, AccessRole::TableCell, "3", 0, {50, 30, 100, 60}, "", 3),
        MakePart(5, AccessRole::TableCell, "", ACS_SELECTED, {50, 60, 100, 90}, "score", 3, 1),
        MakePart(6, AccessRole::Label, "Status", ACS_DISABLED, {0, 90, 140, 100}),
    };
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
  AccessRecorder* recorder = nullptr;
};

TEST_F(AccessPartsTest, AProgramWindowsPartsAreNodesWithTableCellsUnderTheirTable) {
  EXPECT_EQ(Describe(WindowNode(main)).role, Role::Frame);
  EXPECT_EQ(host().Children(WindowNode(main)), std::vector<NodeId>{WindowNode(board)});
  NodeInfo panel = Describe(WindowNode(board));
  EXPECT_EQ(panel.role, Role::Panel);
  EXPECT_TRUE(Has(panel, st::kFocusable));
  // The part order is kept, with the cells moved under their table.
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
  // The point 10, 10 in main is board's corner, and Roll starts there, so its size of 40 by 20 is
  // simply added.
  EXPECT_EQ(roll.screen, (RECT{origin.x, origin.y, origin.x + 40, origin.y + 20}));
  NodeInfo die = Describe(Part(2));
  EXPECT_EQ(die.role, Role::ToggleButton);
  // The program's text is Windows-1252, where the letter is one byte; the tree carries UTF-8,
  // where it is two.
  EXPECT_EQ(die.name, "Die 1: \xc3\xa9");
  EXPECT_EQ(die.description, "kept");
  EXPECT_TRUE(Has(die, st::kPressed | st::kFocusable));
  NodeInfo card = Describe(Part(3));
  EXPECT_EQ(card.role, Role::Table);
  // The cells fill rows 0 and 1 of a single column, which agrees with the two row headers and the
  // one column header.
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
  EXPECT_FALSE(status.states & (st::kEnabled | st::kSensitive));
  EXPECT_TRUE(Has(status, st::kShowing));
}

TEST_F(AccessPartsTest, ActionsReachTheWindowWithThePartsIdAndTheFocusedPartHasTheKeyboard) {
  EXPECT_TRUE(host().DoAction(Part(1), 0));
  EXPECT_TRUE(host().DoAction(Part(5), 0));
  // An index past the part's single action is refused and does not fall back to the first.
  EXPECT_FALSE(host().DoAction(Part(1), 1));
  EXPECT_FALSE(host().DoAction(Part(4), 0));  // no action
  EXPECT_FALSE(host().DoAction(Part(6), 0));
  // The message carries the part's id, not its place among the children, and the three refusals
  // sent none.
  EXPECT_EQ(actions, (std::vector<WPARAM>{1, 5}));

  SetFocus(board);
  EXPECT_EQ(host().Focused(), WindowNode(board));
  // The window marks its focused part by a state bit. While none has it, the window node holds the
  // keyboard, as just checked.
  parts[1].states |= ACS_FOCUSED;
  EXPECT_EQ(host().Focused(), Part(2));
  EXPECT_TRUE(Has(Describe(Part(2)), st::kFocused));
  // Disabling the parent is enough to block a part of its child window.
  EnableWindow(main, FALSE);
  EXPECT_FALSE(host().DoAction(Part(1), 0));
  EXPECT_EQ(actions.size(), 2u);
}

TEST_F(AccessPartsTest, NodesThatAreGoneAnswerAsGoneWhateverTheyAsk) {
  HWND gone = MakeChild(main, "gone", RECT{0, 0, 5, 5});
  ShowWindow(gone, SW_SHOW);
  DestroyWindow(gone);
  std::vector<NodeId> nodes;
  // Nine kinds with three nodes each. For the dead window even index 0 must fail; for the living
  // one the index is what makes the node invalid, also for kinds it has nothing of.
  for (auto kind : {NodeKind::Window, NodeKind::Part, NodeKind::MenuBar, NodeKind::MenuItem, NodeKind::ListItem,
                    NodeKind::Link, NodeKind::Menu, NodeKind::List, NodeKind::HelpPage}) {
    nodes.push_back(MakeNode(kind, gone, 0));
    nodes.push_back(MakeNode(kind, gone, 1));
    nodes.push_back(MakeNode(kind, board, 10000));  // an index out of range
  }
  nodes.push_back(MakeNode(static_cast<NodeKind>(0), board));  // kinds that do not exist
  nodes.push_back(MakeNode(static_cast<NodeKind>(200), board));
  // The kind is taken from the id as it comes, so values outside the enumeration must be turned
  // down rather than looked up.
  nodes.push_back(MakeNode(static_cast<NodeKind>(255), main, 3));
  nodes.push_back(MakeNode(NodeKind::Part, board, 7));  // a part no longer listed
  nodes.push_back(MakeNode(NodeKind::MenuBar, main));   // a window without a menu
  nodes.push_back(MakeNode(NodeKind::List, main));      // no combo box
  nodes.push_back(MakeNode(NodeKind::HelpPage, main));  // no help viewer
  nodes.push_back(MakeNode(NodeKind::Window, HWND(0xFFFFFFFFu)));
  nodes.push_back(0);
  nodes.push_back(~NodeId{0});
  for (NodeId node : nodes) {
    // Names the node in each failure, as the loop would otherwise not show which one it was.
    SCOPED_TRACE(testing::Message() << "node " << std::hex << node);
    NodeInfo info;
    EXPECT_FALSE(host().Describe(node, info));
    EXPECT_TRUE(host().Children(node).empty());
    EXPECT_EQ(host().Parent(node), 0u);
    EXPECT_FALSE(host().DoAction(node, 0));
    // A negative index is tried as well, in case only the upper bound is checked.
    EXPECT_FALSE(host().DoAction(node, -1));
    EXPECT_FALSE(host().GrabFocus(node));
    EXPECT_FALSE(host().SetText(node, "x"));
    EXPECT_FALSE(host().SetSelection(node, 0, 1));
  }
  // Removes part 6 from the list. Its node id is still well formed, and it goes stale at once
  // without any notice from the window.
  parts.pop_back();  // the label goes
  NodeInfo info;
  EXPECT_FALSE(host().Describe(Part(6), info));
  EXPECT_EQ(host().Parent(Part(6)), 0u);
  EXPECT_TRUE(actions.empty());
}

class AccessHelpTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    recorder = InstallRecorder();
    // Topics count from 0 in this order. The contents page has two links, one with a text of its
    // own and one that gives only the target.
    std::optional<help::HelpDocument> doc =
        help::ParseHelp("@topic contents\n@title Test Help\nSee [[scoring|the scoring rules]] and [[bonus]].\n"
                        "@topic scoring\n@title Scoring\nText.\n"
                        "@topic bonus\n@title Bonus\nMore.\n");
    // Asserted before the document is dereferenced on the next line.
    ASSERT_TRUE(doc);
    ASSERT_TRUE(help::ShowHelpTopic(*doc, 0));
    // Asked for after the topic is shown, since that is what opens the viewer.
    viewer = help::HelpViewerWindow();
    Pump();
  }
  access::Host& host() { return access::TheHost(); }
  // There is one page node for the viewer whatever its topic, so it stays valid across a jump
  // while its content changes.
  NodeId Page() { return MakeNode(NodeKind::HelpPage, viewer); }
  HWND viewer;
  AccessRecorder* recorder = nullptr;
};

TEST_F(AccessHelpTest, TheViewerIsAFrameWhosePageIsADocumentWithItsLinks) {
  EXPECT_EQ(host().Roots(), std::vector<NodeId>{WindowNode(viewer)});
  NodeInfo frame = Describe(WindowNode(viewer));
  EXPECT_EQ(frame.role, Role::Frame);
  EXPECT_EQ(frame.name, "Test Help");
  std::vector<NodeId> children = host().Children(WindowNode(viewer));
  // Three buttons and then the page.
  ASSERT_EQ(children.size(), 4u);
  EXPECT_EQ(Names({children[0], children[1], children[2]}), (std::vector<std::string>{"Contents", "Search", "Back"}));
  EXPECT_EQ(children[3], Page());
  NodeInfo page = Describe(Page());
  EXPECT_EQ(page.role, Role::Document);
  EXPECT_TRUE(page.hasText);
  // Title and text are joined by a line break, and links read as shown: the bare link to bonus
  // takes that topic's title.
  EXPECT_EQ(page.text, "Test Help\nSee the scoring rules and Bonus.");
  EXPECT_TRUE(Has(page, st::kFocused));
  EXPECT_EQ(host().Focused(), Page());
  std::vector<NodeId> links = host().Children(Page());
  EXPECT_EQ(Names(links), (std::vector<std::string>{"the scoring rules", "Bonus"}));
  EXPECT_EQ(Describe(links[0]).actions, std::vector<std::string>{"jump"});
  EXPECT_EQ(host().Parent(links[1]), Page());
  EXPECT_EQ(host().Parent(Page()), WindowNode(viewer));

  EXPECT_TRUE(host().GrabFocus(links[1]));
  // A link can hold the keyboard although it is no window of its own.
  EXPECT_EQ(host().Focused(), links[1]);
  EXPECT_TRUE(host().DoAction(links[0], 0));
  // The jump is done when DoAction returns; scoring is the second topic, hence 1.
  EXPECT_EQ(help::HelpViewerView().topic, 1);
  EXPECT_EQ(Describe(Page()).name, "Scoring");
  EXPECT_TRUE(recorder->Heard(Page(), "children"));
  NodeInfo info;
  EXPECT_FALSE(host().Describe(links[0], info));  // the old page's links are gone
  // The scoring topic has no links, so the page has no children after the jump.
  EXPECT_TRUE(host().Children(Page()).empty());
}

}  // namespace
}  // namespace win::test
