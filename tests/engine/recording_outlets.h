// A fake of the main window's outlets that records every call as a short
// text ("Face 2", "InvertRow 8", "Caption Score", ...), runs a scripted tick
// clock, and checks that drawing happens only inside an operation's
// drawing scope.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/outlets.h"

class RecordingOutlets : public Outlets {
 public:
  std::vector<std::string> calls;
  // The tick count read just before each die-face change (the wait's start).
  std::vector<std::uint32_t> faceChangeTicks;
  std::uint32_t clock = 1000;     // the next tick count returned
  std::uint32_t clockStep = 1;    // added after each reading
  int alternationTimers = 0;      // running alternation timers (0 or 1)

  // The recorded calls that begin with the prefix, in order.
  std::vector<std::string> Only(const std::string& prefix) const;
  // Forgets the calls recorded so far.
  void Clear();

  void BeginDrawing() override;
  void EndDrawing() override;
  void DrawDieFace(int die) override;
  void InvertDie(int die) override;
  void InvertRow(RowIndex row) override;
  void DrawScoreCell(RowIndex row) override;
  void DrawMessageArea(const char* text) override;
  void DrawStatusLine(const char* text) override;
  void RepaintCard() override;
  void RepaintBoard() override;
  void SetActionCaption(ActionCaption caption) override;
  void EnableActionButton(bool enable) override;
  void ShowActionButton() override;
  void StartAlternationTimer() override;
  void StopAlternationTimer() override;
  std::uint32_t GetTickCount() override;
  void PlayerGameComplete(int player) override;

 private:
  void Draw(const std::string& call);

  bool drawing_ = false;
  std::uint32_t lastTick_ = 0;
  long readsSinceFace_ = 0;
};
