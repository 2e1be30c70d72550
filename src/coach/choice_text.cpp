/*
 * Puts dice and choices into words, turning the stored faces 0..5 into the pips 1..6.
 */
#include "coach/choice_text.h"

#include <algorithm>

#include "engine/scoring.h"

std::string FacesText(const Faces& faces) {
  std::string text;
  for (std::int16_t face : faces) text += std::string(text.empty() ? "" : " ") + static_cast<char>('1' + face);
  return text;
}

std::string ChoiceText(const Choice& choice, const Faces& faces, int extra) {
  if (choice.row != NoRow) {
    std::int16_t dice[DiceCount];
    std::copy(faces.begin(), faces.end(), dice);
    return std::string(gameState.rows[choice.row].label) + " for " + std::to_string(RowScore(choice.row, dice) + extra);
  }
  std::string kept;
  for (int i = 0; i < DiceCount; ++i) {
    // A clear bit means the die stays: faces 2 4 4 0 5 with reroll 3 drop the first two dice and
    // give "keep 5 1 6".
    if (!(choice.reroll >> i & 1)) kept += std::string(kept.empty() ? "" : " ") + static_cast<char>('1' + faces[i]);
  }
  return kept.empty() ? "throw all five" : "keep " + kept;
}
