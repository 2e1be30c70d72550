// A choice of the coach made with the engine operations that a player's
// clicks and the action button call, so that the game goes on exactly as
// it would for a person.
#pragma once

#include "coach/advice.h"

// Marks exactly the dice the choice rolls again, or makes its row the
// pending row. A row already pending is left alone, since choosing it
// again would withdraw it; the first mark withdraws a pending row, which
// leaves no die marked. The caller holds the drawing surface.
void PrepareChoice(const Choice& choice);

// PrepareChoice, then Roll or Score as the action button would.
void MakeChoice(const Choice& choice);
