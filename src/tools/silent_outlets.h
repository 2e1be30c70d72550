// Outlets for games played without a window: nothing is shown, and the
// clock leaps ahead at every reading so the roll's animation never waits.
#pragma once

#include "engine/outlets.h"

class SilentOutlets : public Outlets {
 public:
  void BeginDrawing() override {}
  void EndDrawing() override {}
  void DrawDieFace(int) override {}
  void InvertDie(int) override {}
  void InvertRow(RowIndex) override {}
  void DrawScoreCell(RowIndex) override {}
  void DrawMessageArea(const char*) override {}
  void DrawStatusLine(const char*) override {}
  void RepaintCard() override {}
  void RepaintBoard() override {}
  void SetActionCaption(ActionCaption) override {}
  void EnableActionButton(bool) override {}
  void ShowActionButton() override {}
  void StartAlternationTimer() override {}
  void StopAlternationTimer() override {}
  std::uint32_t GetTickCount() override { return clock_ += 1000; }
  void PlayerGameComplete(int) override {}

 private:
  std::uint32_t clock_ = 0;
};
