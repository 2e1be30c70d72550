#include "ui/coach_moves.h"

#include <optional>

#include "coach/advice.h"
#include "coach/choice_moves.h"
#include "coach/position.h"
#include "coach/strength.h"
#include "engine/game_state.h"
#include "engine/outlets.h"
#include "engine/turn_flow.h"
#include "platform/api/win_user.h"
#include "storage/settings.h"
#include "ui/coach_keeper.h"
#include "ui/main_timers.h"

using namespace win;

namespace {

constexpr UINT StepMs = 600;

bool hintWaiting = false;

// The computer's own draws for the lesser strengths, apart from the dice's,
// seeded at the first draw of each window.
std::optional<std::mt19937> computerDraws;

std::mt19937& ComputerDraws() {
  if (!computerDraws) computerDraws.emplace(GetTickCount());
  return *computerDraws;
}

// The choice of a player of the strength, made as a person's clicks would
// make it.
void MakeChoiceAt(const CoachTable& table, Strength strength) {
  const Position position = CurrentPosition();
  const Advice advice = Advise(table, position);
  if (advice.choices.empty()) return;
  DrawingScope drawing;
  PrepareChoice(ChooseAtStrength(advice, position, strength, ComputerDraws()));
  UpdateActionButton();
}

}  // namespace

bool TurnIsOpen() { return gameState.turnsLeft > 0 && gameState.rollCount > 0; }

bool ComputerPlays(int player) {
  return player == 1 && gameState.numPlayers == 2 && (settings.options & ComputerPlaysSecond) != 0;
}

bool ComputerIsPlaying() { return TurnIsOpen() && ComputerPlays(gameState.curPlayer); }

void Hint(HWND mainWindow) {
  if (!TurnIsOpen() || ComputerIsPlaying()) return;
  const CoachTable* table = CoachTableOrStart(mainWindow);
  if (!table) {
    hintWaiting = true;
    SetCursor(LoadCursor(HINSTANCE(), IDC_WAIT));
    return;
  }
  MakeChoiceAt(*table, Strength::Perfect);
}

void GiveWaitingHint(HWND mainWindow) {
  if (!hintWaiting) return;
  hintWaiting = false;
  SetCursor(LoadCursor(HINSTANCE(), IDC_ARROW));
  Hint(mainWindow);
}

void EndCoachMoves() {
  hintWaiting = false;
  computerDraws.reset();
}

void PaceComputer(HWND mainWindow) {
  if (!ComputerIsPlaying()) {
    KillTimer(mainWindow, ComputerTimer);
    return;
  }
  // The table is started early, while the computer's first step waits.
  CoachTableOrStart(mainWindow);
  SetTimer(mainWindow, ComputerTimer, StepMs, nullptr);
}

void ComputerStep(HWND mainWindow) {
  const CoachTable* table = ComputerIsPlaying() ? CoachTableOrStart(mainWindow) : nullptr;
  if (table) {
    if (gameState.pendingRow != NoRow) {
      ScoreCommand();
    } else if (AnyDieMarked()) {
      RollCommand();
    } else {
      MakeChoiceAt(*table, settings.computerStrength);
    }
  }
  PaceComputer(mainWindow);
}
