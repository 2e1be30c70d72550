// DialogBox: the dialog made from its template, WM_INITDIALOG and the first
// focus, placement in dialog units, the modal loop's end, the owner while
// the dialog runs, closing as Cancel, and dialogs that cannot be made.
#include <array>

#include "dialog_fixture.h"
#include "platform/core/stale_handle.h"

namespace win::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

constexpr DWORD kShown = WS_VISIBLE;

// Children of a class that logs what it is sent, named by their text.
std::vector<std::string> sequence;

// Gives nullptr for a message that is not in the table, which is how Sequence knows to leave it
// out. WM_SHOWWINDOW is listed although no expected sequence has it, so a recorded one would fail
// the comparison.
const char* SequenceName(UINT message) {
  struct Name {
    UINT message;
    const char* name;
  };
  static constexpr std::array<Name, 5> kNames{{
      {WM_CREATE, "WM_CREATE"},
      {WM_SETFONT, "WM_SETFONT"},
      {WM_INITDIALOG, "WM_INITDIALOG"},
      {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_SHOWWINDOW, "WM_SHOWWINDOW"},
  }};
  for (const Name& n : kNames) {
    if (n.message == message) return n.name;
  }
  return nullptr;
}

// Adds an entry such as "first WM_SETFONT". The dialog's handler and LoggingChildProc both write
// here, so the order between dialog and children is kept.
void Sequence(HWND hwnd, UINT message) {
  if (const char* name = SequenceName(message)) sequence.push_back(WindowName(hwnd) + " " + name);
}

// Only records, then leaves the message to the default handling. It is a plain function without
// access to the fixture, which is why sequence is a file-level variable.
LRESULT LoggingChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Sequence(hwnd, message);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// The label stands first but is no tab stop, so the expected focus on 11 shows that tab stops are
// looked for and not just the first control. Its class is not Logger, so it leaves no entries in
// sequence.
const DialogTemplate kOrder{WS_POPUP | DS_MODALFRAME | WS_CAPTION, 4, 4, 120, 60, "dlg", "Helv", 8,
                            {
                                {"static", "label", 13, kShown, 4, 4, 40, 8},
                                {"Logger", "first", 11, kShown | WS_TABSTOP, 4, 16, 40, 12},
                                {"Logger", "second", 12, kShown | WS_TABSTOP, 4, 32, 40, 12},
                            }};

// A caption-less dialog with the layer's frame, and a captioned one whose
// frame the window manager draws.
const DialogTemplate kPlaced{WS_POPUP | DS_MODALFRAME, 10, 40, 212, 84, "placed", "Helv", 8,
                             {{"button", "1", 114, kShown | BS_AUTORADIOBUTTON | WS_TABSTOP, 16, 28, 24, 12}}};
const DialogTemplate kTitled{WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, 5, 30, 230, 156, "titled", "Helv", 8,
                             {{"button", "OK", IDOK, kShown | BS_DEFPUSHBUTTON | WS_TABSTOP, 94, 136, 44, 14}}};

const DialogTemplate kTiny{WS_POPUP | DS_MODALFRAME, 0, 0, 40, 20, "tiny", "Helv", 8, {}};
// The first control can be made and the second cannot, so the failure comes when the dialog is
// already partly built.
const DialogTemplate kBroken{WS_POPUP | DS_MODALFRAME, 0, 0, 40, 20, "broken", "Helv", 8,
                             {{"static", "x", -1, kShown, 0, 0, 8, 8}, {"nosuchclass", "", 5, kShown, 0, 0, 8, 8}}};

// Runs modal dialogs from registered templates, mostly with a script of steps that act while the
// dialog's own loop is running. A test sets handler or init first, calls Run, which returns the
// dialog's result, and then checks what is left: the owner's state, the logs and dead handles. The
// step lambdas capture locals by reference, which works because Run does not return before the
// dialog has ended.
class DialogBoxTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // sequence outlives the fixture, so entries of an earlier test have to be removed.
    sequence.clear();
    WNDCLASS wc;
    wc.lpfnWndProc = LoggingChildProc;
    wc.lpszClassName = "Logger";
    RegisterClass(&wc);
    RegisterDialogTemplate("ORDER", kOrder);
    RegisterDialogTemplate("PLACED", kPlaced);
    RegisterDialogTemplate("TITLED", kTitled);
    RegisterDialogTemplate("TINY", kTiny);
    // The name under which the integer resource 7 is found, used with MAKEINTRESOURCE(7).
    RegisterDialogTemplate("#7", kTiny);
    RegisterDialogTemplate("BROKEN", kBroken);
  }

  POINT MainClientOrigin() const {
    POINT p;
    ClientToScreen(main, &p);
    return p;
  }
};

TEST_F(DialogBoxTest, ControlsAreMadeWithTheFontBeforeWmInitDialogThenTheFocusGoesToTheFirstTabStop) {
  struct Case {
    BOOL initResult;
    std::vector<std::string> sequence;
    int focus;
  };
  const Case cases[] = {
      {TRUE,
       {"dlg WM_CREATE", "first WM_CREATE", "first WM_SETFONT", "second WM_CREATE", "second WM_SETFONT",
        "dlg WM_INITDIALOG", "first WM_SETFOCUS"},
       11},
      // The procedure placed the focus itself and returned FALSE.
      {FALSE,
       {"dlg WM_CREATE", "first WM_CREATE", "first WM_SETFONT", "second WM_CREATE", "second WM_SETFONT",
        "dlg WM_INITDIALOG", "second WM_SETFOCUS"},
       12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initResult);
    sequence.clear();
    // Records the dialog's messages and returns no value, so they are still handled as usual.
    handler = [](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<BOOL> {
      Sequence(hwnd, message);
      return std::nullopt;
    };
    init = [&](HWND hwnd) {
      EXPECT_FALSE(IsWindowVisible(hwnd)) << "the dialog shows once it is ready";
      // While WM_INITDIALOG runs the owner still has the focus; it moves only afterwards, or when
      // init moves it itself.
      EXPECT_EQ(GetFocus(), main);
      // Returning FALSE tells the dialog manager not to set the focus, so the choice of 12 has to
      // survive.
      if (!c.initResult) SetFocus(GetDlgItem(hwnd, 12));
      return c.initResult;
    };
    // Declared outside the script because the handle is tried again after the dialog is gone.
    HFONT font;
    std::vector<Step> script{{[&] {
      EXPECT_EQ(sequence, c.sequence);
      EXPECT_EQ(FocusId(), c.focus);
      EXPECT_TRUE(IsWindowVisible(dialog));
      // The owner is disabled for as long as the modal dialog runs.
      EXPECT_FALSE(IsWindowEnabled(main));
      // Asked of the label, so the font is known to reach a standard control as well as the
      // logging ones.
      font = HFONT(static_cast<std::uint32_t>(SendDlgItemMessage(dialog, 13, WM_GETFONT, 0, 0)));
      EXPECT_TRUE(font) << "the controls draw with the dialog font";
      HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
      TEXTMETRIC tm;
      {
        // The guard's block ends before DeleteDC, so the font is no longer selected when the DC
        // goes.
        SelectGuard guard(ic, font);
        GetTextMetrics(ic, &tm);
      }
      // Width 6 and height 13 are the base units on which the pixel sizes in the placement test
      // rest.
      EXPECT_EQ(tm.tmAveCharWidth, 6);
      EXPECT_EQ(tm.tmHeight, 13);
      DeleteDC(ic);
    }}};
    EXPECT_EQ(Run("ORDER", std::move(script)), kScriptDone);
    // The handle is expected to be dead, which would trip the assertion, so it is off for just
    // this one call.
    detail::SetStaleHandleAsserts(false);
    EXPECT_FALSE(DeleteObject(font)) << "the font went with the dialog";
    detail::SetStaleHandleAsserts(true);
  }
}

TEST_F(DialogBoxTest, TheEndWaitsForTheCurrentMessageAndTheOwnerIsEnabledBeforeTheDialogGoes) {
  Log({WM_ENABLE, WM_DESTROY});
  std::vector<Step> script{
      {[&] {
         // Drops what was logged while the dialog opened, leaving only the order of its end.
         messageLog.clear();
         EXPECT_TRUE(EndDialog(dialog, 42));
         // A marker among the window messages: whatever follows it happened after EndDialog had
         // returned.
         messageLog.push_back("ended");
         EXPECT_TRUE(IsWindow(dialog)) << "the dialog stays until this message has returned";
         // The controls can still be used as well, since EndDialog only marks the dialog as
         // finished.
         EXPECT_EQ(SetDlgItemText(dialog, 114, "still here"), TRUE);
       },
       nullptr},
      {[] { ADD_FAILURE() << "a message after EndDialog's was dispatched"; }, nullptr},
  };
  EXPECT_EQ(Run("PLACED", std::move(script)), 42);
  // The owner is enabled before the dialog is destroyed. In the other order no enabled owner would
  // be there to take the activation, and another window could get it.
  EXPECT_THAT(messageLog, ElementsAre("ended", "main WM_ENABLE", "placed WM_DESTROY"));
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(GetFocus(), main);
}

TEST_F(DialogBoxTest, EndDialogFromWmInitDialogEndsTheDialogBeforeItShows) {
  Log({WM_PAINT});
  init = [](HWND hwnd) {
    EndDialog(hwnd, 5);
    // Sets the focus inside a dialog that has already been ended. The owner must have it back all
    // the same.
    SetFocus(GetDlgItem(hwnd, 114));
    return FALSE;
  };
  // The step is there only to fail the test if the loop ever gets as far as running it.
  EXPECT_EQ(Run("PLACED", {{[] { ADD_FAILURE() << "the dialog ran"; }}}), 5);
  // Only WM_PAINT is logged, so an empty list means that nothing was drawn for the dialog.
  EXPECT_THAT(messageLog, IsEmpty());
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_TRUE(IsWindowEnabled(main));
  EXPECT_EQ(GetActiveWindow(), main);
  EXPECT_EQ(GetFocus(), main);
}

TEST_F(DialogBoxTest, TheOwnerPaintsAndTicksWhileItsInputAndCloseRequestsAreDropped) {
  BackendWindow mainWindow = GetBackendWindow(main);
  Log({WM_TIMER, WM_PAINT, WM_LBUTTONDOWN, WM_KEYDOWN, WM_CHAR, WM_CLOSE});
  // The first step gives the disabled owner a timer, mouse and key input, a close request and an
  // area to paint, all from within the dialog. The empty second step keeps the dialog running a
  // little longer, so that these can arrive.
  std::vector<Step> script{
      {[&] {
         SetTimer(main, 5, 30, nullptr);
         headless->Click(mainWindow, POINT{50, 50});
         headless->TypeKey(mainWindow, 'A', "a");
         headless->RequestClose(mainWindow);
         InvalidateRect(main, nullptr, TRUE);
       },
       nullptr},
      {nullptr, nullptr},
  };
  EXPECT_EQ(Run("TINY", std::move(script)), kScriptDone);
  // The timer has to stop before the later Pump, or its ticks would break the check for an empty
  // log.
  KillTimer(main, 5);
  EXPECT_THAT(messageLog, Contains("main WM_TIMER"));
  EXPECT_THAT(messageLog, Contains("main WM_PAINT"));
  for (const char* dropped : {"main WM_LBUTTONDOWN", "main WM_KEYDOWN", "main WM_CHAR", "main WM_CLOSE"}) {
    EXPECT_THAT(messageLog, Not(Contains(dropped)));
  }
  // Pumping again with the owner enabled tells input that was dropped from input that was merely
  // held back.
  messageLog.clear();
  Pump();
  EXPECT_THAT(messageLog, IsEmpty()) << "dropped input does not come back";
  EXPECT_TRUE(IsWindow(main));
}

TEST_F(DialogBoxTest, TheControlWithTheFocusHasItAgainWhenTheDialogIsActiveAgain) {
  // Builds the event when it is called, because DialogWindow has a value to give only while the
  // dialog exists.
  auto focusEvent = [this](BackendEventType type) {
    BackendEvent event;
    event.type = type;
    event.window = DialogWindow();
    headless->Inject(event);
  };
  // Control 12 is not the first tab stop, so finding it focused again shows that the dialog
  // remembered it and did not start over at 11.
  std::vector<Step> script{
      {[&] { SetFocus(GetDlgItem(dialog, 12)); }, nullptr},
      {[&] { focusEvent(BackendEventType::FocusLost); }, [&] { EXPECT_EQ(GetFocus(), HWND()); }},
      {[&] { focusEvent(BackendEventType::FocusGained); }, [&] { EXPECT_EQ(FocusId(), 12); }},
  };
  EXPECT_EQ(Run("ORDER", std::move(script)), kScriptDone);
}

TEST_F(DialogBoxTest, ClosingTheDialogAsksForCancel) {
  struct Case {
    const char* how;
    std::function<void()> close;
  };
  const Case cases[] = {
      {"Alt+F4", [this] { KeyWith(VK_MENU, VK_F4); }},
      {"the window manager", [this] { headless->RequestClose(DialogWindow()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    EXPECT_EQ(Run("TITLED", {{c.close, nullptr}}), IDCANCEL);
    // Id 2 is IDCANCEL with code 0. The template has no Cancel button, so the command comes from
    // the dialog itself.
    EXPECT_THAT(commands, ElementsAre("2 0"));
  }
}

TEST_F(DialogBoxTest, DialogUnitsBecomePixelsOfTheDialogFontFromTheOwnersClientOrigin) {
  struct Case {
    const char* name;
    POINT clientOffset;  // from the owner's client origin
    SIZE client;
    RECT frame;  // outer less client on each side
  };
  // Base units 6 by 13: x * 6 / 4 and y * 13 / 8, truncated.
  const Case cases[] = {
      {"PLACED", {15, 65}, {318, 136}, {4, 4, 4, 4}},
      {"TITLED", {7, 48}, {345, 253}, {1, 20, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Step> script{{[&] {
      POINT origin{};
      ClientToScreen(dialog, &origin);
      POINT owner = MainClientOrigin();
      // PLACED at 10,40 gives 10 * 6 / 4 = 15 and 40 * 13 / 8 = 65. TITLED at 5,30 gives 7.5 and
      // 48.75, cut to 7 and 48.
      EXPECT_EQ(origin, (POINT{owner.x + c.clientOffset.x, owner.y + c.clientOffset.y}));
      RECT client, outer;
      GetClientRect(dialog, &client);
      // The template's size is that of the client area: 84 units high is 136.5, cut to 136.
      EXPECT_EQ(client, (RECT{0, 0, c.client.cx, c.client.cy}));
      GetWindowRect(dialog, &outer);
      // The frame is added outside the client area, so TITLED is 345 + 1 + 1 = 347 wide and 253 +
      // 20 + 1 = 274 high.
      EXPECT_EQ(outer, (RECT{origin.x - c.frame.left, origin.y - c.frame.top, origin.x + c.client.cx + c.frame.right,
                             origin.y + c.client.cy + c.frame.bottom}));
    }}};
    Run(c.name, std::move(script));
  }

  std::vector<Step> script{{[&] {
    // The control at 16,28 of size 24 x 12.
    RECT control;
    GetWindowRect(GetDlgItem(dialog, 114), &control);
    POINT origin{};
    ClientToScreen(dialog, &origin);
    // Turns screen coordinates into ones relative to the dialog's client area, the form the
    // template uses.
    OffsetRect(&control, -origin.x, -origin.y);
    // Position and size are converted separately: the top 28 gives 45, the height 12 gives 19.5,
    // cut to 19, so the bottom is 64.
    EXPECT_EQ(control, (RECT{24, 45, 60, 64}));
    RECT mapped{16, 28, 40, 40};
    EXPECT_TRUE(MapDialogRect(dialog, &mapped));
    // MapDialogRect converts the edges instead: the bottom 40 gives exactly 65, one more than the
    // control's own bottom.
    EXPECT_EQ(mapped, (RECT{24, 45, 60, 65}));
    // The layer draws the caption-less dialog's frame around the white
    // client area.
    GdiFlush();
    // These points count from the frame's outer corner. The frame is 4 pixels thick, so 4,4 is the
    // first client pixel.
    EXPECT_EQ(headless->PixelAt(DialogWindow(), 0, 0), RGB(0, 0, 0));
    EXPECT_EQ(headless->PixelAt(DialogWindow(), 2, 2), RGB(0, 0, 128));
    EXPECT_EQ(headless->PixelAt(DialogWindow(), 4, 4), RGB(255, 255, 255));
  }}};
  Run("PLACED", std::move(script));
}

TEST_F(DialogBoxTest, ADialogThatCannotBeMadeReturnsMinusOneAndLeavesTheOwnerAsItWas) {
  // A window destroyed at once leaves a handle that is not null but no longer names a window, to
  // be tried as an owner.
  HWND gone = MakeMain("gone");
  DestroyWindow(gone);
  detail::SetStaleHandleAsserts(false);
  struct Case {
    LPCSTR name;
    HWND owner;
    int result;
  };
  // The cases cover a name in another case, an integer that matches "#7", names and numbers that
  // are not registered, a null name, a template that fails halfway, and a dead and a null owner.
  const Case cases[] = {
      {"TINY", main, kScriptDone},
      {"tiny", main, kScriptDone},
      {MAKEINTRESOURCE(7), main, kScriptDone},
      {"NOPE", main, -1},
      {nullptr, main, -1},
      {MAKEINTRESOURCE(8), main, -1},
      {"BROKEN", main, -1},  // a control of a class that does not exist
      {"TINY", gone, -1},
      {"TINY", HWND(), kScriptDone},  // last: no owner takes the activation back
  };
  for (const Case& c : cases) {
    // The name is printed as a number, since MAKEINTRESOURCE makes a pointer to no string, and
    // printing it as text would read from that address.
    SCOPED_TRACE(testing::Message() << reinterpret_cast<std::uintptr_t>(c.name) << " " << c.owner.value);
    bool initialised = false;
    init = [&](HWND) {
      initialised = true;
      return TRUE;
    };
    EXPECT_EQ(Run(c.name, {}, c.owner), c.result);
    // A dialog that fails must do so before WM_INITDIALOG, so the program never sets up one that
    // will not run.
    EXPECT_EQ(initialised, c.result != -1);
    // Checked in every case: a failed call must not leave the owner disabled.
    EXPECT_TRUE(IsWindowEnabled(main));
    if (c.owner == main) {
      EXPECT_EQ(GetActiveWindow(), main);
    }
  }
}

}  // namespace
}  // namespace win::test
