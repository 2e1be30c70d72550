// Every visible effect of the engine leaves through these outlets; the main
// window implements them on the screen, tests record them. The engine relies
// on nothing they return except the tick count.
#pragma once

#include <cstdint>

#include "engine/game_state.h"

// The action button's three captions, in this order.
enum class ActionCaption { Roll, Score, NewGame };

// "Roll", "Score" or "New Game".
const char* CaptionText(ActionCaption caption);

// The message area's text when a game has ended.
inline constexpr const char* GameOverText = "Game Over";

class Outlets {
 public:
  virtual ~Outlets() = default;

  // One drawing surface for the engine operation in progress: the engine
  // calls the drawing outlets (die faces, inversions, score cells, message
  // area) only between these two. Status line and repaints need none.
  virtual void BeginDrawing() = 0;
  virtual void EndDrawing() = 0;

  // The die shows its current face.
  virtual void DrawDieFace(int die) = 0;
  // Toggles the die's inverted look; marked dice are shown inverted.
  virtual void InvertDie(int die) = 0;
  // Toggles the row's inverted look; the pending row is shown inverted.
  virtual void InvertRow(RowIndex row) = 0;
  // Shows the row's cell of the current player, blank when negative.
  virtual void DrawScoreCell(RowIndex row) = 0;
  // Shows the text, or with nullptr the roll message for `rollCount`.
  virtual void DrawMessageArea(const char* text) = 0;
  // Redraws the status line whole: the text and the current player's statistics.
  virtual void DrawStatusLine(const char* text) = 0;
  // Paints the card afresh before returning (totals of the current player
  // recomputed, "Game Over" or the roll message, the status line).
  virtual void RepaintCard() = 0;
  // Paints the whole board afresh before returning.
  virtual void RepaintBoard() = 0;

  virtual void SetActionCaption(ActionCaption caption) = 0;
  virtual void EnableActionButton(bool enable) = 0;
  virtual void ShowActionButton() = 0;

  // The timer that alternates the two players' cards after a game.
  virtual void StartAlternationTimer() = 0;
  virtual void StopAlternationTimer() = 0;

  // Milliseconds since system start, 32 bits, wrapping to 0.
  virtual std::uint32_t GetTickCount() = 0;

  // The player's finished game has just been counted into the statistics;
  // the main window offers its total to the high-score table.
  virtual void PlayerGameComplete(int player) = 0;
};

// Installs the outlets every engine operation uses; the main window does so
// once at start-up, tests with their recorder.
void SetOutlets(Outlets* outlets);

// The installed outlets.
Outlets& CurrentOutlets();

// Holds the drawing surface for the lifetime of one engine operation.
class DrawingScope {
 public:
  DrawingScope() { CurrentOutlets().BeginDrawing(); }
  ~DrawingScope() { CurrentOutlets().EndDrawing(); }
  DrawingScope(const DrawingScope&) = delete;
  DrawingScope& operator=(const DrawingScope&) = delete;
};
