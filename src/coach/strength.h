// How well the computer plays. Perfect always takes the coach's best
// choice; Beginner and Good play as people of that level do: they weigh
// the choices by what each is worth, so they mostly take a good one and now
// and then a worse one, and never one that throws the game away.
#pragma once

#include <optional>
#include <random>
#include <string_view>

#include "coach/advice.h"
#include "coach/position.h"

enum class Strength { Beginner, Good, Perfect };

// "beginner", "good", "perfect", in any case; any other word has no strength.
const char* StrengthWord(Strength strength);
std::optional<Strength> StrengthNamed(std::string_view word);

// The choice a player of this strength makes in the position among the
// advice's choices for it (which must not be empty).
const Choice& ChooseAtStrength(const Advice& advice, const Position& position, Strength strength, std::mt19937& random);
