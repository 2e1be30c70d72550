// The dialog manager's keys: Tab order, arrows in a radio group,
// mnemonics, Enter and Escape, and the default push button following the
// focus.
#include "dialog_fixture.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Opens real modal dialogs on the headless backend, injects keys and checks where the focus lands,
// how the buttons look and which WM_COMMANDs arrive. A test builds a list of steps and hands it to
// Run, which performs one step per timer tick and runs that step's check on the following tick,
// once the key's messages are handled. Run returns kScriptDone when the steps run out with the
// dialog still open, so comparing against it also proves that no key closed the dialog. The
// fixture registers the templates and the Greedy window class that the scripts rely on.
constexpr int kName = 10;
// The ids reappear as text in the expected commands: a click on kTwo is recorded as "22 0", its id
// and a notification code of 0. OK and Cancel show up as "1 0" and "2 0".
constexpr int kOne = 21;
constexpr int kTwo = 22;
constexpr int kThree = 23;
constexpr int kApply = 30;

constexpr DWORD kShown = WS_VISIBLE;

// Tab stops: the name field, the radio group, Apply, OK, Cancel. "Three"
// is disabled; OK and Cancel form one group.
const DialogTemplate kKeys{
    WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, 10, 10, 160, 100, "keys", "Helv", 8,
    {
        {"static", "Na&me:", -1, kShown | SS_LEFT, 4, 6, 30, 8},
        {"edit", "", kName, kShown | WS_BORDER | WS_GROUP | WS_TABSTOP, 36, 4, 60, 12},
        {"button", "&Count", -1, kShown | BS_GROUPBOX | WS_GROUP, 4, 20, 60, 50},
        {"button", "&One", kOne, kShown | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, 8, 30, 40, 10},
        {"button", "&Two", kTwo, kShown | BS_AUTORADIOBUTTON, 8, 42, 40, 10},
        {"button", "T&hree", kThree, kShown | WS_DISABLED | BS_AUTORADIOBUTTON, 8, 54, 40, 10},
        {"button", "&Apply", kApply, kShown | BS_PUSHBUTTON | WS_GROUP | WS_TABSTOP, 70, 20, 40, 14},
        {"button", "OK", IDOK, kShown | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP, 70, 40, 40, 14},
        {"button", "Cancel", IDCANCEL, kShown | BS_PUSHBUTTON | WS_TABSTOP, 70, 60, 40, 14},
    }};

// No buttons at all: Enter still asks for IDOK, Escape for IDCANCEL.
const DialogTemplate kBare{WS_POPUP | DS_MODALFRAME, 0, 0, 100, 40, "bare", "Helv", 8,
                           {{"edit", "", kName, kShown | WS_BORDER | WS_TABSTOP, 4, 4, 60, 12}}};

// A control that asks for every key.
std::vector<WPARAM> greedyKeys;

// Answering DLGC_WANTALLKEYS makes the dialog manager pass on Tab, arrows, Enter and Escape as
// plain WM_KEYDOWN messages instead of acting on them. They are recorded here in order of arrival.
LRESULT GreedyProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETDLGCODE) return DLGC_WANTALLKEYS;
  if (message == WM_KEYDOWN) greedyKeys.push_back(wParam);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// The greedy control comes first, so it has the focus when the dialog opens. The default OK button
// is there so that an Enter the dialog manager kept for itself would show up as a command.
const DialogTemplate kGreedy{WS_POPUP | DS_MODALFRAME, 0, 0, 100, 40, "greedy", "Helv", 8,
                             {{"Greedy", "", 5, kShown | WS_TABSTOP, 4, 4, 60, 12},
                              {"button", "OK", IDOK, kShown | BS_DEFPUSHBUTTON | WS_TABSTOP, 4, 20, 40, 14}}};

class DialogKeyboardTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplate("KEYS", kKeys);
    RegisterDialogTemplate("BARE", kBare);
    RegisterDialogTemplate("GREEDY", kGreedy);
    WNDCLASS wc;
    wc.lpfnWndProc = GreedyProc;
    wc.lpszClassName = "Greedy";
    RegisterClass(&wc);
    // The list is a namespace-scope variable that outlives each fixture object, so keys from an
    // earlier test would otherwise still be in it.
    greedyKeys.clear();
  }

  // Each key in turn, then what must hold after it.
  struct KeyStep {
    int modifier;  // 0, VK_SHIFT or VK_MENU
    int key;
    std::function<void()> check;
  };
  // Turns each key into one Step, so its check sees the state after that key alone. The lambdas
  // copy k, because the vector is gone by the time Run executes them.
  std::vector<Step> Keys(std::vector<KeyStep> keys) {
    std::vector<Step> script;
    for (KeyStep& k : keys) {
      script.push_back({[this, k] {
                          if (k.modifier) {
                            KeyWith(k.modifier, k.key);
                          } else {
                            Key(k.key);
                          }
                        },
                        k.check});
    }
    return script;
  }
  // The focus is read when the returned function runs, not when it is made. Scripts are built
  // before the dialog exists, so reading it here would be too early.
  std::function<void()> FocusIs(int id) {
    return [this, id] { EXPECT_EQ(FocusId(), id); };
  }
  bool Checked(int id) const { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }
  // The mask drops the WS_ bits and leaves only the button type, so the result can be compared
  // directly with BS_PUSHBUTTON or BS_DEFPUSHBUTTON.
  DWORD ButtonKind(int id) const { return static_cast<DWORD>(GetWindowLong(Item(id), GWL_STYLE)) & BS_TYPEMASK; }
};

// Goes once round forwards and once backwards. The radio group counts as a single stop, since only
// kOne carries WS_TABSTOP.
TEST_F(DialogKeyboardTest, TabAndShiftTabVisitTheTabStopsInOrderGoingRound) {
  std::vector<Step> script{{[this] {
                              EXPECT_EQ(FocusId(), kName) << "the first tab stop has the focus at the start";
                              // Typing leaves the caret behind the "b", so a full selection at the
                              // end can only come from tabbing back into the field.
                              for (char c : std::string("ab")) Key(std::toupper(c), std::string(1, c));
                            },
                            nullptr}};
  for (Step& s : Keys({
           {0, VK_TAB, FocusIs(kOne)},
           {0, VK_TAB, FocusIs(kApply)},
           {0, VK_TAB, FocusIs(IDOK)},
           {0, VK_TAB, FocusIs(IDCANCEL)},
           {0, VK_TAB, FocusIs(kName)},
           {VK_SHIFT, VK_TAB, FocusIs(IDCANCEL)},
           {VK_SHIFT, VK_TAB, FocusIs(IDOK)},
           {VK_SHIFT, VK_TAB, FocusIs(kApply)},
           {VK_SHIFT, VK_TAB, FocusIs(kOne)},
           {VK_SHIFT, VK_TAB,
            [this] {
              EXPECT_EQ(FocusId(), kName);
              // EM_GETSEL packs the start into the low word and the end into the high word; 0 and
              // 2 cover both letters of "ab".
              EXPECT_EQ(SendDlgItemMessage(dialog, kName, EM_GETSEL, 0, 0), MAKELONG(0, 2))
                  << "a field reached by Tab has its whole text selected";
            }},
       })) {
    script.push_back(std::move(s));
  }
  EXPECT_EQ(Run("KEYS", std::move(script)), kScriptDone);
  EXPECT_THAT(commands, IsEmpty()) << "Tab clicks nothing";
}

// Five arrow presses move between the radio buttons, and each one yields a single command, giving
// 22, 21, 22, 21, 22. Reaching kOne by Tab checks nothing and sends nothing, and neither does the
// last arrow from OK to Cancel.
TEST_F(DialogKeyboardTest, ArrowsMoveInsideTheGroupCheckingAndNotifyingEachRadioButtonReached) {
  auto radio = [this](int focus, bool one, bool two) {
    return [=, this] {
      EXPECT_EQ(FocusId(), focus);
      EXPECT_EQ(Checked(kOne), one);
      EXPECT_EQ(Checked(kTwo), two);
      EXPECT_FALSE(Checked(kThree));
    };
  };
  std::vector<Step> script = Keys({
      {0, VK_DOWN, FocusIs(kName)},  // the field keeps its arrows
      {0, VK_TAB, radio(kOne, false, false)},
      {0, VK_DOWN, radio(kTwo, false, true)},
      {0, VK_DOWN, radio(kOne, true, false)},  // past the disabled one, round to the start
      {0, VK_UP, radio(kTwo, false, true)},
      {0, VK_RIGHT, radio(kOne, true, false)},
      {0, VK_LEFT, radio(kTwo, false, true)},
      {0, VK_TAB, FocusIs(kApply)},
      {0, VK_DOWN, FocusIs(kApply)},  // alone in its group
      {0, VK_TAB, FocusIs(IDOK)},
      {0, VK_DOWN, FocusIs(IDCANCEL)},  // push buttons move without a click
  });
  EXPECT_EQ(Run("KEYS", std::move(script)), kScriptDone);
  EXPECT_THAT(commands, ElementsAre("22 0", "21 0", "22 0", "21 0", "22 0"));
}

// Every case opens a new dialog, so the name field starts empty and the radio buttons unchecked;
// Run also clears the recorded commands.
TEST_F(DialogKeyboardTest, MnemonicsWithAltOrAloneWhereTheFocusTakesNoCharacters) {
  struct Case {
    const char* what;
    int focus;
    bool alt;
    char letter;
    int focusAfter;
    std::vector<std::string> commands;
    const char* nameText;
  };
  const Case cases[] = {
      {"a static text's moves to the next tab stop", IDOK, true, 'm', kName, {}, ""},
      {"a static text's, bare", IDOK, false, 'm', kName, {}, ""},
      {"a group box's moves to the next tab stop", IDOK, false, 'c', kOne, {}, ""},
      {"a radio button's takes the focus and checks it", IDOK, false, 't', kTwo, {"22 0"}, ""},
      {"a push button's clicks it where the focus is", kOne, false, 'a', kOne, {"30 0"}, ""},
      {"a disabled control's does nothing", IDOK, false, 'h', IDOK, {}, ""},
      {"a letter nobody has does nothing", kOne, true, 'x', kOne, {}, ""},
      {"an edit field types a bare letter", kName, false, 'a', kName, {}, "a"},
      {"an edit field leaves Alt+letter", kName, true, 'a', kName, {"30 0"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Step> script{
        {[&] { SetFocus(Item(c.focus)); }, nullptr},
        {[&] {
           // A key event carries the upper-case key code and, separately, the character typed: 'm'
           // gives key 'M' with text "m". With Alt no text is sent.
           int key = std::toupper(c.letter);
           if (c.alt) {
             KeyWith(VK_MENU, key);
           } else {
             Key(key, std::string(1, c.letter));
           }
         },
         [&] {
           EXPECT_EQ(FocusId(), c.focusAfter);
           char text[8] = {};
           GetDlgItemText(dialog, kName, text, sizeof text);
           EXPECT_STREQ(text, c.nameText);
         }},
    };
    EXPECT_EQ(Run("KEYS", std::move(script)), kScriptDone);
    EXPECT_EQ(commands, c.commands);
  }
}

// Enter presses the focused push button if there is one and otherwise the template's default: from
// kOne that is OK, from kApply it is Apply.
TEST_F(DialogKeyboardTest, EnterPressesTheDefaultButtonAndEscapeCancels) {
  struct Case {
    const char* name;
    int focus;
    int key;
    const char* command;
    bool fromButton;
  };
  const Case cases[] = {
      {"KEYS", kName, VK_RETURN, "1 0", true},
      {"KEYS", kOne, VK_RETURN, "1 0", true},
      {"KEYS", kApply, VK_RETURN, "30 0", true},
      {"KEYS", IDCANCEL, VK_RETURN, "2 0", true},
      {"KEYS", kName, VK_ESCAPE, "2 0", true},
      {"KEYS", IDOK, VK_ESCAPE, "2 0", true},
      {"BARE", kName, VK_RETURN, "1 0", false},
      {"BARE", kName, VK_ESCAPE, "2 0", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.focus) + " " + std::to_string(c.key));
    std::vector<Step> script{{[&] { SetFocus(Item(c.focus)); }, nullptr}, {[&] { Key(c.key); }, nullptr}};
    // The result is not compared, because it differs by case: OK and Cancel end the dialog with
    // their own id, while Apply leaves it open until the script runs out.
    Run(c.name, std::move(script));
    // This has to be an ASSERT, since the next line indexes commandWindows[0], which exists only
    // if a command was recorded.
    ASSERT_THAT(commands, ElementsAre(c.command));
    EXPECT_EQ(commandWindows[0] != HWND(), c.fromButton) << "the command names its button when there is one";
  }
}

TEST_F(DialogKeyboardTest, EnterOnADisabledDefaultButtonOnlyBeeps) {
  int beeps = 0;
  std::vector<Step> script{{[&] {
                              // The backend's count is read just before the key, so the check
                              // measures only the beep that this Enter adds.
                              beeps = headless->Beeps();
                              EnableWindow(Item(IDOK), FALSE);
                              Key(VK_RETURN);
                            },
                            [&] { EXPECT_EQ(headless->Beeps(), beeps + 1); }}};
  EXPECT_EQ(Run("KEYS", std::move(script)), kScriptDone);
  EXPECT_THAT(commands, IsEmpty());
}

// Enter or Escape handled by the dialog manager would end the dialog with IDOK or IDCANCEL.
// Getting kScriptDone, together with the recorded keys, shows that all four went to the control.
TEST_F(DialogKeyboardTest, AControlThatAsksForAllKeysGetsThem) {
  std::vector<Step> script = Keys({
      {0, VK_TAB, FocusIs(5)},
      {0, VK_DOWN, FocusIs(5)},
      {0, VK_RETURN, FocusIs(5)},
      {0, VK_ESCAPE, FocusIs(5)},
  });
  EXPECT_EQ(Run("GREEDY", std::move(script)), kScriptDone);
  EXPECT_THAT(greedyKeys, ElementsAre(VK_TAB, VK_DOWN, VK_RETURN, VK_ESCAPE));
  EXPECT_THAT(commands, IsEmpty());
}

// Exactly one push button carries the default style at a time. A focused push button takes it
// over, and on a radio button or in the edit field it goes back to OK.
TEST_F(DialogKeyboardTest, TheDefaultLookFollowsTheFocusAmongPushButtonsAndReturns) {
  auto defaultIs = [this](int id) {
    return [=, this] {
      // All three are checked, so a button that kept the default style after losing it would fail
      // as well.
      for (int button : {kApply, IDOK, IDCANCEL}) {
        EXPECT_EQ(ButtonKind(button), button == id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) << button;
      }
    };
  };
  std::vector<Step> script = Keys({
      {0, VK_TAB, defaultIs(IDOK)},  // on a radio button
      {0, VK_TAB, defaultIs(kApply)},
      {0, VK_TAB, defaultIs(IDOK)},
      {0, VK_TAB, defaultIs(IDCANCEL)},
      {0, VK_TAB, defaultIs(IDOK)},  // back in the field
  });
  // A click gives the focus too, and Enter then presses what was clicked.
  script.push_back({[this] {
                      RECT r;
                      // GetWindowRect answers in screen coordinates, whereas the click is given
                      // relative to the dialog, hence the conversion. Five pixels in from the
                      // corner lies inside the button.
                      GetWindowRect(Item(kApply), &r);
                      POINT p{r.left + 5, r.top + 5};
                      ScreenToClient(dialog, &p);
                      headless->Click(DialogWindow(), p);
                    },
                    defaultIs(kApply)});
  script.push_back({[this] { Key(VK_RETURN); }, nullptr});
  EXPECT_EQ(Run("KEYS", std::move(script)), kScriptDone);
  // The first command comes from the mouse click, the second from Enter on the button that the
  // click focused.
  EXPECT_THAT(commands, ElementsAre("30 0", "30 0"));
}

}  // namespace
}  // namespace win::test
