/*
 * Turns the engine's output calls into short strings in one ordered list, which tests compare with
 * the sequence they expect. Die, row, cell and message drawing goes through Draw, which fails the
 * test outside a Begin/End scope; status, repaint, button and timer calls skip that check.
 * Readings of the tick count advance a simulated clock, so waits pass without real time.
 */
#include "recording_outlets.h"

#include <gtest/gtest.h>

#include "engine/scoring.h"

namespace {
// A wait that has not ended after this many readings never would.
constexpr long runawayReads = 100000;
}

std::vector<std::string> RecordingOutlets::Only(const std::string& prefix) const {
  std::vector<std::string> matching;
  for (const std::string& call : calls) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    if (call.rfind(prefix, 0) == 0) matching.push_back(call);
  }
  return matching;
}

// The clock, the open-scope flag and the timer state stay, so a test can clear the record in
// mid-game.
void RecordingOutlets::Clear() {
  calls.clear();
  faceChangeTicks.clear();
}

void RecordingOutlets::BeginDrawing() {
  EXPECT_FALSE(drawing_) << "drawing scopes nest";
  drawing_ = true;
  calls.push_back("Begin");
}

void RecordingOutlets::EndDrawing() {
  EXPECT_TRUE(drawing_) << "drawing scope ended twice";
  drawing_ = false;
  calls.push_back("End");
}

void RecordingOutlets::Draw(const std::string& call) {
  EXPECT_TRUE(drawing_) << call << " outside a drawing scope";
  calls.push_back(call);
}

void RecordingOutlets::DrawDieFace(int die) {
  Draw("Face " + std::to_string(die));
  // The last reading before a face is the start of its wait: from 1000 in steps of 1, faces get
  // 1000, 1011, 1022.
  faceChangeTicks.push_back(lastTick_);
  readsSinceFace_ = 0;
}

void RecordingOutlets::InvertDie(int die) { Draw("InvertDie " + std::to_string(die)); }
void RecordingOutlets::InvertRow(RowIndex row) { Draw("InvertRow " + std::to_string(row)); }
void RecordingOutlets::DrawScoreCell(RowIndex row) { Draw("Cell " + std::to_string(row)); }

void RecordingOutlets::DrawMessageArea(const char* text) {
  // Null text stands for the roll number, read at the time of the call, so rollCount must already
  // be raised.
  Draw(text ? std::string("Message ") + text : "Message Roll #" + std::to_string(gameState.rollCount));
}

void RecordingOutlets::DrawStatusLine(const char* text) { calls.push_back(std::string("Status ") + text); }

// Both repaints recompute the shown player's totals, as the board's paint does.
void RecordingOutlets::RepaintCard() {
  ComputeTotals();
  calls.push_back("RepaintCard");
}

void RecordingOutlets::RepaintBoard() {
  ComputeTotals();
  calls.push_back("RepaintBoard");
}

void RecordingOutlets::SetActionCaption(ActionCaption caption) {
  calls.push_back(std::string("Caption ") + CaptionText(caption));
}

void RecordingOutlets::EnableActionButton(bool enable) { calls.push_back(enable ? "Enable 1" : "Enable 0"); }
void RecordingOutlets::ShowActionButton() { calls.push_back("Show"); }

void RecordingOutlets::StartAlternationTimer() {
  // Set rather than counted up, so a repeated start still leaves 1.
  alternationTimers = 1;
  calls.push_back("StartTimer");
}

void RecordingOutlets::StopAlternationTimer() {
  alternationTimers = 0;
  calls.push_back("StopTimer");
}

std::uint32_t RecordingOutlets::GetTickCount() {
  if (++readsSinceFace_ > runawayReads) {
    ADD_FAILURE() << "the roll's wait does not end; clock at " << clock;
    readsSinceFace_ = 0;
    clock = 0xFFFFFFFF;  // at or above the end of any wait
  }
  lastTick_ = clock;
  clock += clockStep;
  return lastTick_;
}

void RecordingOutlets::PlayerGameComplete(int player) { calls.push_back("Complete " + std::to_string(player)); }
