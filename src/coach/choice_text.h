// A decision in words, as a review shows it to the player.
#pragma once

#include <string>

#include "coach/advice.h"
#include "engine/played_game.h"

// The pips in die order: "3 5 5 2 6".
std::string FacesText(const Faces& faces);

// "keep 5 5 6", "throw all five" or "Chance for 20"; `extra` is what a row
// earns besides its score with these dice.
std::string ChoiceText(const Choice& choice, const Faces& faces, int extra);
