/*
 * Draws faces through a replaceable function pointer, which starts as `std::rand` and returns to
 * it on null.
 */
#include "engine/random_face.h"

#include <cstdlib>

#include "engine/game_state.h"

namespace {
RandomSource randomSource = std::rand;
}

void SetRandomSource(RandomSource source) { randomSource = source ? source : std::rand; }

std::int16_t RandomFace() { return static_cast<std::int16_t>(randomSource() % FaceCount); }
