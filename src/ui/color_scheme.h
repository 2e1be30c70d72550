// The board's five colours: a fixed palette of sixteen, five roles that
// each name one palette entry, and the shared brushes, pens and fonts made
// from them.
#pragma once

#include <cstdint>

#include "platform/api/win_types.h"

constexpr int PaletteSize = 16;

// Indexed by the numbers the settings file stores, so the order is fixed.
inline constexpr win::COLORREF Palette[PaletteSize] = {
    win::RGB(0, 0, 0),       win::RGB(0, 0, 128),     win::RGB(0, 128, 0),
    win::RGB(0, 128, 128),   win::RGB(128, 0, 0),     win::RGB(128, 0, 128),
    win::RGB(128, 128, 0),   win::RGB(128, 128, 128), win::RGB(192, 192, 192),
    win::RGB(0, 0, 255),     win::RGB(0, 255, 0),     win::RGB(0, 255, 255),
    win::RGB(255, 0, 0),     win::RGB(255, 0, 255),   win::RGB(255, 255, 0),
    win::RGB(255, 255, 255),
};

// What each palette entry is called where a name is wanted (a screen
// reader reads the Colors dialog's lists, which show only the colours).
inline constexpr const char* PaletteNames[PaletteSize] = {
    "Black",      "Dark blue", "Dark green", "Dark cyan", "Dark red", "Dark magenta", "Dark yellow", "Dark gray",
    "Light gray", "Blue",      "Green",      "Cyan",      "Red",      "Magenta",      "Yellow",      "White",
};

// Numbered as the digit of their settings keys "Color1" to "Color5"; each
// holds a palette index in `settings.colorRole`.
enum class ColorRole { Background = 1, Dice, DiceDots, ScoreCard, ScoreCardText };

// The palette entry the role currently names; an index outside the
// palette reads as the role's default.
win::COLORREF RoleColor(ColorRole role);

struct DrawingSet {
  win::HBRUSH backgroundBrush;  // the main window class's background
  win::HBRUSH diceBrush;
  win::HBRUSH dotsBrush;
  win::HBRUSH cardBrush;
  win::HPEN dicePen;
  win::HPEN dotsPen;
  win::HPEN textPen;
  win::HFONT bigFont;    // the card's texts; the system font when bold "Helv" is too wide
  win::HFONT smallFont;  // the difference from par
};

// The program's one set, shared by every drawing operation, which selects
// its objects and selects the previous ones back; nothing else deletes them.
extern DrawingSet drawingSet;

// Makes the seven colour objects from the roles in the settings.
void CreateColorObjects();

// After the roles changed: replaces the seven colour objects, gives the
// main window's class the new background brush and repaints the whole
// window before returning. The fonts stay.
void RecreateColorObjects(win::HWND mainWindow);

// Deletes every object of the set; the program is ending.
void DestroyDrawingSet();

// Every text on the card and in the status line: the card's text colour,
// glyphs only.
void UseCardTextColors(win::HDC dc);
