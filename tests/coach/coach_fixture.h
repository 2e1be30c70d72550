// What the coach's tests share: the table for the game's rules, built once
// per test program, and positions written as a card and pips.
#pragma once

#include <array>

#include "coach/coach_table.h"
#include "coach/position.h"

// The scoring rows in card order (Ones..Sixes, Three of a kind..Chance);
// -1 for an open row.
using Card = std::array<int, 13>;
using Pips = std::array<int, DiceCount>;  // 1..6

constexpr Card EmptyCard = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

const CoachTable& GameRulesTable();

Position MakePosition(const Card& card, const Pips& pips, int rollCount);
