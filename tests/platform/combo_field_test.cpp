// The combo box's closed field: creation and the item height, the items'
// data, what the owner is asked to draw as the selection and the focus
// change, and how the field looks.
#include "combo_fixture.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Checks the closed combo box through what its owner receives and what its pixels show. The tests
// send a message or a key and then compare the fixture's logs: measures for height requests, draws
// for draw requests and commands for notifications. The fixture's box starts with item 5 selected
// and the logs empty. Many checks walk a table in which each row starts from the state the row
// before it left, so the order of the rows matters.
TEST_F(ComboTest, CreationAsksTheParentForTheItemHeightAndKeepsTheRestForTheList) {
  HWND made = MakeControl("combobox", "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED, kComboRect, kId);
  // Asked before CreateWindow returned, with the system font's height.
  EXPECT_THAT(measures, ElementsAre("100 type 3 id 100 height 16"));
  RECT field;
  GetClientRect(made, &field);
  EXPECT_EQ(field, (RECT{0, 0, 96, kItemHeight + 4}));

  // 156 pixels in all: the 20 of the field and room for 8 rows of 16
  // below it, each list with as many rows as it has items up to that.
  RECT screen;
  // The window rectangle covers the field alone, so its bottom edge is where the list begins.
  GetWindowRect(made, &screen);
  struct Case {
    int items;
    int rows;
  };
  // Rows are the item count held between 1 and 8: 156 - 20 leaves 136, less 2 for the list's frame
  // is 134, and 134 / 16 gives 8. Three items make a list 3 * 16 + 2 = 50 high. The counts must
  // rise, because the loop below only adds items to the same box.
  for (Case c : {Case{0, 1}, Case{3, 3}, Case{8, 8}, Case{16, 8}}) {
    while (SendMessage(made, CB_GETCOUNT, 0, 0) < c.items) SendMessage(made, CB_ADDSTRING, 0, 0);
    RECT list;
    LParamPointer pointer(&list);
    SendMessage(made, CB_GETDROPPEDCONTROLRECT, 0, pointer.lParam());
    EXPECT_EQ(list, (RECT{screen.left, screen.bottom, screen.right, screen.bottom + c.rows * kItemHeight + 2}))
        << c.items;
  }
}

TEST_F(ComboTest, ItemsKeepTheirDataAndTheFieldDrawsTheSelectedOne) {
  EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(static_cast<COLORREF>(SendMessage(combo, CB_GETITEMDATA, i, 0)), kColors[i]);
  // 16 is the first index past the end, and 0xFFFF is -1 in 16 bits.
  for (WPARAM bad : {WPARAM(16), WPARAM(0xFFFF), WPARAM(0x7FFF)}) {
    EXPECT_EQ(SendMessage(combo, CB_GETITEMDATA, bad, 0), CB_ERR) << bad;
  }

  struct Case {
    WPARAM index;
    LRESULT result;
    LRESULT selection;
    std::vector<std::string> draws;
    COLORREF shown;  // the middle of the field
  };
  // Selecting 9 twice draws once, since nothing changes the second time. Clearing with 0xFFFF
  // returns CB_ERR although it works, and draws item -1 so that the old swatch goes away. Index 16
  // then finds nothing selected and leaves it so without a draw.
  const Case cases[] = {
      {9, 9, 9, {"field 9 entire -"}, kColors[9]},
      {9, 9, 9, {}, kColors[9]},
      {0xFFFF, CB_ERR, CB_ERR, {"field -1 entire -"}, kWhite},
      {16, CB_ERR, CB_ERR, {}, kWhite},
      {1, 1, 1, {"field 1 entire -"}, kColors[1]},
  };
  for (const Case& c : cases) {
    draws.clear();
    EXPECT_EQ(SendMessage(combo, CB_SETCURSEL, c.index, 0), c.result) << c.index;
    EXPECT_EQ(Selection(), c.selection) << c.index;
    EXPECT_THAT(draws, ElementsAreArray(c.draws)) << c.index;
    EXPECT_EQ(Pixel(combo, 40, 10), c.shown) << c.index;
  }
  EXPECT_EQ(lastDraw.CtlType, ODT_COMBOBOX);
  EXPECT_EQ(lastDraw.CtlID, static_cast<UINT>(kId));
  EXPECT_EQ(lastDraw.hwndItem, combo);
  EXPECT_EQ(lastDraw.itemData, kColors[1]);
  // A frame and a margin of one pixel each take up 2 on the left and top; on the right the item
  // stops at 78, one margin pixel before the button at 79.
  EXPECT_EQ(lastDraw.rcItem, (RECT{2, 2, 78, 18}));
  // CB_SETCURSEL sends no CBN_SELCHANGE; that is kept for changes the user makes.
  EXPECT_THAT(commands, IsEmpty());
}

TEST_F(ComboTest, TheFieldItemIsSelectedAndFocusedExactlyWhileTheComboHasTheFocus) {
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<std::string> draws;
  };
  // Gaining the focus adds the selection first and the focus second, and losing it takes them away
  // in reverse. An empty field goes through the same states with item -1.
  const Step steps[] = {
      {"focus in", [&] { SetFocus(combo); }, {"field 5 select S", "field 5 focus SF"}},
      {"repaint", [&] { InvalidateRect(combo, nullptr, TRUE), UpdateWindow(combo); }, {"field 5 entire SF"}},
      {"focus out", [&] { SetFocus(other); }, {"field 5 focus S", "field 5 select -"}},
      {"repaint", [&] { InvalidateRect(combo, nullptr, TRUE), UpdateWindow(combo); }, {"field 5 entire -"}},
      {"cleared", [&] { SendMessage(combo, CB_SETCURSEL, 0xFFFF, 0); }, {"field -1 entire -"}},
      {"focus in", [&] { SetFocus(combo); }, {"field -1 select S", "field -1 focus SF"}},
      {"focus out", [&] { SetFocus(other); }, {"field -1 focus S", "field -1 select -"}},
  };
  for (const Step& step : steps) {
    draws.clear();
    step.act();
    // There is no Pump before this check, so the requests must arrive inside SetFocus,
    // UpdateWindow or SendMessage itself.
    EXPECT_THAT(draws, ElementsAreArray(step.draws)) << step.what;
  }
}

TEST_F(ComboTest, TheFieldShowsTheOwnersRingsAFrameAndTheButton) {
  struct Case {
    bool focused;
    COLORREF outerRing;
    COLORREF innerRing;
  };
  for (Case c : {Case{true, kShadow, kBlack}, Case{false, kWhite, kWhite}}) {
    SetFocus(c.focused ? combo : other);
    Pump();
    EXPECT_EQ(Pixel(combo, 0, 10), kBlack);  // the frame
    EXPECT_EQ(Pixel(combo, 1, 10), kWhite);  // the margin
    EXPECT_EQ(Pixel(combo, 2, 10), c.outerRing) << c.focused;
    EXPECT_EQ(Pixel(combo, 3, 10), c.innerRing) << c.focused;
    EXPECT_EQ(Pixel(combo, 4, 10), kColors[5]);
    // The item's right edge, 78, is exclusive, so its outer ring ends in column 77.
    EXPECT_EQ(Pixel(combo, 77, 10), c.outerRing) << c.focused;
    EXPECT_EQ(Pixel(combo, 78, 10), kWhite);
    // The button: its frame, a raised face and a black arrow pointing down.
    EXPECT_EQ(Pixel(combo, 79, 10), kBlack);
    EXPECT_EQ(Pixel(combo, 80, 10), kWhite);
    EXPECT_EQ(Pixel(combo, 82, 15), kFace);
    EXPECT_EQ(Pixel(combo, 94, 10), kShadow);
    // Row 8 is black at 84 and at 90, and row 11 at 87 but not at 86: seven pixels across at the
    // top, one at the tip.
    EXPECT_EQ(Pixel(combo, 84, 8), kBlack);
    EXPECT_EQ(Pixel(combo, 90, 8), kBlack);
    EXPECT_EQ(Pixel(combo, 87, 11), kBlack);
    EXPECT_EQ(Pixel(combo, 86, 11), kFace);
  }
}

TEST_F(ComboTest, ArrowKeysOnTheClosedFieldMoveTheSelectionAndNotify) {
  EXPECT_EQ(SendMessage(combo, WM_GETDLGCODE, 0, 0), DLGC_WANTARROWS);
  SetFocus(combo);
  Pump();
  struct Step {
    int key;
    int selection;
  };
  // From item 5, a page moves by 7, one less than the eight visible rows: 5 to 12, and 0 to 7.
  // Moves past either end stop at 0 or 15, and those rows repeat the selection before them to
  // check that nothing is drawn or sent.
  const Step steps[] = {
      {VK_DOWN, 6}, {VK_RIGHT, 7}, {VK_UP, 6}, {VK_LEFT, 5}, {VK_NEXT, 12}, {VK_END, 15},
      {VK_DOWN, 15}, {VK_HOME, 0}, {VK_UP, 0}, {VK_PRIOR, 0}, {VK_NEXT, 7},
  };
  int before = Selection();
  for (const Step& step : steps) {
    draws.clear();
    commands.clear();
    Key(step.key);
    Pump();
    EXPECT_EQ(Selection(), step.selection) << step.key;
    if (step.selection == before) {
      EXPECT_THAT(draws, IsEmpty()) << step.key;
      EXPECT_THAT(commands, IsEmpty()) << step.key;
    } else {
      // The field shows the selected item alone, so the new one is drawn
      // whole in the old one's place.
      EXPECT_THAT(draws, ElementsAre("field " + std::to_string(step.selection) + " entire SF")) << step.key;
      EXPECT_THAT(commands, ElementsAre(kSelChange)) << step.key;
    }
    EXPECT_EQ(Pixel(combo, 40, 10), kColors[step.selection]) << step.key;
    before = step.selection;
  }
}

TEST_F(ComboTest, AKeyFromNoSelectionStartsAtAnEnd) {
  SetFocus(combo);
  // With no selection the index is -1, and Up goes to item 0 instead of wrapping round to 15.
  for (auto [key, selection] : {std::pair{VK_DOWN, 0}, std::pair{VK_UP, 0}, std::pair{VK_END, 15}}) {
    SendMessage(combo, CB_SETCURSEL, 0xFFFF, 0);
    Key(key);
    Pump();
    EXPECT_EQ(Selection(), selection) << key;
  }
}

}  // namespace
}  // namespace win::test
