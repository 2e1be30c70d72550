// Where the dice get their faces: the C library's generator (seeded once at
// start-up with srand), or a scripted source that tests install.
#pragma once

#include <cstdint>

using RandomSource = int (*)();

// Replaces the generator; nullptr goes back to the C library's rand.
void SetRandomSource(RandomSource source);

// A new face 0..5: the generator's next value modulo 6.
std::int16_t RandomFace();
