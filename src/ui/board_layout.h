// The board's geometry: the dice, the score card with its top strip and
// sixteen rows, and the action button, computed once at start-up from the
// display's resolution and menu-bar height. Client coordinates with
// exclusive right and bottom edges.
#pragma once

#include <cstdint>

#include "engine/game_state.h"
#include "platform/api/win_types.h"

// What the geometry is computed from.
struct DisplayMetrics {
  int dpiX;           // logical pixels per inch
  int dpiY;
  int menuHeight;     // SM_CYMENU
  int captionHeight;  // SM_CYCAPTION
  int screenHeight;   // SM_CYSCREEN
};

// The die and row rectangles live in `gameState`, beside the faces and
// scores; the rest is here.
struct BoardLayout {
  BoardRect cardRect;
  BoardRect buttonRect;
  bool smallScreen;                // screen less than 350 pixels high
  std::int16_t statusCharWidth;    // the system font's average character width
  std::uint16_t statusLineHeight;  // the system font's height and external leading
};

extern BoardLayout boardLayout;

// The main window's outer size, caption, frame and menu bar included.
struct WindowSize {
  int width;
  int height;
};

// The display's metrics as the platform reports them.
DisplayMetrics ReadDisplayMetrics();

// Lays the board out for the display and returns the window's outer size.
// Also gives every die face 0 (one pip) and its keep flag, the dice as
// they are before the first game.
WindowSize ComputeBoardLayout(const DisplayMetrics& display);
WindowSize ComputeBoardLayout();

// Values that follow from the layout.
int RowHeight();         // all sixteen rows are equally high
int RowWidth();          // and equally wide
int ScoreColumnWidth();  // the right part of a row that holds its score
BoardRect BannerRect();  // the strip left of the button
BoardRect MessageRect(); // the strip right of the button

// The rectangle as the drawing calls take it.
win::RECT ToRect(const BoardRect& r);
// Whether the point lies in the rectangle: left and top edges in, right and
// bottom edges out.
bool Contains(const BoardRect& r, win::POINT point);
