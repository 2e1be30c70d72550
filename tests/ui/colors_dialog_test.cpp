// The Colors dialog with the real program behind it on the headless
// backend: how its items are drawn, what the lists hold when it opens, OK
// and Cancel with the board and the settings file, and its keyboard use.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dialogs/colors_dialog.h"
#include "engine/game_state.h"
#include "platform/api/win_access.h"
#include "main_window_fixture.h"
#include "platform/gdi/device_context.h"
#include "platform/api/keys.h"
#include "platform/api/layer.h"
#include "platform/api/win_access.h"
#include "platform/api/win_combo.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_gdi.h"
#include "ui/commands.h"
#include "ui/start_up.h"

using namespace win;

namespace main_window_test {
namespace {

// Tests the Colors dialog at two levels: its drawing of one list item on a tiny surface, and whole
// runs of the dialog over the real main window. A run is a script of steps that the headless
// backend's idle handler plays, one each time the dialog waits for input; a step's check runs at
// the next wait, when its keys have been handled. RecordingProc sits in front of the dialog's
// procedure to note the dialog's handle, which the key and list helpers rely on, and to log some
// of its answers. Results are read from the settings, the drawing set, the settings file and the
// presented pixels.
constexpr const char* NoPlayersAsked = "[Options]\nOptions=2\n";
constexpr COLORREF Gray = RGB(128, 128, 128);

// Pictures of one item, a row of characters per pixel row: the swatch
// 'R', the window's colour 'W', black 'K', grey 'g', untouched '.'.
constexpr Pixel Untouched = 0x123456;
// A Pixel holds red in its high byte while a COLORREF holds it in the low one, so the swatch
// passed as RGB(255, 0, 0) is found here as 0xFF0000.
constexpr std::pair<char, Pixel> PictureColors[] = {
    {'R', 0xFF0000}, {'W', 0xFFFFFF}, {'K', 0x000000}, {'g', 0x808080}, {'.', Untouched},
};

std::string Picture(const Surface& s) {
  std::string text;
  for (int y = 0; y < s.height; ++y) {
    for (int x = 0; x < s.width; ++x) {
      // A colour outside the table stays '?', so a wrong colour shows up in the failed comparison
      // instead of passing for another letter.
      char letter = '?';
      for (auto [c, pixel] : PictureColors) {
        if (pixel == s.at(x, y)) letter = c;
      }
      text += letter;
    }
    text += '\n';
  }
  return text;
}

// On the 8 by 6 surface each ring is one pixel wide: focus on the edge, selection inside it, and
// the swatch in the 4 by 2 pixels left. Drawing the entire item paints all three, while a
// selection or focus action repaints its own ring alone, in the window's colour when the state bit
// is gone. With no item, just the focus ring is painted, although the state also says selected.
TEST(ColorItemTest, AnItemIsASwatchInsideASelectionRingInsideAFocusRing) {
  struct Case {
    const char* what;
    int itemID;
    UINT action;
    UINT state;
    const char* picture;
  };
  const Case cases[] = {
      {"entire, plain", 3, ODA_DRAWENTIRE, 0,
       "WWWWWWWW\n"
       "WWWWWWWW\n"
       "WWRRRRWW\n"
       "WWRRRRWW\n"
       "WWWWWWWW\n"
       "WWWWWWWW\n"},
      {"entire, selected and focused", 3, ODA_DRAWENTIRE, ODS_SELECTED | ODS_FOCUS,
       "gggggggg\n"
       "gKKKKKKg\n"
       "gKRRRRKg\n"
       "gKRRRRKg\n"
       "gKKKKKKg\n"
       "gggggggg\n"},
      {"selection gained", 3, ODA_SELECT, ODS_SELECTED,
       "........\n"
       ".KKKKKK.\n"
       ".K....K.\n"
       ".K....K.\n"
       ".KKKKKK.\n"
       "........\n"},
      {"selection lost", 3, ODA_SELECT, ODS_FOCUS,
       "........\n"
       ".WWWWWW.\n"
       ".W....W.\n"
       ".W....W.\n"
       ".WWWWWW.\n"
       "........\n"},
      {"focus gained", 3, ODA_FOCUS, ODS_FOCUS,
       "gggggggg\n"
       "g......g\n"
       "g......g\n"
       "g......g\n"
       "g......g\n"
       "gggggggg\n"},
      {"focus lost", 3, ODA_FOCUS, ODS_SELECTED,
       "WWWWWWWW\n"
       "W......W\n"
       "W......W\n"
       "W......W\n"
       "W......W\n"
       "WWWWWWWW\n"},
      {"no item, focused", -1, ODA_DRAWENTIRE, ODS_SELECTED | ODS_FOCUS,
       "gggggggg\n"
       "g......g\n"
       "g......g\n"
       "g......g\n"
       "g......g\n"
       "gggggggg\n"},
      {"an unknown action", 3, 0x0008, ODS_SELECTED | ODS_FOCUS,
       "........\n"
       "........\n"
       "........\n"
       "........\n"
       "........\n"
       "........\n"},
  };
  for (const Case& c : cases) {
    // Prefilled with a colour that no part of an item uses, so pixels the procedure left alone can
    // be told from those it painted white.
    Surface surface(8, 6, 1, Untouched);
    DRAWITEMSTRUCT item;
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = 102;
    item.itemID = c.itemID;
    item.itemAction = c.action;
    item.itemState = c.state;
    item.hDC = detail::CreateDeviceContext(detail::DcTarget{&surface, {}, {RECT{0, 0, 8, 6}}, {}, {}});
    item.rcItem = RECT{0, 0, 8, 6};
    item.itemData = RGB(255, 0, 0);
    LParamPointer pointer(&item);
    // The dialog handle is null, so the item must be drawn from the structure alone. The answer is
    // TRUE even for the unknown action that paints nothing.
    EXPECT_EQ(VLCOLORWNDPROC(HWND(), WM_DRAWITEM, 102, pointer.lParam()), TRUE) << c.what;
    detail::DestroyDeviceContext(item.hDC);
    EXPECT_EQ(Picture(surface), c.picture) << c.what;
  }
}

// What the dialog's procedure was asked, recorded on the way to it.
std::vector<std::string> dialogLog;
// RunModalDialog gives back only a result, so the handle is kept here for the helpers that type
// into the dialog and read its lists.
HWND colorsDialog;

BOOL RecordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  colorsDialog = dialog;
  // The message goes through first because the log needs the outcome: the item height is filled in
  // by the procedure, and the init entry is its return value.
  const BOOL result = VLCOLORWNDPROC(dialog, message, wParam, lParam);
  if (message == WM_MEASUREITEM)
    dialogLog.push_back("measure " + std::to_string(wParam) + " height " +
                        std::to_string(LParamTo<MEASUREITEMSTRUCT>(lParam)->itemHeight));
  if (message == WM_INITDIALOG) dialogLog.push_back("init " + std::to_string(result));
  return result;
}

class ColorsDialogTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    dialogLog.clear();
    colorsDialog = HWND();
  }

  // The program as the entry point starts it, with the stored settings.
  void Start(const std::string& stored = NoPlayersAsked) {
    // The file must be in place before the program starts, because the stored colours are read
    // from it on the way up.
    WriteSettings(stored);
    StartLayer();
    window = CreateMainWindow(Instance, HINSTANCE(), SW_SHOWNORMAL);
    ASSERT_TRUE(window);
    SendMessage(window, WM_COMMAND, NewPlayersCommand, 1);
    Pump();
  }

  // What a step does, and what must hold once the input it gave has been
  // handled.
  struct Step {
    std::function<void()> act;
    // May be left out; RunColors then has nothing to run at the next wait.
    std::function<void()> check = {};
  };

  // Runs the dialog as the Colors command does; each step acts when the
  // dialog (or a list dropped in it) waits for input, and the last one
  // must end it. Returns the dialog's result.
  int RunColors(std::vector<Step> steps) {
    script = std::move(steps);
    next = 0;
    // Called each time the dialog has no input left. It first checks the previous step, then acts
    // out the next one. For example, a Down typed by one step is handled between the two calls, so
    // its check sees the new selection.
    headless->SetIdleHandler([this] {
      // The exchange empties the slot before the call, so a check runs once and is not repeated at
      // the next wait.
      if (pendingCheck) std::exchange(pendingCheck, nullptr)();
      if (next == script.size()) {
        // A script that fails to close the dialog would otherwise hang the test, so this records
        // the failure and types Escape; an open list may take one Escape and the dialog another at
        // the next wait.
        ADD_FAILURE() << "the dialog is still open after " << next << " steps";
        return Key(VK_ESCAPE);
      }
      const Step& step = script[next++];
      step.act();
      pendingCheck = step.check;
    });
    const int result = RunModalDialog(window, "VLCOLOR", RecordingProc);
    headless->SetIdleHandler(nullptr);
    // The last step closes the dialog, so no further wait comes to run its check; it runs here,
    // after the dialog has gone.
    if (pendingCheck) std::exchange(pendingCheck, nullptr)();
    return result;
  }

  // Keys go to the dialog's top-level window whichever list has the focus. The text is the
  // character the key produces, needed where a letter or a space is typed.
  void Key(int key, const std::string& text = {}) { headless->TypeKey(GetBackendWindow(colorsDialog), key, text); }
  void KeyWith(int modifier, int key) {
    const BackendWindow shown = GetBackendWindow(colorsDialog);
    // The modifier stays down while the key is typed, as a person would hold Alt.
    headless->PressKey(shown, modifier);
    headless->TypeKey(shown, key);
    headless->ReleaseKey(shown, modifier);
  }

  HWND List(int id) const { return GetDlgItem(colorsDialog, id); }
  LRESULT Selection(int id) const { return SendMessage(List(id), CB_GETCURSEL, 0, 0); }
  int FocusId() const { return GetDlgCtrlID(GetFocus()); }

  // A presented pixel at a point of a window, of the top-level window
  // holding it (the dialog for its lists).
  COLORREF PixelOf(HWND w, HWND topLevel, POINT client) const {
    // The backend keeps pixels per top-level window, so the point goes from client to screen
    // coordinates and then back by that window's position on the screen.
    ClientToScreen(w, &client);
    const HeadlessWindow* shown = headless->Window(GetBackendWindow(topLevel));
    return headless->PixelAt(GetBackendWindow(topLevel), client.x - shown->position.x, client.y - shown->position.y);
  }
  // The middle of the swatch in a list's closed field.
  COLORREF FieldSwatch(int id) const { return PixelOf(List(id), colorsDialog, {30, 10}); }

  std::string SettingsText() const {
    std::ifstream file(SettingsFile());
    return std::string(std::istreambuf_iterator<char>(file), {});
  }

  HWND window;
  std::vector<Step> script;
  std::size_t next = 0;
  std::function<void()> pendingCheck;
};

TEST_F(ColorsDialogTest, OpensWithTheRolesSelectedInListsOfTheWholePalette) {
  // Background 16 is outside the palette and reads as its default, 2.
  Start("[Options]\nOptions=2\nColor1=16\nColor2=7\nColor3=12\nColor4=3\nColor5=8\n");
  // The stored values in role order, except that the first, 16, is one past the last palette index
  // and gives way to 2.
  const int expected[] = {2, 7, 12, 3, 8};
  const int result = RunColors({{[&] {
    for (int slot = 0; slot < ColorRoleCount; ++slot) {
      const int id = 100 + slot;
      ASSERT_EQ(SendMessage(List(id), CB_GETCOUNT, 0, 0), 16) << id;
      for (int i = 0; i < 16; ++i)
        EXPECT_EQ(static_cast<COLORREF>(SendMessage(List(id), CB_GETITEMDATA, i, 0)), Palette[i]) << id << " " << i;
      EXPECT_EQ(Selection(id), expected[slot]) << id;
      EXPECT_EQ(FieldSwatch(id), Palette[expected[slot]]) << id;
    }
    EXPECT_EQ(FocusId(), 100);
    // A screen reader hears each list's colours by name.
    AccessParts names;
    LParamPointer pointer(&names);
    EXPECT_TRUE(SendMessage(colorsDialog, WM_ACCESSPARTS, 102, pointer.lParam()));
    ASSERT_EQ(names.parts.size(), 16u);
    // Part ids count from 1, so the entry at index 12 has id 13.
    EXPECT_EQ(names.parts[12].id, 13);
    EXPECT_EQ(names.parts[12].name, "Red");
    AccessParts none;
    LParamPointer nonePointer(&none);
    // The OK button is not a colour list: the message is refused and the parts stay empty.
    EXPECT_FALSE(SendMessage(colorsDialog, WM_ACCESSPARTS, IDOK, nonePointer.lParam()));
    EXPECT_TRUE(none.parts.empty());
    Key(VK_ESCAPE);
  }}});
  // Cancelling gives 0, where OK gives 1 in the tests below.
  EXPECT_EQ(result, 0);
  // Every list's item height is asked for while the dialog is made.
  EXPECT_EQ(dialogLog, (std::vector<std::string>{"measure 100 height 16", "measure 101 height 16",
                                                 "measure 102 height 16", "measure 103 height 16",
                                                 "measure 104 height 16", "init 0"}));
}

// The cursor and the cursor's show count whenever the board is erased.
std::vector<std::pair<HCURSOR, int>> cursorAtErase;
// The main window's own procedure while NoteCursorAtErase stands in front of it; messages are
// passed on to it, and the test puts it back afterwards.
WNDPROC boardProc;

LRESULT NoteCursorAtErase(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ERASEBKGND) {
    // SetCursor returns the cursor it replaces, so setting an empty one and putting the old one
    // back reads the current cursor without changing it.
    const HCURSOR shown = SetCursor(HCURSOR());
    SetCursor(shown);
    // ShowCursor returns the count after its change. With a count of 1, hiding returns 0 and
    // adding 1 gives back 1; the next call restores it.
    const int count = ShowCursor(FALSE) + 1;
    ShowCursor(TRUE);
    cursorAtErase.emplace_back(shown, count);
  }
  return CallWindowProc(boardProc, hwnd, message, wParam, lParam);
}

TEST_F(ColorsDialogTest, OkWithoutAChangeRemakesAndStoresTheColoursAndRepaintsUnderTheWaitCursor) {
  Start();
  const DrawingSet before = drawingSet;
  HDC dc = GetDC(window);
  RECT client;
  GetClientRect(window, &client);
  // The board is painted over in grey first, so a part that OK failed to repaint would still be
  // grey in the pixel checks below.
  FillRect(dc, &client, HBRUSH(GetStockObject(GRAY_BRUSH)));
  ReleaseDC(window, dc);
  cursorAtErase.clear();
  // Returns the procedure it replaces, which NoteCursorAtErase needs from the first message on.
  boardProc = SetWindowLong(window, GWL_WNDPROC, NoteCursorAtErase);
  const HCURSOR cursorBefore = SetCursor(HCURSOR());
  SetCursor(cursorBefore);
  // Reads the show count the other way round: raise it, take 1 off the answer, lower it again.
  const int countBefore = ShowCursor(TRUE) - 1;
  ShowCursor(FALSE);

  int countInDialog = 0;
  EXPECT_EQ(RunColors({{[&] {
              // Measured while the dialog is open, because the count at the erase is compared with
              // this one and not with the count before the dialog.
              countInDialog = ShowCursor(TRUE) - 1;
              ShowCursor(FALSE);
              Key(VK_RETURN);
            }}}),
            1);
  SetWindowLong(window, GWL_WNDPROC, boardProc);

  // The whole board was repainted before the dialog returned.
  EXPECT_EQ(ClientPixel(window, 2, 2), Green);
  EXPECT_EQ(ClientPixel(window, gameState.dice[0].rect.left + 8, gameState.dice[0].rect.top + 8), White);
  EXPECT_EQ(ClientPixel(window, 26, 312), White) << "the card";
  EXPECT_EQ(ClientPixel(window, 200, 330), Black) << "the status line's top edge";
  // A single entry means the board was erased exactly once, with the wait cursor set and the show
  // count one higher than in the open dialog. The two checks after it show that the cursor and
  // count are then put back.
  EXPECT_EQ(cursorAtErase,
            (std::vector<std::pair<HCURSOR, int>>{{LoadCursor(HINSTANCE(), IDC_WAIT), countInDialog + 1}}));
  const HCURSOR cursorAfter = SetCursor(HCURSOR());
  SetCursor(cursorAfter);
  EXPECT_EQ(cursorAfter, cursorBefore);
  EXPECT_EQ(ShowCursor(TRUE) - 1, countBefore);
  ShowCursor(FALSE);

  // All seven colour objects are new; the fonts stay.
  EXPECT_NE(drawingSet.backgroundBrush, before.backgroundBrush);
  EXPECT_NE(drawingSet.diceBrush, before.diceBrush);
  EXPECT_NE(drawingSet.dotsBrush, before.dotsBrush);
  EXPECT_NE(drawingSet.cardBrush, before.cardBrush);
  EXPECT_NE(drawingSet.dicePen, before.dicePen);
  EXPECT_NE(drawingSet.dotsPen, before.dotsPen);
  EXPECT_NE(drawingSet.textPen, before.textPen);
  EXPECT_EQ(drawingSet.bigFont, before.bigFont);
  EXPECT_EQ(drawingSet.smallFont, before.smallFont);
  // The class must follow the new brush, since erasing the board uses the class's background.
  EXPECT_EQ(GetClassWord(window, GCW_HBRBACKGROUND), drawingSet.backgroundBrush);

  // The file held no colours before. OK writes all five even though none was changed, and keeps
  // the Options line.
  EXPECT_EQ(SettingsText(), "[Options]\nOptions=2\nColor1=2\nColor2=15\nColor3=0\nColor4=15\nColor5=0\n");
}

TEST_F(ColorsDialogTest, CancelAfterChangesChangesNothing) {
  // Only one colour is stored, beside a comment line, so rewriting the file in the form OK gives
  // it would show up as a difference.
  constexpr const char* Stored = "[Options]\nOptions=2\nColor2=7\n; kept as it is\n";
  struct Case {
    const char* what;
    std::function<void()> cancel;
  };
  const Case cases[] = {
      {"Escape", [this] { Key(VK_ESCAPE); }},
      {"Close", [this] { headless->RequestClose(GetBackendWindow(colorsDialog)); }},
      {"the Cancel button",
       [this] {
         // The focus is on list 104 after the first step; one Tab goes to OK and the second to
         // Cancel, which Space then presses.
         Key(VK_TAB);
         Key(VK_TAB);
         Key(VK_SPACE, " ");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts the program anew within one test, so the globals are reset here and the
    // layer is shut down at the end of the loop.
    gameState = GameState{};
    settings = Settings{};
    windowHandles = WindowHandles{};
    Start(Stored);
    const DrawingSet before = drawingSet;
    const ColorRoles roles = settings.colorRole;
    const int result = RunColors({
        {[&] {
           // Down moves the background from 2 to 3, four Tabs go from list 100 to 104, and Home
           // selects colour 0 there. The check confirms that there really are changes to throw
           // away.
           Key(VK_DOWN);
           for (int i = 0; i < 4; ++i) Key(VK_TAB);
           Key(VK_HOME);
         },
         [&] {
           EXPECT_EQ(Selection(100), 3);
           EXPECT_EQ(Selection(104), 0);
           EXPECT_EQ(FocusId(), 104);
         }},
        {c.cancel},
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(settings.colorRole, roles);
    EXPECT_EQ(drawingSet.backgroundBrush, before.backgroundBrush);
    EXPECT_EQ(drawingSet.textPen, before.textPen);
    EXPECT_EQ(SettingsText(), Stored);
    ShutdownLayer();
  }
}

TEST_F(ColorsDialogTest, TwoRolesMayShareAColour) {
  Start();
  constexpr int DarkRed = 4;
  constexpr int Blue = 9;
  EXPECT_EQ(RunColors({{[&] {
              SendMessage(List(101), CB_SETCURSEL, DarkRed, 0);
              SendMessage(List(102), CB_SETCURSEL, DarkRed, 0);
              SendMessage(List(103), CB_SETCURSEL, Blue, 0);
              SendMessage(List(104), CB_SETCURSEL, Blue, 0);
              Key(VK_RETURN);
            }}}),
            1);
  EXPECT_EQ(settings.colorRole, (ColorRoles{2, DarkRed, DarkRed, Blue, Blue}));
  // The pips and outlines vanish into the dice, the lines and texts into
  // the card; the card's shadow stays black.
  for (const Die& die : gameState.dice) {
    // The middle of a die may be a pip or bare face depending on what was rolled; with both roles
    // dark red, either gives the same colour.
    EXPECT_EQ(ClientPixel(window, (die.rect.left + die.rect.right) / 2, (die.rect.top + die.rect.bottom) / 2),
              Palette[DarkRed]);
    EXPECT_EQ(ClientPixel(window, die.rect.left, (die.rect.top + die.rect.bottom) / 2), Palette[DarkRed]);
  }
  EXPECT_EQ(ClientPixel(window, 216, 140), Palette[Blue]) << "a line of the card";
  EXPECT_EQ(ClientPixel(window, 26, 312), Palette[Blue]) << "the card";
  // The point lies to the right of the card, in its shadow, which does not follow the card's line
  // colour.
  EXPECT_EQ(ClientPixel(window, 413, 99), Black) << "the card's shadow";
  EXPECT_NE(SettingsText().find("Color2=4\nColor3=4\nColor4=9\nColor5=9\n"), std::string::npos) << SettingsText();
}

TEST_F(ColorsDialogTest, PlayedWithTheKeyboard) {
  Start();
  // Set by the step that finds the dropped list and read through the reference in droppedPixel, so
  // it has to outlive the steps.
  HWND dropped;
  const auto droppedPixel = [&](int row, int x, int y) { return PixelOf(dropped, dropped, POINT{x, row * 16 + y}); };
  std::vector<Step> steps{
      // Arrows in the closed field show the new colour at once.
      {[&] { Key(VK_DOWN); },
       [&] {
         EXPECT_EQ(Selection(100), 3);
         EXPECT_EQ(FieldSwatch(100), Palette[3]);
       }},
      {[&] {
         // Starts from 3, where the step before left it, so two Ups end at 1.
         Key(VK_UP);
         Key(VK_UP);
       },
       [&] {
         EXPECT_EQ(Selection(100), 1);
         EXPECT_EQ(FieldSwatch(100), Palette[1]);
       }},
      // The list drops with the selection on top, hot: in both rings.
      {[&] { KeyWith(VK_MENU, VK_DOWN); }},
      {[&] {
         // The open list holds the mouse capture, which is how the test finds its window; the
         // capture being gone later shows that the list has closed.
         dropped = GetCapture();
         ASSERT_TRUE(dropped);
         RECT r;
         GetClientRect(dropped, &r);
         EXPECT_EQ(r.bottom, 8 * 16) << "eight items of 16 pixels";
         // The list opens scrolled to the selected colour 1, so rows 0 to 7 show palette entries 1
         // to 8.
         for (int row = 0; row < 8; ++row) EXPECT_EQ(droppedPixel(row, 20, 8), Palette[1 + row]) << row;
         // Row 0 has the grey focus ring on its first pixel line and the black selection ring on
         // its second; row 1 has neither, so both lines are white.
         EXPECT_EQ(droppedPixel(0, 20, 0), Gray);
         EXPECT_EQ(droppedPixel(0, 20, 1), Black);
         EXPECT_EQ(droppedPixel(1, 20, 0), White);
         EXPECT_EQ(droppedPixel(1, 20, 1), White);
         // From 1, two Downs and Return choose 3.
         Key(VK_DOWN);
         Key(VK_DOWN);
         Key(VK_RETURN);
       },
       [&] {
         EXPECT_FALSE(GetCapture());
         EXPECT_EQ(Selection(100), 3);
         EXPECT_EQ(FieldSwatch(100), Palette[3]);
       }},
      {[&] { Key(VK_F4); }},
      {[&] {
         EXPECT_TRUE(GetCapture());
         // End moves to another colour in the open list and Escape drops that move, so the
         // selection stays at 3.
         Key(VK_END);
         Key(VK_ESCAPE);
       },
       [&] {
         EXPECT_FALSE(GetCapture());
         EXPECT_EQ(Selection(100), 3) << "Escape leaves the selection";
       }},
  };
  // Tab goes round the lists and the buttons in their order.
  for (int focus : {101, 102, 103, 104, IDOK, IDCANCEL, 100})
    steps.push_back({[&] { Key(VK_TAB); }, [&, focus] { EXPECT_EQ(FocusId(), focus); }});
  // Each label's letter goes to the list after it, with Alt or without.
  struct Mnemonic {
    int key;
    bool alt;
    int focus;
  };
  for (Mnemonic m : {Mnemonic{'O', true, 102}, Mnemonic{'T', true, 104}, Mnemonic{'B', true, 100},
                     Mnemonic{'I', false, 101}, Mnemonic{'C', false, 103}}) {
    // The entry is captured by value because the step runs in RunColors, long after this loop
    // variable has gone.
    steps.push_back({[&, m] {
                       if (m.alt) return KeyWith(VK_MENU, m.key);
                       // Without Alt the letter is typed as text too, in lower case: 'I' sends
                       // "i".
                       Key(m.key, std::string(1, static_cast<char>(m.key - 'A' + 'a')));
                     },
                     [&, m] { EXPECT_EQ(FocusId(), m.focus) << static_cast<char>(m.key); }});
  }
  steps.push_back({[&] {
    // The last letter, C, left the focus on list 103, so Home makes the card colour 0 before
    // Return accepts.
    Key(VK_HOME);
    Key(VK_RETURN);
  }});

  EXPECT_EQ(RunColors(std::move(steps)), 1);
  // Background 3 comes from the arrow and drop-down steps and card 0 from the final Home; the
  // other three roles keep the values they opened with.
  EXPECT_EQ(settings.colorRole, (ColorRoles{3, 15, 0, 0, 0}));
  EXPECT_EQ(ClientPixel(window, 2, 2), Palette[3]);
  EXPECT_EQ(ClientPixel(window, 26, 312), Black) << "the card";
}

}  // namespace
}  // namespace main_window_test
