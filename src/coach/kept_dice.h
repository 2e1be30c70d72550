// Every set of kept dice: the multisets of zero to five faces. The sets of
// five dice are the distinct rolls. Sets are ordered by size, so a set's
// larger sets come after it and its smaller ones before it.
#pragma once

#include <array>
#include <cstdint>

#include "engine/game_state.h"

constexpr int KeptSetCount = 462;
constexpr int RollCount = 252;
constexpr int FirstRoll = KeptSetCount - RollCount;  // the five-dice sets come last

struct KeptSet {
  std::array<std::int8_t, FaceCount> counts;   // dice of each face
  std::int8_t size;
  std::array<std::int16_t, FaceCount> plus;    // with one more die of the face; -1 at five dice
  std::array<std::int16_t, FaceCount> fewer;   // with one die fewer, one set per face it holds
  std::int8_t fewerCount;
  double probability;                          // of throwing exactly these faces with `size` dice
};

const std::array<KeptSet, KeptSetCount>& KeptSets();

// The set holding these faces (0..5 each).
int KeptSetOf(const std::int16_t* faces, int count);
