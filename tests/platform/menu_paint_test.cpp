// What the menu looks like: the bar above the client area with its
// underlined mnemonics and selected title, and a popup's check marks, key
// names, separators and greyed items.
#include "menu_fixture.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kHighlight = RGB(0, 0, 128);
constexpr COLORREF kGrey = RGB(128, 128, 128);

class MenuPaintTest : public MenuTest {
 protected:
  // Moves the title's screen rectangle into the coordinates PixelAt uses. Their origin is the top
  // of the menu bar, not of the client area, which starts 18 rows further down.
  RECT TitleInContent(int title) {
    RECT r = detail::TitleOnScreen(main, title);
    POINT content = headless->Window(mainWindow)->position;
    OffsetRect(&r, -content.x, -content.y);
    return r;
  }
  // The columns of a colour in the window's rows [top, bottom), between
  // `left` and `right` (-1: the right edge).
  std::vector<int> Columns(BackendWindow w, COLORREF color, int top, int bottom, int left = 0, int right = -1) {
    std::vector<int> columns;
    // The presented image is as wide as the window, its border included, so the default range
    // takes in the border columns too.
    if (right < 0) right = headless->Window(w)->presented.width;
    for (int x = left; x < right; ++x) {
      for (int y = top; y < bottom; ++y) {
        if (headless->PixelAt(w, x, y) == color) {
          columns.push_back(x);
          // One match is enough for a column, so a column is listed once and the result ascends:
          // back() is the rightmost ink.
          break;
        }
      }
    }
    return columns;
  }
  // The rows of a popup's item, in the popup window's coordinates.
  static std::pair<int, int> ItemRows(int item, const std::vector<int>& separators) {
    // ItemPoint lies half a menu row below the item's top, for a separator as well; just the
    // bottom depends on the kind of item.
    int top = ItemPoint(item, separators).y - GetSystemMetrics(SM_CYMENU) / 2;
    return {top, top + (IsIn(item, separators) ? kSeparatorHeight : GetSystemMetrics(SM_CYMENU))};
  }
};

TEST_F(MenuPaintTest, TheBarLiesBetweenCaptionAndClientArea) {
  RECT client;
  GetClientRect(main, &client);
  EXPECT_EQ(client, (RECT{0, 0, 430, 349}));
  RECT outer;
  GetWindowRect(main, &outer);
  // 432 is the client width of 430 plus one border column on either side. Of the 388 rows, 349 are
  // client area and 18 menu bar, which leaves 21 for caption and frame.
  EXPECT_EQ(outer.right - outer.left, 432);
  EXPECT_EQ(outer.bottom - outer.top, 388);
  POINT origin{};
  ClientToScreen(main, &origin);
  POINT content = headless->Window(mainWindow)->position;
  EXPECT_EQ(origin, (POINT{content.x, content.y + 18}));
  // The backend window holds the bar and the client area together, 367 rows in all.
  EXPECT_EQ(headless->Window(mainWindow)->desc.height, 18 + 349);

  // White with a black line at its foot, above the client area.
  EXPECT_EQ(headless->PixelAt(mainWindow, 400, 0), kWhite);
  EXPECT_EQ(headless->PixelAt(mainWindow, 400, 16), kWhite);
  EXPECT_EQ(headless->PixelAt(mainWindow, 400, 17), kBlack);
  EXPECT_EQ(headless->PixelAt(mainWindow, 400, 18), kBackground);
  EXPECT_EQ(TitleInContent(0).top, 0);
  // A title ends at row 17, exclusive, so the black line in that row belongs to the bar and not to
  // a title.
  EXPECT_EQ(TitleInContent(0).bottom, 17);
}

TEST_F(MenuPaintTest, TheMnemonicIsUnderlinedBelowItsLetterOnly) {
  RECT title = TitleInContent(0);  // "&Game"
  int lowest = -1;
  for (int y = title.top; y < title.bottom; ++y) {
    for (int x = title.left; x < title.right; ++x) {
      // Rows are scanned downwards, so the last assignment leaves the lowest black row. No letter
      // of "Game" reaches below the baseline, so that row is the underline.
      if (headless->PixelAt(mainWindow, x, y) == kBlack) lowest = y;
    }
  }
  ASSERT_GE(lowest, 0);
  // An information context is enough to measure text with. The "&" is left out of the measured
  // string because it marks the mnemonic and is not drawn.
  HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  // The text is centred in its title, so half of the width left over lies before the first letter.
  int textLeft = (title.left + title.right - LOWORD(GetTextExtent(ic, "Game"))) / 2;
  int letterRight = textLeft + LOWORD(GetTextExtent(ic, "G"));
  DeleteDC(ic);
  // The search stays within this title, since its neighbours have underlines of their own.
  std::vector<int> underline = Columns(mainWindow, kBlack, lowest, lowest + 1, title.left, title.right);
  std::vector<int> expected;
  for (int x = textLeft; x < letterRight; ++x) expected.push_back(x);
  EXPECT_EQ(underline, expected);
}

TEST_F(MenuPaintTest, TheSelectedTitleShowsInTheHighlightColours) {
  RECT title = TitleInContent(1);
  std::vector<COLORREF> selected;
  // Alt alone selects the first title without opening a popup; Right then moves on to title 1, and
  // the second step looks at the result.
  Key(VK_MENU);
  Script({
      [&] { Key(VK_RIGHT); },
      [&] {
        // The first two pixels lie inside the title, near its top and in its last row. The third
        // is at title.right, which is exclusive, so it must still be white.
        selected = {headless->PixelAt(mainWindow, title.left + 1, title.top + 1),
                    headless->PixelAt(mainWindow, title.left, title.bottom - 1),
                    headless->PixelAt(mainWindow, title.right, title.top + 1)};
        // The title's text is drawn in the highlight's text colour.
        EXPECT_GT(Columns(mainWindow, kWhite, title.top, title.bottom, title.left, title.right).size(), 20u);
        // No popup is open here, so a single Escape leaves the menu.
        Key(VK_ESCAPE);
      },
  });
  Pump();
  EXPECT_THAT(selected, ElementsAre(kHighlight, kHighlight, kWhite));
  EXPECT_EQ(headless->PixelAt(mainWindow, title.left + 1, title.top + 1), kWhite);
}

TEST_F(MenuPaintTest, CheckMenuItemReturnsThePreviousStateAndShowsACheckMark) {
  std::vector<int> previous;
  onMessage = [&](HWND hwnd, UINT message, WPARAM, LPARAM) -> std::optional<LRESULT> {
    if (hwnd != main || message != WM_INITMENUPOPUP) return std::nullopt;
    // This runs on each opening, before the popup is drawn. The first round finds both items
    // unchecked; the second finds 214 still checked from the first, so previous ends as unchecked,
    // unchecked, checked, unchecked.
    previous.push_back(CheckMenuItem(GetMenu(main), 214, MF_BYCOMMAND | MF_CHECKED));
    previous.push_back(CheckMenuItem(GetMenu(main), 213, MF_BYCOMMAND | MF_UNCHECKED));
    return 0;
  };
  const std::vector<int> separators{kOptionsSeparator};
  std::vector<std::size_t> inkInMargin;
  auto margin = [&](int item) {
    auto [top, bottom] = ItemRows(item, separators);
    // Starting at column 1 leaves out the black border, which would otherwise count as ink;
    // columns 1 to 16 are the margin for check marks.
    return Columns(PopupWindow(), kBlack, top, bottom, 1, 17).size();
  };
  for (int round = 0; round < 2; ++round) {
    AltLetter('O');
    Script({[&] {
      inkInMargin.push_back(margin(kDefaultPlayers));
      inkInMargin.push_back(margin(kSubtotalHelp));
      Key(VK_ESCAPE);
      Key(VK_ESCAPE);
    }});
    Pump();
  }
  EXPECT_THAT(previous, ElementsAre(MF_UNCHECKED, MF_UNCHECKED, MF_CHECKED, MF_UNCHECKED));
  ASSERT_EQ(inkInMargin.size(), 4u);
  EXPECT_GE(inkInMargin[0], 5u) << "a check mark beside the checked item";
  EXPECT_EQ(inkInMargin[1], 0u);
}

TEST_F(MenuPaintTest, KeyNamesEndAtTheRightMarginAndSeparatorsAndGreyedItemsShow) {
  const std::vector<int> separators{kGameSeparator};
  AltLetter('G');
  Script({[&] {
    BackendWindow popup = PopupWindow();
    int width = headless->Window(popup)->presented.width;
    // The selected first item: highlight colour, its text and key name white.
    auto [newTop, newBottom] = ItemRows(kNewGame, separators);
    EXPECT_EQ(headless->PixelAt(popup, 2, newTop + 1), kHighlight);
    // The popup's border is black and this row's ground is the highlight, so white is text alone.
    // The last white column is the end of the key name.
    std::vector<int> keyName = Columns(popup, kWhite, newTop, newBottom);
    auto [highTop, highBottom] = ItemRows(kHighScores, separators);
    std::vector<int> label = Columns(popup, kBlack, highTop, highBottom, 1, width - 1);
    ASSERT_FALSE(keyName.empty());
    ASSERT_FALSE(label.empty());
    // Ink stops short of the 16-pixel right margin inside the border.
    int margin = width - 1 - 16;
    // With a popup 150 columns wide, margin is 133 and the last ink has to fall in columns 129 to
    // 132. The slack allows for blank columns at the edge of the last glyph.
    EXPECT_LE(keyName.back(), margin - 1);
    EXPECT_GE(keyName.back(), margin - 4);
    EXPECT_LT(label.back(), keyName.back() - 14);

    auto [lineTop, lineBottom] = ItemRows(kGameSeparator, separators);
    // The separator's line is its fourth row and runs from border to border, so all columns are
    // black there.
    EXPECT_EQ(Columns(popup, kBlack, lineTop + 3, lineTop + 4).size(), static_cast<std::size_t>(width));
    // In the two rows above the line, the left and right border give the two black columns.
    EXPECT_TRUE(Columns(popup, kBlack, lineTop + 1, lineTop + 3).size() == 2u) << "only the border";

    auto [greyTop, greyBottom] = ItemRows(kGreyed, separators);
    EXPECT_FALSE(Columns(popup, kGrey, greyTop, greyBottom).empty());
    EXPECT_EQ(Columns(popup, kBlack, greyTop, greyBottom).size(), 2u) << "only the border";
    Key(VK_ESCAPE);
    Key(VK_ESCAPE);
  }});
  Pump();
}

}  // namespace
}  // namespace win::test
