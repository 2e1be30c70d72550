/*
 * Writes the card's top strip in the big font: the fixed banner, then either the caller's text or
 * the current roll number on a freshly filled background.
 */
#include "ui/message_area.h"

#include "engine/game_state.h"
#include "platform/api/win_gdi.h"
#include "ui/board_layout.h"
#include "ui/color_scheme.h"

using namespace win;

namespace {

constexpr UINT Centered = DT_CENTER | DT_VCENTER | DT_SINGLELINE;

}  // namespace

void DrawMessageArea(HDC dc, const char* text) {
  SelectGuard font(dc, drawingSet.bigFont);
  UseCardTextColors(dc);
  // Glyphs only, over the card: drawing it again changes no pixel.
  const RECT banner = ToRect(BannerRect());
  DrawText(dc, BannerText, -1, &banner, Centered);

  const RECT message = ToRect(MessageRect());
  FillRect(dc, &message, drawingSet.cardBrush);
  const std::string rollText = RollMessage();
  DrawText(dc, text ? text : rollText.c_str(), -1, &message, Centered);
}

std::string RollMessage() {
  std::string text = "Roll #X";
  // The digit overwrites the X, so the count must stay below 10; 0 and 1 both give "Roll #1", 3
  // gives "Roll #3".
  text.back() = static_cast<char>('0' + (gameState.rollCount == 0 ? 1 : gameState.rollCount));
  return text;
}
