// The accessibility tree of a dialog: its controls' roles, names, states
// and labels as the host describes them, and what their actions, focus
// and text changes do; a combo box with the items its owner names.
#include "access_recorder.h"
#include "dialog_fixture.h"
#include "platform/api/win_access.h"
#include "platform/api/win_combo.h"

namespace win::test {
namespace {

// Opens dialogs built from three templates and, while each is up, asks the accessibility host
// about their nodes and acts on them as an assistive program would. The fixture registers the
// templates under the names that the tests pass to Run, and installs a recorder that logs what is
// told of each node. Tests hand Run nested lists of lambdas, and a later lambda checks what an
// earlier one only posted. Most results are checked twice, through the host's descriptions and
// through ordinary window messages, so the tree and the controls have to agree.
constexpr DWORD Visible = WS_VISIBLE;
constexpr int kNameEdit = 10;
constexpr int kOne = 11;
constexpr int kTwo = 12;
// Stands for the hidden button in the players template and for the second edit field in the names
// template.
constexpr int kLater = 13;
constexpr int kCombo = 14;

// The order of the entries matters: the tests take the label as child 0 and the group box as child
// 2. The button without the Visible style is there to be left out of the tree, so a new control
// shifts the expected lists too.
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

// The combo box is owner-drawn and lacks CBS_HASSTRINGS, so its items hold a number and no text.
// Their names can only come from the owner's answer.
const DialogTemplate kColorsDialog{
    WS_POPUP | WS_CAPTION | DS_MODALFRAME, 10, 10, 160, 100, "Colors", nullptr, 0,
    {
        {"static", "&Dice:", -1, Visible, 4, 4, 40, 8},
        {"combobox", "", kCombo, Visible | WS_TABSTOP | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, 50, 4, 60, 80},
        {"button", "OK", IDOK, Visible | BS_DEFPUSHBUTTON | WS_TABSTOP, 20, 80, 40, 14},
    }};

// Two labels, then the two fields they name, in a dialog whose title is
// its first line of text.
const DialogTemplate kNamesDialog{
    WS_POPUP | DS_MODALFRAME, 10, 10, 160, 60, "", nullptr, 0,
    {
        {"static", "Who plays", -1, Visible, 0, 2, 160, 8},
        {"static", "Player 1:", -1, Visible, 4, 14, 40, 8},
        {"static", "Player 2:", -1, Visible, 4, 28, 40, 8},
        {"edit", "", kNameEdit, Visible | WS_TABSTOP, 50, 12, 80, 12},
        {"edit", "", kLater, Visible | WS_TABSTOP, 50, 26, 80, 12},
        {"button", "OK", IDOK, Visible | BS_DEFPUSHBUTTON | WS_TABSTOP, 20, 44, 40, 14},
    }};

class AccessDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Static, so the template is built once and outlives every test that runs the dialog.
    static const DialogTemplate players = PlayersTemplate();
    RegisterDialogTemplate("ACCESSPLAYERS", players);
    RegisterDialogTemplate("ACCESSCOLORS", kColorsDialog);
    RegisterDialogTemplate("ACCESSNAMES", kNamesDialog);
    // Installed before a dialog is run, so events from its creation on can be heard.
    recorder = InstallRecorder();
  }
  access::Host& host() { return access::TheHost(); }
  AccessRecorder* recorder = nullptr;
};

TEST_F(AccessDialogTest, ADialogIsARootWithItsControlsAsToolkitsHaveThem) {
  Run("ACCESSPLAYERS", {{[&] {
        // The dialog is a second root beside the main window, not its child, which is why its
        // parent is 0 below.
        EXPECT_EQ(host().Roots(), (std::vector<NodeId>{WindowNode(main), WindowNode(dialog)}));
        NodeInfo d = Describe(WindowNode(dialog));
        EXPECT_EQ(d.role, Role::Dialog);
        EXPECT_EQ(d.name, "New Pl&ayers");  // a caption shows its '&'
        EXPECT_TRUE(Has(d, st::kModal | st::kActive | st::kShowing | st::kEnabled));
        EXPECT_EQ(host().Parent(WindowNode(dialog)), 0u);
        NodeInfo m = Describe(WindowNode(main));
        EXPECT_EQ(m.role, Role::Frame);
        // The mask has to come out as zero, so both flags must be clear: the modal dialog has
        // disabled the main window and taken the activation.
        EXPECT_FALSE(m.states & (st::kActive | st::kEnabled));

        std::vector<NodeId> children = host().Children(WindowNode(dialog));
        // Seven nodes for eight template entries: the hidden button is missing, while the disabled
        // Cancel button stays.
        EXPECT_EQ(Roles(children), (std::vector<Role>{Role::Label, Role::Text, Role::GroupBox, Role::RadioButton,
                                                      Role::RadioButton, Role::PushButton, Role::PushButton}));
        // Mnemonic marks are dropped from the labels and buttons. The edit field's name is empty
        // because its content is reported as text, not as a name.
        EXPECT_EQ(Names(children), (std::vector<std::string>{"Name:", "", "Players", "One", "Two", "OK", "Cancel"}));
        for (NodeId child : children) EXPECT_EQ(host().Parent(child), WindowNode(dialog));
      }},
       {[&] {
         NodeInfo edit = Describe(WindowNode(Item(kNameEdit)));
         EXPECT_TRUE(edit.hasText);
         EXPECT_EQ(edit.text, "Al\xc3\xa9 && Bo");  // UTF-8, and an edit's '&' are its text
         EXPECT_EQ(edit.labelledBy, host().Children(WindowNode(dialog))[0]);
         EXPECT_TRUE(Has(edit, st::kEditable | st::kSingleLine | st::kFocusable | st::kFocused));
         // The dialog manager selected the first tab stop's text whole.
         EXPECT_EQ(edit.selectionStart, 0);
         // The offsets count characters, not bytes: the text has nine characters, but ten bytes in
         // UTF-8, where the accented letter takes two.
         EXPECT_EQ(edit.selectionEnd, 9);

         NodeInfo one = Describe(WindowNode(Item(kOne)));
         EXPECT_TRUE(Has(one, st::kCheckable | st::kFocusable | st::kEnabled | st::kSensitive));
         EXPECT_FALSE(one.states & (st::kChecked | st::kFocused));
         EXPECT_EQ(one.actions, std::vector<std::string>{"click"});
         NodeInfo cancel = Describe(WindowNode(Item(IDCANCEL)));
         // Disabled clears both flags but leaves the control showing, as the next check confirms.
         EXPECT_FALSE(cancel.states & (st::kEnabled | st::kSensitive));
         EXPECT_TRUE(Has(cancel, st::kShowing | st::kVisible));
         NodeInfo group = Describe(host().Children(WindowNode(dialog))[2]);
         EXPECT_TRUE(group.actions.empty());
         EXPECT_FALSE(group.states & st::kFocusable);

         RECT r;
         GetWindowRect(Item(IDOK), &r);
         EXPECT_EQ(Describe(WindowNode(Item(IDOK))).screen, r);
         // A hidden control is not in the tree, but it is no node that is gone.
         EXPECT_FALSE(Has(Describe(WindowNode(Item(kLater))), st::kShowing));
         // BM_SETSTATE only draws the button as pushed and sends no click, so OK can be tried here
         // without closing the dialog.
         SendMessage(Item(IDOK), BM_SETSTATE, TRUE, 0);
         EXPECT_TRUE(Has(Describe(WindowNode(Item(IDOK))), st::kPressed));
         SendMessage(Item(IDOK), BM_SETSTATE, FALSE, 0);
       }}});
}

TEST_F(AccessDialogTest, FieldsAreLabelledByTheTextOnTheirLineAndACaptionlessDialogByItsTitleLine) {
  Run("ACCESSNAMES", {{[&] {
    // The template's title is empty, so the name comes from the static text at the top.
    EXPECT_EQ(Describe(WindowNode(dialog)).name, "Who plays");
    // Both labels come before both fields in the template, so taking the nearest earlier label
    // would give "Player 2:" for the first field. Position decides: the label spans 14 to 22,
    // inside the field's 12 to 24.
    EXPECT_EQ(Describe(Describe(WindowNode(Item(kNameEdit))).labelledBy).name, "Player 1:");
    EXPECT_EQ(Describe(Describe(WindowNode(Item(kLater))).labelledBy).name, "Player 2:");
    // A button carries its own text, so it has no label node, and 0 stands for none.
    EXPECT_EQ(Describe(WindowNode(Item(IDOK))).labelledBy, 0u);
  }}});
}

TEST_F(AccessDialogTest, ClicksCheckAndPressAfterTheRequestHasReturnedAndDisabledButtonsRefuse) {
  Run("ACCESSPLAYERS",
      {{[&] {
          EXPECT_TRUE(host().DoAction(WindowNode(Item(kTwo)), 0));
          // A button has one action, at index 0, so index 1 is out of range and is refused.
          EXPECT_FALSE(host().DoAction(WindowNode(Item(kTwo)), 1));
          EXPECT_FALSE(host().DoAction(WindowNode(Item(IDCANCEL)), 0));
          EXPECT_EQ(IsDlgButtonChecked(dialog, kTwo), BST_UNCHECKED);  // posted: not yet
        },
        [&] {
          EXPECT_EQ(IsDlgButtonChecked(dialog, kTwo), BST_CHECKED);
          EXPECT_TRUE(Has(Describe(WindowNode(Item(kTwo))), st::kChecked));
          EXPECT_TRUE(recorder->Heard(WindowNode(Item(kTwo)), "states"));
          // An entry is the control's identifier and the notification code, here 12 and
          // BN_CLICKED, which is 0. That it is the only one shows that the two refused requests
          // sent nothing.
          EXPECT_EQ(commands, std::vector<std::string>{std::to_string(kTwo) + " 0"});
        }},
       {[&] { EXPECT_TRUE(host().GrabFocus(WindowNode(Item(kTwo)))); },
        [&] {
          EXPECT_EQ(FocusId(), kTwo);
          EXPECT_EQ(host().Focused(), WindowNode(Item(kTwo)));
          EXPECT_FALSE(host().GrabFocus(WindowNode(Item(IDCANCEL))));
          EXPECT_FALSE(host().GrabFocus(host().Children(WindowNode(dialog))[0]));  // a label
        }},
       {[&] { EXPECT_TRUE(host().DoAction(WindowNode(Item(IDOK)), 0)); }}});
  // Checked after Run has returned, since this click on OK ends the dialog; IDOK is 1.
  EXPECT_EQ(commands.back(), "1 0");
}

TEST_F(AccessDialogTest, TextIsSetAsIfTypedWithinTheFieldsLimitAndTheSelectionThroughItsMessages) {
  int changes = 0;
  handler = [&](HWND, UINT message, WPARAM, LPARAM lParam) -> std::optional<BOOL> {
    // The notification code is read from the high word of lParam, not of wParam. Returning no
    // value afterwards leaves the message to its usual handling, so the handler only counts.
    if (message == WM_COMMAND && HIWORD(static_cast<std::uint32_t>(lParam)) == EN_CHANGE) ++changes;
    return std::nullopt;
  };
  Run("ACCESSPLAYERS", {{[&] {
    NodeId edit = WindowNode(Item(kNameEdit));
    // Set before any text goes in; the old text is longer than six characters, but the new text
    // replaces it.
    SendMessage(Item(kNameEdit), EM_LIMITTEXT, 6, 0);
    EXPECT_TRUE(host().SetText(edit, "Zo\xc3\xab"));  // UTF-8 in, Windows-1252 kept
    char text[32];
    GetWindowText(Item(kNameEdit), text, sizeof text);
    EXPECT_STREQ(text, "Zo\xeb");
    // One change for each of the three characters, as typing would give; removing the old text
    // adds none.
    EXPECT_EQ(changes, 3);
    // False does not mean untouched: the first six of the eleven characters went in and the rest
    // were refused.
    EXPECT_FALSE(host().SetText(edit, "Bartholomew"));  // the limit holds
    GetWindowText(Item(kNameEdit), text, sizeof text);
    EXPECT_STREQ(text, "Bartho");
    EXPECT_TRUE(host().SetText(edit, ""));
    EXPECT_EQ(GetWindowTextLength(Item(kNameEdit)), 0);
    EXPECT_TRUE(host().SetText(edit, "Anna"));
    EXPECT_TRUE(host().SetSelection(edit, 1, 3));
    // EM_GETSEL packs the start in the low word and the end in the high word, so the control
    // itself confirms what the host was asked to do.
    EXPECT_EQ(SendMessage(Item(kNameEdit), EM_GETSEL, 0, 0), MAKELONG(1, 3));
    NodeInfo info = Describe(edit);
    EXPECT_EQ(info.selectionStart, 1);
    EXPECT_EQ(info.selectionEnd, 3);
    // The caret sits at the end of the selection, not at its start.
    EXPECT_EQ(info.caret, 3);
    EXPECT_TRUE(recorder->Heard(edit, "caret"));
    EXPECT_TRUE(recorder->Heard(edit, "name"));
    EXPECT_FALSE(host().SetText(WindowNode(Item(IDOK)), "x"));  // no edit field
    // EM_SETSEL would take a start of -1 as a request to drop the selection; the host refuses it
    // instead.
    EXPECT_FALSE(host().SetSelection(edit, -1, 2));
  }}});
}

TEST_F(AccessDialogTest, AComboBoxReadsAsItsSelectedItemAndItsListHoldsTheItemsItsOwnerNames) {
  const char* const kNames[] = {"Black", "Maroon", "Green"};
  handler = [&](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<BOOL> {
    // The owner is asked by control identifier, so a dialog with several such controls can answer
    // for each separately.
    if (message == WM_ACCESSPARTS && wParam == kCombo) {
      AccessParts* parts = LParamTo<AccessParts>(lParam);
      // Items are matched by order: the part with identifier 1 names item 0. The role given here
      // is Label, yet the tree reports the items as ListItem.
      for (int i = 0; i < 3; ++i) parts->parts.push_back(MakePart(i + 1, AccessRole::Label, kNames[i]));
      return TRUE;
    }
    if (message == WM_MEASUREITEM) return TRUE;
    if (message == WM_DRAWITEM) return TRUE;
    return std::nullopt;
  };
  init = [&](HWND hwnd) {
    // Without strings in the box, the last argument is stored as the item's data and is not read
    // as a pointer to text.
    for (int i = 0; i < 3; ++i) SendDlgItemMessage(hwnd, kCombo, CB_ADDSTRING, 0, i);
    SendDlgItemMessage(hwnd, kCombo, CB_SETCURSEL, 1, 0);
    // TRUE lets the dialog manager set the focus to the first tab stop, the combo box, which is
    // why it is expected to be focused below.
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
                          // Fatal on failure, because the next line indexes the vector. The list
                          // is in the tree even while the box is closed.
                          ASSERT_EQ(children.size(), 1u);
                          NodeId list = children[0];
                          EXPECT_EQ(Describe(list).role, Role::List);
                          EXPECT_EQ(host().Parent(list), combo);
                          std::vector<NodeId> items = host().Children(list);
                          EXPECT_EQ(Names(items), (std::vector<std::string>{"Black", "Maroon", "Green"}));
                          EXPECT_EQ(Roles(items), std::vector<Role>(3, Role::ListItem));
                          // While the list is closed, the selected item is the one that shows, in
                          // the box itself.
                          EXPECT_TRUE(Has(Describe(items[1]), st::kSelected | st::kShowing));
                          EXPECT_FALSE(Describe(items[0]).states & (st::kSelected | st::kShowing));
                          EXPECT_EQ(host().Parent(items[2]), list);
                          // Takes effect before the call returns, unlike a button's click, so the
                          // selection can be read at once.
                          EXPECT_TRUE(host().DoAction(items[2], 0));
                          EXPECT_EQ(SendDlgItemMessage(dialog, kCombo, CB_GETCURSEL, 0, 0), 2);
                          EXPECT_EQ(Describe(combo).name, "Green");
                          EXPECT_TRUE(recorder->Heard(items[2], "states"));
                          EXPECT_TRUE(recorder->Heard(items[1], "states"));
                          EXPECT_TRUE(recorder->Heard(combo, "name"));
                          // The code 1 is CBN_SELCHANGE. There is a single entry because
                          // CB_SETCURSEL, used when the dialog was set up, does not notify the
                          // owner.
                          EXPECT_EQ(commands, std::vector<std::string>{std::to_string(kCombo) + " 1"});
                        }}});
}

}  // namespace
}  // namespace win::test
