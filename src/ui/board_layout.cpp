/*
 * Turns the display's resolution and menu height into pixel rectangles, each step building on the
 * one before: sizes, dice, card under the dice, button, then rows. Results go into gameState and
 * boardLayout, and the small functions at the end derive further measures from them, so they mean
 * something only after ComputeBoardLayout has run.
 */
#include "ui/board_layout.h"

#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"

using namespace win;

BoardLayout boardLayout;

namespace {

// A screen lower than this gets the compact rows.
constexpr int SmallScreenHeight = 350;

// Coordinates are narrowed to 16 bits, so each must stay within -32768 to 32767.
BoardRect MakeRect(int left, int top, int right, int bottom) {
  return BoardRect{static_cast<std::int16_t>(left), static_cast<std::int16_t>(top),
                   static_cast<std::int16_t>(right), static_cast<std::int16_t>(bottom)};
}

BoardRect MovedDown(const BoardRect& r, int dy) { return MakeRect(r.left, r.top + dy, r.right, r.bottom + dy); }

// The sizes everything else is made of; all divisions truncate.
struct Measures {
  int dieWidth;
  int dieHeight;
  int sideMargin;
  int gapX;
  int gapY;
  int rowHeight;
  int stripHeight;
};

// With 96 dpi and a menu height of 20, a die is 72 square, the margin 24, the gaps 6, a row 25 and
// the strip 40; on a small screen the row shrinks to 16 and the strip to 20.
Measures MeasuresFor(const DisplayMetrics& d, bool smallScreen) {
  return Measures{
      .dieWidth = (3 * d.dpiX) / 4,
      .dieHeight = (3 * d.dpiY) / 4,
      .sideMargin = d.dpiX / 4,
      .gapX = d.dpiX / 16,
      .gapY = d.dpiY / 16,
      .rowHeight = smallScreen ? (4 * d.menuHeight) / 5 : (5 * d.menuHeight) / 4,
      .stripHeight = smallScreen ? d.menuHeight : 2 * d.menuHeight,
  };
}

void LayOutDice(const Measures& m) {
  for (int i = 0; i < DiceCount; ++i) {
    Die& die = gameState.dice[i];
    const int left = m.sideMargin + i * (m.dieWidth + m.gapX);
    die.rect = MakeRect(left, m.gapY, left + m.dieWidth, m.gapY + m.dieHeight);
    // Running the layout again during a game would wipe the rolled faces and the player's marks;
    // keep 1 means unmarked.
    die.face = 0;
    die.keep = 1;
  }
}

// Two columns of eight rows, the right one a pixel right of the left one.
void LayOutRows(const Measures& m, const BoardRect& card) {
  // For a card from 24 to 408 with gaps of 6, each column is 186 wide: 30 to 216 and 217 to 403.
  const int columnWidth = (card.right - 2 * m.gapX - card.left) / 2;
  const int left = gameState.dice[0].rect.left + m.gapX;
  const int top = card.top + m.stripHeight + 2 * m.gapY - 1;
  constexpr int RowsPerColumn = RowCount / 2;
  ScoreRow* rows = gameState.rows;
  rows[0].rect = MakeRect(left, top, left + columnWidth, top + m.rowHeight);
  rows[RowsPerColumn].rect =
      MakeRect(rows[0].rect.right + 1, top, rows[0].rect.right + 1 + columnWidth, top + m.rowHeight);
  for (int first : {0, RowsPerColumn}) {
    // Each row starts at the exclusive bottom edge of the one above, so neighbours neither overlap
    // nor leave a gap.
    for (int i = first + 1; i < first + RowsPerColumn; ++i) rows[i].rect = MovedDown(rows[i - 1].rect, m.rowHeight);
  }
}

}  // namespace

DisplayMetrics ReadDisplayMetrics() {
  // An information context answers the resolution queries without a window, so this can run before
  // one exists.
  const HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  DisplayMetrics d{
      .dpiX = GetDeviceCaps(ic, LOGPIXELSX),
      .dpiY = GetDeviceCaps(ic, LOGPIXELSY),
      .menuHeight = GetSystemMetrics(SM_CYMENU),
      .captionHeight = GetSystemMetrics(SM_CYCAPTION),
      .screenHeight = GetSystemMetrics(SM_CYSCREEN),
  };
  DeleteDC(ic);
  return d;
}

WindowSize ComputeBoardLayout(const DisplayMetrics& display) {
  boardLayout.smallScreen = display.screenHeight < SmallScreenHeight;
  const Measures m = MeasuresFor(display, boardLayout.smallScreen);
  LayOutDice(m);

  const BoardRect& first = gameState.dice[0].rect;
  const BoardRect& last = gameState.dice[DiceCount - 1].rect;
  const int cardTop = first.bottom + m.gapY;
  // The factor 8 is the number of rows per column in LayOutRows and must change with it.
  const BoardRect card =
      MakeRect(first.left, cardTop, last.right, cardTop + m.stripHeight + 8 * m.rowHeight + 3 * m.gapY);
  boardLayout.cardRect = card;

  // Centred over the dice's span and two dice wide: 24 + 384 / 2 - 72 = 144, so it ends at 288.
  const int buttonLeft = first.left + (last.right - first.left) / 2 - m.dieWidth;
  const int buttonTop = card.top + m.gapY;
  boardLayout.buttonRect = MakeRect(buttonLeft, buttonTop, buttonLeft + 2 * m.dieWidth, buttonTop + m.stripHeight);

  LayOutRows(m, card);
  return WindowSize{m.sideMargin + card.right, display.captionHeight + 3 * display.menuHeight + card.bottom};
}

WindowSize ComputeBoardLayout() { return ComputeBoardLayout(ReadDisplayMetrics()); }

int RowHeight() { return gameState.rows[0].rect.bottom - gameState.rows[0].rect.top; }

int RowWidth() { return gameState.rows[0].rect.right - gameState.rows[0].rect.left; }

int ScoreColumnWidth() { return RowWidth() / 5; }

BoardRect BannerRect() {
  const BoardRect& card = boardLayout.cardRect;
  return MakeRect(card.left + 1, card.top + 1, boardLayout.buttonRect.left - 1, gameState.rows[0].rect.top - 1);
}

BoardRect MessageRect() {
  const BoardRect& card = boardLayout.cardRect;
  return MakeRect(boardLayout.buttonRect.right + 1, card.top + 1, card.right - 1, gameState.rows[0].rect.top - 1);
}

RECT ToRect(const BoardRect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

// PtInRect leaves out the right and bottom edges, so the pixel column between the two row columns
// belongs to neither.
bool Contains(const BoardRect& r, POINT point) {
  const RECT rect = ToRect(r);
  return PtInRect(&rect, point) != FALSE;
}
