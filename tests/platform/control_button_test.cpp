// Push buttons: clicks by mouse, space bar and BM_CLICK, the pressed look,
// the default button's frame, the focus rectangle and the disabled look.
#include "control_fixture.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives one plain push button through mouse, key and message input and judges it by two records:
// the WM_COMMAND strings the fixture collects in commands, and the pixels read back from the
// backend window. Tests that compare whole pictures settle the focus first, because the focused
// button draws dots that would otherwise count as a difference. Input made through headless is
// only queued, so a Pump has to run before its effect is checked, while SendMessage acts before it
// returns.
class ButtonTest : public ControlTest {
 protected:
  void SetUp() override {
    // The base comes first: it creates main, which MakeControl needs as the parent.
    ControlTest::SetUp();
    // 66 by 22 pixels, so x 0 to 65 and y 0 to 21 are inside. The last argument is the id that
    // opens this button's entries in commands.
    button = MakeControl("button", "OK", BS_PUSHBUTTON, RECT{20, 30, 86, 52}, 1);
    Pump();
  }
  HWND button;
};

TEST_F(ButtonTest, AClickInsideNotifiesTheParentAndTakesTheFocus) {
  Click(button, 10, 10);
  EXPECT_THAT(commands, ElementsAre("1 0"));  // BN_CLICKED, sent by the button itself
  EXPECT_EQ(GetFocus(), button);

  // The first click's entry has to go, or the emptiness check below would fail on it.
  commands.clear();
  headless->PressMouse(window, InMain(At(button, 10, 10)));
  // x 100 is well past the right edge at 66. The release out there must give no click, yet the
  // button still has to leave its pushed state.
  headless->MoveMouse(window, InMain(At(button, 100, 10)));
  headless->ReleaseMouse(window, InMain(At(button, 100, 10)));
  Pump();
  EXPECT_THAT(commands, IsEmpty()) << "released outside";
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED, 0);
}

TEST_F(ButtonTest, ItLooksPushedWhileTheMouseIsHeldOverIt) {
  // Pressing the mouse would give the button the focus and so its dots. Focusing it beforehand
  // puts them into the picture taken as up, which is compared again later.
  SetFocus(button);
  std::vector<COLORREF> up = Pixels(button);
  EXPECT_EQ(Pixel(button, 2, 2), kWhite) << "raised: highlight at the top left";
  headless->PressMouse(window, InMain(At(button, 10, 10)));
  Pump();
  EXPECT_EQ(Pixel(button, 1, 1), kShadow) << "pushed in: shadow at the top left";
  EXPECT_EQ(Pixel(button, 2, 2), kFace);
  // y 40 is below the 22-pixel button. The mouse button is still down, so only the look changes.
  headless->MoveMouse(window, InMain(At(button, 10, 40)));
  Pump();
  EXPECT_EQ(Pixels(button), up) << "the pointer left it while held";
  // Coming back without a new press pushes the button in again, because the hold that began inside
  // it has not ended.
  headless->MoveMouse(window, InMain(At(button, 10, 10)));
  Pump();
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
}

TEST_F(ButtonTest, BmSetStateDrawsItPushedAndBackAtOnce) {
  // With the focus elsewhere, the pictures differ by the pushed look alone.
  SetFocus(main);
  std::vector<COLORREF> up = Pixels(button);
  SendMessage(button, BM_SETSTATE, 1, 0);
  // No Pump runs after BM_SETSTATE, so this passes only if the button redraws while it handles the
  // message.
  EXPECT_NE(Pixels(button), up);
  EXPECT_EQ(Pixel(button, 1, 1), kShadow);
  SendMessage(button, BM_SETSTATE, 0, 0);
  EXPECT_EQ(Pixels(button), up);
  // BM_SETSTATE changes the look and is not a click, so the parent hears nothing.
  EXPECT_THAT(commands, IsEmpty());
}

TEST_F(ButtonTest, TheSpaceBarAndBmClickClickIt) {
  SetFocus(button);
  headless->PressKey(window, VK_SPACE, " ");
  Pump();
  EXPECT_THAT(commands, IsEmpty()) << "a press alone does not click";
  EXPECT_EQ(SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED, BST_PUSHED);
  headless->ReleaseKey(window, VK_SPACE);
  Pump();
  SendMessage(button, BM_CLICK, 0, 0);
  // One entry comes from releasing the space bar and one from BM_CLICK. The press had already been
  // shown to add none.
  EXPECT_THAT(commands, ElementsAre("1 0", "1 0"));
}

TEST_F(ButtonTest, ADisabledButtonIgnoresInputAndShowsItsCaptionGrey) {
  std::vector<COLORREF> enabled = Pixels(button);
  // From here a mouse click, the space bar and BM_CLICK are tried in turn, and the one check on
  // commands covers all three.
  EnableWindow(button, FALSE);
  Click(button, 10, 10);
  SetFocus(button);
  headless->TypeKey(window, VK_SPACE, " ");
  Pump();
  SendMessage(button, BM_CLICK, 0, 0);
  EXPECT_THAT(commands, IsEmpty());
  std::vector<COLORREF> disabled = Pixels(button);
  // The counts are compared with the enabled picture and not with zero, since black may remain
  // outside the caption.
  EXPECT_LT(Count(disabled, kBlack), Count(enabled, kBlack)) << "the caption is no longer black";
  // kShadow is also the colour of the bevel's dark edge, so only a rise in its count shows that
  // the caption took it on.
  EXPECT_GT(Count(disabled, kShadow), Count(enabled, kShadow)) << "but grey";
}

TEST_F(ButtonTest, TheDefaultButtonHasTwoBlackRingsWithCutCorners) {
  HWND ok = MakeControl("button", "OK", BS_DEFPUSHBUTTON, RECT{100, 30, 166, 52}, 2);
  Pump();
  struct Probe {
    HWND button;
    POINT at;
    COLORREF expected;
  };
  // Both buttons are 66 by 22, which puts the last pixel at 65,21. On ok the outer ring leaves out
  // its corner 0,0 but covers 1,0 and 0,1, the inner ring keeps its corners at 1,1 and 64,20, and
  // the bevel begins at 2,2 and ends at 63,19. The plain button has no second ring, so its
  // highlight already starts at 1,1.
  const Probe probes[] = {
      {ok, {0, 0}, kBackground},  {ok, {1, 0}, kBlack},          {ok, {0, 1}, kBlack},
      {ok, {1, 1}, kBlack},       {ok, {10, 1}, kBlack},         {ok, {2, 2}, kWhite},
      {ok, {64, 20}, kBlack},     {ok, {63, 19}, kShadow},
      {button, {1, 1}, kWhite},   {button, {10, 1}, kWhite},     {button, {65, 21}, kBackground},
  };
  for (const Probe& p : probes) EXPECT_EQ(Pixel(p.button, p.at.x, p.at.y), p.expected) << p.at.x << "," << p.at.y;
  EXPECT_EQ(SendMessage(ok, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);

  // The dialog manager moves the default look to another button.
  SendMessage(ok, BM_SETSTYLE, BS_PUSHBUTTON, MAKELONG(TRUE, 0));
  // The TRUE in the low word of lParam asks for a redraw, which lets the pixels be read without a
  // Pump.
  SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, MAKELONG(TRUE, 0));
  // Pixel 1,1 tells the two looks apart: inner ring when default, highlight when not. The two
  // buttons must have swapped colours there.
  EXPECT_EQ(Pixel(ok, 1, 1), kWhite);
  EXPECT_EQ(Pixel(button, 1, 1), kBlack);
  EXPECT_EQ(SendMessage(ok, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
}

TEST_F(ButtonTest, TheFocusedButtonFramesItsCaptionWithDots) {
  SetFocus(main);
  std::vector<COLORREF> plain = Pixels(button);
  SetFocus(button);
  std::vector<COLORREF> focused = Pixels(button);
  RECT r;
  GetClientRect(button, &r);
  // Pixels stores row after row, so x,y is at y * width + x. At width 66, pixel 3,2 has index 135.
  auto changed = [&](int x, int y) { return plain[y * r.right + x] != focused[y * r.right + x]; };
  int dots = 0;
  for (int y = 0; y < r.bottom; ++y) {
    for (int x = 0; x < r.right; ++x) {
      if (!changed(x, y)) continue;
      ++dots;
      // XOR with 0xFFFFFF inverts the colour: the face 192,192,192 becomes 63,63,63, and a black
      // caption pixel would become white.
      EXPECT_EQ(focused[y * r.right + x], plain[y * r.right + x] ^ 0xFFFFFF) << "inverted at " << x << "," << y;
      // Looking only right and down is enough, as a pair of touching dots is met at its left or
      // upper one.
      EXPECT_FALSE(x + 1 < r.right && changed(x + 1, y)) << "dotted at " << x << "," << y;
      EXPECT_FALSE(y + 1 < r.bottom && changed(x, y + 1)) << "dotted at " << x << "," << y;
      EXPECT_TRUE(x >= 3 && y >= 3 && x < r.right - 3 && y < r.bottom - 3) << "inside the face at " << x << "," << y;
    }
  }
  // The checks in the loop run only for changed pixels, so without this count a button that drew
  // no focus rectangle would pass.
  EXPECT_GT(dots, 20);
  SetFocus(main);
  // Losing the focus has to restore the picture exactly, with no dot left behind.
  EXPECT_EQ(Pixels(button), plain);
}

TEST_F(ButtonTest, AButtonLowerThanItsCaptionStillShowsTheWholeCaption) {
  // The board's action button on a small screen: 18 pixels high, with the
  // 16-pixel system font, inside two rings and a bevel.
  constexpr int kWidth = 144;
  HWND low = MakeControl("button", "", BS_DEFPUSHBUTTON, RECT{10, 60, 10 + kWidth, 78}, 3);
  // The reference: just as wide but 36 pixels high, so the caption has ample room and any row
  // missing from the low button shows up as a difference.
  HWND tall = MakeControl("button", "", BS_DEFPUSHBUTTON, RECT{10, 90, 10 + kWidth, 126}, 4);
  // The caption's black pixels inside the rings, as rows of '#' from the
  // first row with one to the last.
  auto caption = [&](HWND button) {
    RECT r;
    GetClientRect(button, &r);
    std::vector<std::string> rows;
    // Starting at 2 and stopping 2 short skips the black rings, which would otherwise count as
    // caption. The low button keeps 14 rows, the tall one 32.
    for (int y = 2; y < r.bottom - 2; ++y) {
      std::string row;
      for (int x = 2; x < r.right - 2; ++x) row += Pixel(button, x, y) == kBlack ? '#' : '.';
      // Blank rows above the text are skipped, but once a row has ink later blank ones are kept,
      // so a gap inside a letter survives. With the trimming below, the vertical position drops
      // out of the comparison while the horizontal one still counts.
      if (!rows.empty() || row.find('#') != std::string::npos) rows.push_back(row);
    }
    while (!rows.empty() && rows.back().find('#') == std::string::npos) rows.pop_back();
    return rows;
  };
  for (const char* text : {"Roll", "Score", "New Game"}) {
    SetWindowText(low, text);
    SetWindowText(tall, text);
    Pump();
    EXPECT_EQ(caption(low), caption(tall)) << text;
  }
}

TEST_F(ButtonTest, ItKeepsTheFontItWasGiven) {
  // A negative height asks for the character height without internal leading, here 20 pixels,
  // clearly larger than the 16-pixel system font.
  HFONT font = CreateFont(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
  EXPECT_EQ(SendMessage(button, WM_GETFONT, 0, 0), 0) << "the system font";
  std::vector<COLORREF> system = Pixels(button);
  SendMessage(button, WM_SETFONT, FontWord(font), MAKELONG(TRUE, 0));
  Pump();
  // The result is narrowed to the 32 bits of a handle's value before the comparison.
  EXPECT_EQ(static_cast<std::uint32_t>(SendMessage(button, WM_GETFONT, 0, 0)), font.value);
  EXPECT_NE(Pixels(button), system);
  // WM_SETFONT does not hand the font over, so the test that created it deletes it.
  DeleteObject(font);
}

}  // namespace
}  // namespace win::test
