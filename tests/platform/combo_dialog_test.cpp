// Combo boxes in a modal dialog: the item height is asked for before
// WM_INITDIALOG, and the keys that end the dropped list never reach the
// dialog manager as OK or Cancel.
#include "dialog_fixture.h"
#include "platform/api/win_combo.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;

// Runs a modal dialog with two owner-drawn combo boxes from a script of steps and checks what its
// owner saw. SetUp installs two hooks: handler answers the owner-draw messages, and init fills
// both boxes and sets the focus. Both write to order, which shows their sequence, while commands
// collects the notifications that the second test compares as a whole.
constexpr DWORD kCombo = WS_VISIBLE | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP;

const DialogTemplate kColors{WS_POPUP | DS_MODALFRAME | WS_CAPTION | WS_SYSMENU, 10, 30, 174, 112, "Colors", "Helv", 8,
                             {
                                 {"static", "&Background:", -1, WS_VISIBLE, 54, 4, 70, 8},
                                 {"combobox", "", 100, kCombo, 54, 14, 64, 96},
                                 {"static", "D&ice:", -1, WS_VISIBLE, 6, 32, 72, 8},
                                 {"combobox", "", 101, kCombo, 6, 42, 64, 96},
                                 {"button", "OK", IDOK, WS_VISIBLE | BS_DEFPUSHBUTTON | WS_TABSTOP, 38, 92, 44, 14},
                                 {"button", "Cancel", IDCANCEL, WS_VISIBLE | WS_TABSTOP, 90, 92, 44, 14},
                             }};

class ComboDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    RegisterDialogTemplate("COLORS", kColors);
    handler = [this](HWND, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<BOOL> {
      if (message == WM_MEASUREITEM) {
        order.push_back("measure " + std::to_string(wParam));
        LParamTo<MEASUREITEMSTRUCT>(lParam)->itemHeight = 16;
        return TRUE;
      }
      // TRUE claims the item as drawn although nothing is painted; these tests look at state and
      // messages, not at pixels.
      if (message == WM_DRAWITEM) return TRUE;
      return std::nullopt;
    };
    init = [this](HWND hwnd) {
      order.push_back("init");
      for (int id : {100, 101}) {
        // The boxes lack CBS_HASSTRINGS, so the last argument is stored as the item's data and is
        // not read as a string pointer.
        for (int i = 0; i < 16; ++i) SendDlgItemMessage(hwnd, id, CB_ADDSTRING, 0, i);
        SendDlgItemMessage(hwnd, id, CB_SETCURSEL, 3, 0);
      }
      SetFocus(GetDlgItem(hwnd, 100));
      // FALSE tells the dialog manager to leave the focus where SetFocus has just put it.
      return FALSE;
    };
  }
  LRESULT Selection() const { return SendMessage(Item(100), CB_GETCURSEL, 0, 0); }
  bool Dropped() const { return SendMessage(Item(100), CB_GETDROPPEDSTATE, 0, 0) != 0; }

  std::vector<std::string> order;
};

TEST_F(ComboDialogTest, TheItemHeightIsAskedForBeforeWmInitDialog) {
  RECT field{};
  int result = Run("COLORS", {{[&] { GetClientRect(Item(100), &field); }}});
  EXPECT_EQ(result, kScriptDone);
  EXPECT_THAT(order, ElementsAre("measure 100", "measure 101", "init"));
  // The measured 16 plus 2 pixels above and below gives 20. The template's height of 96 units does
  // not show here, as it includes the dropped list.
  EXPECT_EQ(field.bottom, 20);
}

TEST_F(ComboDialogTest, EnterAndEscapeEndTheListAndOnlyThenTheDialog) {
  int result = Run("COLORS", {
                                 {[&] { Key(VK_F4); }},
                                 {[&] {
                                    EXPECT_TRUE(Dropped());
                                    Key(VK_DOWN);
                                    // Down has made item 4 hot, so a selection of 3 afterwards
                                    // proves that Escape dropped the move.
                                    Key(VK_ESCAPE);
                                  },
                                  [&] {
                                    EXPECT_FALSE(Dropped());
                                    EXPECT_EQ(Selection(), 3);
                                  }},
                                 {[&] { KeyWith(VK_MENU, VK_DOWN); }},
                                 {[&] {
                                    EXPECT_TRUE(Dropped());
                                    Key(VK_DOWN);
                                    Key(VK_RETURN);
                                  },
                                  [&] {
                                    EXPECT_FALSE(Dropped());
                                    EXPECT_EQ(Selection(), 4);
                                    EXPECT_EQ(FocusId(), 100);
                                  }},
                                 {[&] { Key(VK_ESCAPE); }},
                             });
  EXPECT_EQ(result, IDCANCEL);
  // Code 7 is CBN_DROPDOWN, 8 CBN_CLOSEUP and 1 CBN_SELCHANGE. The first list closes without a
  // change, the second reports its change before it closes, and "2 0" is IDCANCEL from the last
  // Escape. An Enter taken as OK would have added "1 0".
  EXPECT_THAT(commands, ElementsAre("100 7", "100 8", "100 7", "100 1", "100 8", "2 0"));
}

}  // namespace
}  // namespace win::test
