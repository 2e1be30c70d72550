// The five dice: a rounded body in the dice colour outlined in the dots
// colour, a face rectangle inside it, and one to six pips on a 3 x 3 grid.
// A marked die is shown inverted. Each call draws on the caller's DC and
// selects back the brush and pen it found.
#pragma once

#include <cstdint>

#include "engine/game_state.h"
#include "platform/api/win_types.h"

// The pips of each face: bit k stands for column k / 3 and row k % 3 of
// the grid, so bits 0-2 are the left column from top to bottom, 3-5 the
// middle one and 6-8 the right one.
inline constexpr std::uint16_t PipMask[FaceCount] = {0x010, 0x101, 0x111, 0x145, 0x155, 0x1C7};

// The die's rounded body, which also wipes an inverted look.
void DrawDieBody(win::HDC dc, int die);

// The face rectangle and the pips of the die's current face; the body's
// outline stays as it is. Only called on a die shown in normal colours.
void DrawDieFace(win::HDC dc, int die);

// Inverts every pixel of the die's rounded shape: twice restores it.
// Leaves the DC in R2_COPYPEN, the mode all other drawing of the board uses.
void InvertDie(win::HDC dc, int die);
