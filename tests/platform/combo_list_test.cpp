// The dropped list: opening it from the keyboard and with the mouse, the
// hot item, choosing and cancelling, the scroll bar, and the rest of the
// program going on while it is open.
#include "combo_fixture.h"

namespace win::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::Not;

// Drives the open list from inside: steps given to WhileOpen run one at a time whenever the open
// list is idle, and a test checks the outcome once the list has closed. The steps must be set
// before the key or click that opens the list. Input injected in one step is handled after that
// step returns, so its effects are checked in the next step. SetUp gives the combo box the focus
// and chooses the messages to log; EntireListDraws reduces the draw log to the rows painted whole.
class ComboListTest : public ComboTest {
 protected:
  void SetUp() override {
    ComboTest::SetUp();
    SetFocus(combo);
    Pump();
    draws.clear();
    Log({WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_LBUTTONDOWN, WM_COMMAND, WM_TIMER, WM_PAINT});
  }
  // The items the list drew whole, in order.
  std::vector<int> EntireListDraws() const {
    std::vector<int> items;
    for (const std::string& d : draws) {
      // In "list 12 entire -" the number starts at offset 5, and stoi stops at the space after it,
      // giving 12.
      if (d.starts_with("list ") && d.find(" entire ") != std::string::npos) items.push_back(std::stoi(d.substr(5)));
    }
    return items;
  }
  void Wheel(int notches) {
    BackendEvent turn;
    turn.type = BackendEventType::MouseWheel;
    // The turn goes to the list's own backend window, so the list must be open: ListWindow returns
    // 0 otherwise.
    turn.window = ListWindow();
    turn.pos = POINT{20, 20};
    turn.wheel = notches;
    headless->Inject(turn);
  }
  std::vector<int> Range(int from, int to) const {
    std::vector<int> items;
    for (int i = from; i <= to; ++i) items.push_back(i);
    return items;
  }
};

TEST_F(ComboListTest, AltDownAltUpAndF4OpenAListThatLeavesTheFocusAndActivationAlone) {
  struct Case {
    int key;
    int modifier;
  };
  for (Case c : {Case{VK_DOWN, VK_MENU}, Case{VK_UP, VK_MENU}, Case{VK_F4, 0}}) {
    commands.clear();
    draws.clear();
    // Stays false if the list never opens, in which case none of the checks in the step would run.
    bool checked = false;
    WhileOpen({[&] {
      checked = true;
      EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
      EXPECT_EQ(GetFocus(), combo);
      EXPECT_EQ(GetActiveWindow(), main);
      BackendWindow list = ListWindow();
      // On failure this leaves only the lambda, before its Escape; the handler set by WhileOpen
      // then reports the open list and closes it.
      ASSERT_NE(list, 0u);
      RECT at = Dropped();
      EXPECT_EQ(headless->Window(list)->position, (POINT{at.left, at.top}));
      EXPECT_EQ(headless->Window(list)->desc.owner, window);
      // Eight rows from the selection down, the selection hot.
      EXPECT_THAT(EntireListDraws(), ElementsAreArray(Range(5, 12)));
      EXPECT_THAT(draws, Contains("list 5 entire SF"));
      // The field's button is pushed in meanwhile.
      EXPECT_EQ(Pixel(combo, 80, 10), kShadow);
      Key(VK_ESCAPE);
    }});
    Key(c.key, c.modifier);
    Pump();
    EXPECT_TRUE(checked) << c.key;
    EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    EXPECT_EQ(ListWindow(), 0u);
    EXPECT_EQ(Pixel(combo, 80, 10), kWhite);
    EXPECT_THAT(commands, ElementsAre(kDropDown, kCloseUp)) << c.key;
  }
}

TEST_F(ComboListTest, KeysMoveTheHotItemAndEnterChoosesIt) {
  WhileOpen({[&] {
    // Drops the rows painted on opening, so that the next step sees the two key moves alone.
    draws.clear();
    Key(VK_DOWN);
    Key(VK_DOWN);
  }, [&] {
    // The old hot item loses focus then selection, the new one gains them
    // the other way round.
    EXPECT_THAT(draws, ElementsAre("list 5 focus S", "list 5 select -", "list 6 select S", "list 6 focus SF",
                                   "list 6 focus S", "list 6 select -", "list 7 select S", "list 7 focus SF"));
    // The hot item is already 7, but the selection changes only when Enter chooses it.
    EXPECT_EQ(Selection(), 5);
    draws.clear();
    Key(VK_RETURN);
  }});
  Key(VK_F4);
  Pump();
  EXPECT_EQ(Selection(), 7);
  // The draw is logged as "field", so the box already reported itself closed when it repainted.
  EXPECT_THAT(draws, ElementsAre("field 7 entire SF"));
  EXPECT_THAT(commands, ElementsAre(kDropDown, kSelChange, kCloseUp));
  EXPECT_EQ(Pixel(combo, 40, 10), kColors[7]);
}

TEST_F(ComboListTest, EscapeAndAClickOutsideCloseTheListWithoutChanging) {
  struct Case {
    const char* what;
    std::function<void()> close;
    HWND focus;  // afterwards
  };
  // None of these may choose the hot item. The click on the field must also close the list without
  // opening it again, which a second kDropDown would reveal.
  const Case cases[] = {
      {"escape", [&] { Key(VK_ESCAPE); }, combo},
      {"click on another control", [&] { ClickScreen(At(other, 5, 5)); }, combo},
      {"click in the main window", [&] { ClickScreen(At(other, -20, 40)); }, combo},
      {"click on the field", [&] { ClickScreen(At(combo, 40, 10)); }, combo},
      {"right click outside", [&] { ClickScreen(At(other, 5, 5), MouseButton::Right); }, combo},
      {"the focus leaves", [&] { SetFocus(other); }, other},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetFocus(combo);
    commands.clear();
    messageLog.clear();
    // Down first makes item 6 hot; otherwise a close that wrongly chose the hot item would still
    // leave 5 selected.
    WhileOpen({[&] { Key(VK_DOWN); }, c.close});
    Key(VK_F4);
    Pump();
    EXPECT_EQ(Selection(), 5) << c.what;
    EXPECT_EQ(ListWindow(), 0u) << c.what;
    EXPECT_THAT(commands, ElementsAre(kDropDown, kCloseUp)) << c.what;
    // The click that closed the list is not passed on.
    EXPECT_THAT(messageLog, Not(Contains("main WM_LBUTTONDOWN"))) << c.what;
    EXPECT_EQ(GetFocus(), c.focus) << c.what;
    // "1 0" would be BN_CLICKED from the other button, whose id is 1.
    EXPECT_THAT(commands, Not(Contains("1 0"))) << c.what;
  }
}

TEST_F(ComboListTest, AClickOnTheFieldOpensTheListAndAClickOnAnItemChoosesIt) {
  // The focus starts elsewhere, so the opening click has to bring it to the combo box.
  SetFocus(other);
  Pump();
  WhileOpen({[&] {
    EXPECT_EQ(GetFocus(), combo);
    BackendWindow list = ListWindow();
    ASSERT_NE(list, 0u);
    // The pointer over a row makes it hot; the press and release there,
    // through the list's own window, choose it.
    draws.clear();
    // The position is relative to the list window: 1 for the frame, two rows of 16 and 4 more make
    // 37, inside the third row. The top row is 5, so this is item 7.
    headless->MoveMouse(list, POINT{20, 1 + 2 * kItemHeight + 4});
    headless->PressMouse(list, POINT{20, 1 + 2 * kItemHeight + 4});
    headless->ReleaseMouse(list, POINT{20, 1 + 2 * kItemHeight + 4});
  }});
  Click(combo, 88, 10);
  EXPECT_EQ(Selection(), 7);
  // The hot item jumps straight from 5 to 7; item 6 is not touched on the way.
  EXPECT_THAT(draws, ElementsAre("list 5 focus S", "list 5 select -", "list 7 select S", "list 7 focus SF",
                                 "field 7 entire SF"));
  EXPECT_THAT(commands, ElementsAre(kDropDown, kSelChange, kCloseUp));
}

TEST_F(ComboListTest, PressingOnTheFieldAndReleasingOverAnItemChoosesIt) {
  POINT field = FromScreen(At(combo, 40, 10));
  // The list's rectangle can be asked for while it is closed. Row 3 below a top row of 5 is item
  // 8.
  POINT row = FromScreen(ListRow(3));
  headless->MoveMouse(window, field);
  // The whole drag goes through the main window's backend window, even where the pointer is over
  // the list, and the release closes the list, so no steps are needed.
  headless->PressMouse(window, field);
  headless->MoveMouse(window, row);
  headless->ReleaseMouse(window, row);
  Pump();
  EXPECT_EQ(Selection(), 8);
  EXPECT_THAT(commands, ElementsAre(kDropDown, kSelChange, kCloseUp));
}

TEST_F(ComboListTest, TheScrollBarScrollsByRowAndPageAndFollowsTheThumb) {
  RECT at = Dropped();
  int bar = at.right - 1 - 17 / 2;       // the scroll bar's middle
  // Eight rows of 16 make 128; two arrows of 17 leave a track of 94, and a thumb of 17 leaves a
  // travel of 77.
  int height = at.bottom - at.top - 2;  // 128: arrows 17, track 94
  auto inBar = [&](int y) { return POINT{bar, at.top + 1 + y}; };
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<int> shown;  // the rows drawn again, nothing when none
  };
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  // Each step scrolls from where the last one stopped. An arrow moves one row, a wheel notch three
  // and the track seven, so a page keeps one row in view: from 0 to 7 shows 7 to 14.
  const Step steps[] = {
      {"down arrow", [&] { ClickScreen(inBar(height - 5)); }, Range(1, 8)},
      {"up arrow", [&] { ClickScreen(inBar(5)); }, Range(0, 7)},
      {"up arrow at the top", [&] { ClickScreen(inBar(5)); }, {}},
      {"track below the thumb", [&] { ClickScreen(inBar(100)); }, Range(7, 14)},
      {"track above the thumb", [&] { ClickScreen(inBar(20)); }, Range(0, 7)},
      {"wheel down", [&] { Wheel(-1); }, Range(3, 10)},
      {"wheel up", [&] { Wheel(1); }, Range(0, 7)},
      {"wheel down twice", [&] { Wheel(-1), Wheel(-1); }, Range(6, 13)},
      {"thumb to the bottom",
       [&] {
         // The thumb sits 6/8 down its travel of 77; take it by its middle.
         POINT from = FromScreen(inBar(17 + 57 + 8));
         // This is y 102, 20 below the start at 82. The thumb's top goes from 74 to 94, the end of
         // its travel, which is top row 8, the last that still fills the list.
         POINT to = FromScreen(inBar(height - 17 - 9));
         headless->MoveMouse(window, from);
         headless->PressMouse(window, from);
         headless->MoveMouse(window, to);
         headless->ReleaseMouse(window, to);
       },
       Range(8, 15)},
      {"home", [&] { Key(VK_HOME); }, Range(0, 7)},
      {"end", [&] { Key(VK_END); }, Range(8, 15)},
  };
  std::vector<std::function<void()>> script;
  for (const Step& step : steps) {
    script.push_back([&] {
      draws.clear();
      step.act();
    });
    script.push_back([&] {
      // Pressed-in arrows repaint the rows too; only the last paint counts.
      std::vector<int> shown = EntireListDraws();
      // The size is tested first because a step that scrolls nothing draws no rows, and end() - 8
      // would then lie before the beginning.
      if (shown.size() > 8) shown.erase(shown.begin(), shown.end() - 8);
      EXPECT_THAT(shown, ElementsAreArray(step.shown)) << step.what;
    });
  }
  script.push_back([&] { Key(VK_ESCAPE); });
  WhileOpen(script);
  Key(VK_F4);
  Pump();
  // Home and End moved the hot item, but Escape closed the list, so item 0 is still selected.
  EXPECT_EQ(Selection(), 0);
}

TEST_F(ComboListTest, AHeldArrowRepeatsAndAHeldPageStopsUnderThePointer) {
  RECT at = Dropped();
  struct Case {
    const char* what;
    int y;  // in the scroll bar, from the list's client top
    std::vector<int> shown;
  };
  // The arrow repeats until the top row reaches its limit, 16 - 8 = 8. On the track, one page puts
  // the thumb at about 17 + 7 * 77 / 8 = 84, beyond the pointer at 60, so paging stops at 7; a
  // second page would have shown 8 to 15.
  const Case cases[] = {
      {"down arrow", 128 - 5, Range(8, 15)},
      {"track below the thumb", 60, Range(7, 14)},
  };
  for (const Case& c : cases) {
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    POINT p = FromScreen(POINT{at.right - 9, at.top + 1 + c.y});
    // Two seconds leave time for the repeats before the callback checks the rows, lets go of the
    // button and closes the list.
    SetTimer(main, 7, 2000, nullptr);
    onTimer = [&](WPARAM) {
      std::vector<int> shown = EntireListDraws();
      shown.erase(shown.begin(), shown.end() - 8);
      EXPECT_THAT(shown, ElementsAreArray(c.shown)) << c.what;
      headless->ReleaseMouse(window, p);
      Key(VK_ESCAPE);
    };
    headless->MoveMouse(window, p);
    Key(VK_F4);
    // Queued behind F4, so the press meets an open list and not the main window beneath it.
    headless->PressMouse(window, p);
    Pump();
    KillTimer(main, 7);
    EXPECT_EQ(ListWindow(), 0u);
  }
}

TEST_F(ComboListTest, AShortListHasNoScrollBarAndItsItemsTakeTheWholeWidth) {
  HWND shortCombo = MakeCombo(RECT{20, 60, 116, 216}, 5);
  SetFocus(shortCombo);
  Pump();
  RECT itemRect{};
  WhileOpen({[&] {
    // Copied while the list is open, because a later draw request would overwrite lastDraw.
    itemRect = lastDraw.rcItem;
    Key(VK_ESCAPE);
  }});
  Key(VK_F4);
  Pump();
  // The last of five rows, in coordinates inside the list's frame. The width is 96 less 2 for the
  // frame; a scroll bar would take another 17.
  EXPECT_EQ(itemRect, (RECT{0, 4 * kItemHeight, 94, 5 * kItemHeight}));
}

TEST_F(ComboListTest, NearTheScreensBottomTheListDropsAboveTheField) {
  MoveWindow(main, 10, 650, 200, 150, TRUE);
  Pump();
  RECT field;
  GetWindowRect(combo, &field);
  RECT at = Dropped();
  // The list is 8 * 16 + 2 = 130 high and ends where the field begins. The closed box already
  // reports this place, and the window opened below must match it.
  EXPECT_EQ(at, (RECT{field.left, field.top - 130, field.right, field.top}));
  POINT shown{};
  WhileOpen({[&] {
    shown = headless->Window(ListWindow())->position;
    Key(VK_ESCAPE);
  }});
  Key(VK_F4);
  Pump();
  EXPECT_EQ(shown, (POINT{at.left, at.top}));
}

TEST_F(ComboListTest, PaintingAndTimersGoOnWhileTheListIsOpen) {
  SetTimer(main, 7, 100, nullptr);
  int ticks = 0;
  int paintsBeforeLastTick = 0;
  onTimer = [&](WPARAM) {
    EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    // Counted before this tick invalidates the window again: the third tick sees the paints caused
    // by the first two, hence the 2 expected at the end.
    paintsBeforeLastTick = static_cast<int>(std::count(messageLog.begin(), messageLog.end(), "main WM_PAINT"));
    InvalidateRect(main, nullptr, FALSE);
    if (++ticks == 3) Key(VK_ESCAPE);
  };
  // A running timer means the loop always has something to wait for, so reaching this handler is
  // itself the failure; Escape lets the test finish.
  headless->SetIdleHandler([&] {
    ADD_FAILURE() << "the loop waited for ever with a timer running";
    Key(VK_ESCAPE);
  });
  Key(VK_F4);
  Pump();
  KillTimer(main, 7);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(paintsBeforeLastTick, 2);
  EXPECT_THAT(commands, ElementsAre(kDropDown, kCloseUp));
}

TEST_F(ComboListTest, TheListEndsWhenItsComboBoxIsDestroyedOrTheProgramQuits) {
  SetTimer(main, 7, 100, nullptr);
  // No key closes the list here, so it has to end by itself when its combo box goes away in the
  // middle of its loop.
  onTimer = [&](WPARAM) { DestroyWindow(combo); };
  Key(VK_F4);
  Pump();
  EXPECT_FALSE(IsWindow(combo));
  EXPECT_EQ(ListWindow(), 0u);

  combo = MakeCombo(kComboRect, 16);
  SetFocus(combo);
  // Timer 7 is still running, and its old action would destroy the new combo box, so it is
  // replaced before the next Pump.
  onTimer = [&](WPARAM) { PostQuitMessage(3); };
  Key(VK_F4);
  Pump();
  KillTimer(main, 7);
  EXPECT_EQ(ListWindow(), 0u);
  MSG msg;
  // The list must end on the quit message without swallowing it: WM_QUIT is still there to be
  // fetched, with its exit code of 3.
  ASSERT_TRUE(PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE));
  EXPECT_EQ(msg.message, WM_QUIT);
  EXPECT_EQ(msg.wParam, 3);
}

}  // namespace
}  // namespace win::test
