/*
 * Sizes the card's two fonts from the laid-out rows and stores the metrics of the font the DC
 * arrives with for the status line. RowHeight and RowWidth read the first row's rectangle, so the
 * board must be laid out before either overload runs.
 */
#include "ui/board_fonts.h"

#include <cstring>

#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "ui/board_layout.h"
#include "ui/color_scheme.h"

using namespace win;

namespace {

// The widest label of the card decides whether the bold font fits.
constexpr RowIndex WidestLabelRow = RowThreeOfAKind;

HFONT CreateCardFont(int height, int weight) {
  LOGFONT logFont;
  logFont.lfHeight = height;
  logFont.lfWeight = weight;
  logFont.lfQuality = PROOF_QUALITY;
  std::strcpy(logFont.lfFaceName, "Helv");
  return CreateFontIndirect(&logFont);
}

}  // namespace

void CreateBoardFonts(HWND mainWindow) {
  const HDC dc = GetDC(mainWindow);
  CreateBoardFonts(dc);
  ReleaseDC(mainWindow, dc);
}

void CreateBoardFonts(HDC dc) {
  TEXTMETRIC metrics;
  GetTextMetrics(dc, &metrics);
  boardLayout.statusCharWidth = static_cast<std::int16_t>(metrics.tmAveCharWidth);
  boardLayout.statusLineHeight = static_cast<std::uint16_t>(metrics.tmHeight + metrics.tmExternalLeading);

  const int bigHeight = (3 * RowHeight()) / 4;
  drawingSet.bigFont = CreateCardFont(bigHeight, FW_BOLD);
  const HFONT previous = SelectObject(dc, drawingSet.bigFont);
  const unsigned labelWidth = LOWORD(GetTextExtent(dc, gameState.rows[WidestLabelRow].label));
  // The bold font has to leave the DC before it may be deleted below.
  SelectObject(dc, previous);
  const unsigned fitWidth = (4u * static_cast<unsigned>(RowWidth())) / 5u;
  // A row 186 wide allows 148 pixels: a label of 149 drops the bold font, and bigFont then holds
  // the DC's earlier font, not one created here.
  if (fitWidth < labelWidth) {
    DeleteObject(drawingSet.bigFont);
    drawingSet.bigFont = previous;
  }
  drawingSet.smallFont = CreateCardFont(bigHeight / 2, FW_NORMAL);
}
