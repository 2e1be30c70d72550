// The card's top strip: the banner left of the action button and the
// message right of it.
#pragma once

#include <string>

#include "platform/api/win_types.h"

inline constexpr const char* BannerText = "VORREL!";

// Draws the banner and shows the text in the message area; with nullptr
// the roll message.
void DrawMessageArea(win::HDC dc, const char* text);

// "Roll #" and the digit of `rollCount` (1 before the first roll).
std::string RollMessage();
