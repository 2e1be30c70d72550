// A seeded random player for the real program on the headless backend. A
// hidden window of its own ticks at random intervals of the virtual clock,
// in whatever loop runs (the main loop, a dialog's, the menu's, a dropped
// list's), and at each tick checks the game and the layer, then does one
// thing a person can do: a click or a pointer move anywhere in any window
// (also outside it), a key (handled by the program or not, with Alt, Shift
// or Ctrl), typed text (long, accented, control characters), a paste, a
// call on the accessibility host as a hostile client makes it, or nothing
// for a while. A screen reader's module listens all the while and reads
// back what it is told of (reading_client.h).
//
// It plays in phases: in a game phase it plays the board (dice, rows, the
// button, the keys that play, Hint), sometimes first choosing the players
// and the computer opponent through the menu, and answers dialogs, until
// the game is over; in a wild phase anything goes, ends of the program
// and new games included. So a run reaches every state of a game, its end
// among them, and still leaves the program at any moment.
//
// A run replays exactly from its seed: each start of the program gets its
// clock's start and, now and then, its settings file from the seed, and
// the coach's worker hands its table over at a point of the virtual clock
// (the headless backend holds the worker's post until then).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "game_invariants.h"
#include "host_calls.h"
#include "platform/api/layer.h"
#include "platform/api/win_types.h"
#include "platform/backend/headless/headless_backend.h"
#include "reading_client.h"

namespace abuse {

// What a run reached.
struct RunCounts {
  long games = 0;  // games played to their end
  // Of those: one player, two people, a person and the computer.
  std::array<long, 3> gamesByKind{};
  long highScores = 0;  // entries placed in the high-score table
  long dialogs = 0;     // dialog boxes opened
  long hostCalls = 0;   // calls on the accessibility host
  long hostActed = 0;   // of those, clicks, focus moves and edits it carried out
};

class RandomPlayer {
 public:
  RandomPlayer(std::uint32_t seed, long events, bool keepTrace = false);

  // For the next start of the program: the settings file's text on the
  // first start and now and then later (otherwise the file stays as the
  // program left it), and the backend with a clock that starts anywhere.
  std::optional<std::string> NextSettings();
  win::HeadlessOptions NextBackendOptions();

  // Takes part in the session of the layer that runs now, until its events
  // are done or the program ends by itself; then the window goes.
  void Join(win::HeadlessBackend& headless);
  void Leave();

  long EventsLeft() const { return eventsLeft_; }
  long EventsDone() const { return eventsDone_; }
  // The first broken rule seen, with the event that came before it.
  std::string Fault() const;
  const RunCounts& Counts() const { return counts_; }
  // Each event with the virtual time and the game as it was then (kept
  // only when asked for), and a digest of them all.
  const std::vector<std::string>& Trace() const { return trace_; }
  std::uint64_t TraceDigest() const { return digest_; }

 private:
  enum class Phase { Game, Wild };
  using Event = void (RandomPlayer::*)();
  struct Weighted {
    int weight;
    Event event;
  };

  static win::LRESULT Proc(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam);
  void Tick();
  bool HandOverCoachTable();
  std::string CheckAll();
  std::string CheckLayer();
  std::string CheckAccess();
  std::string CheckCompletions();
  std::string ShownTotalFault();
  void CountDialogs();
  void Record(const std::string& before);
  void NextPhase();
  void Act();
  void Pick(const Weighted* events, std::size_t count);

  // Anything a person does.
  void Click();
  void MovePointer();
  void PressKey();
  void TypeText();
  void Paste();
  void CloseWindow();
  void Pause();
  void CallHost();
  void RunActingCall();
  // Playing the board, and answering what stands in the way.
  void ClickDie();
  void ClickRow();
  void PushButton();
  void PlayKey();
  void AskHint();
  void AnswerDialog();
  void OpenNewPlayers();
  void ChoosePlayers();
  void ToggleComputer();

  int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  std::vector<win::BackendWindow> ShownWindows() const;
  win::BackendWindow Target();
  win::POINT PointIn(win::BackendWindow w);
  void ClickOnBoard(const BoardRect& r);
  void MenuKeys(int popup, int item);
  std::string RandomText();

  static inline RandomPlayer* current_ = nullptr;
  std::mt19937 random_;
  long eventsLeft_;
  long eventsDone_ = 0;
  bool keepTrace_;
  std::vector<std::string> trace_;
  std::uint64_t digest_ = 14695981039346656037u;
  std::string fault_;
  std::string lastEvent_ = "start";
  RunCounts counts_;
  win::HeadlessBackend* headless_ = nullptr;
  win::HWND window_;
  bool baselineTaken_ = false;
  win::LayerCounts baseline_;
  bool started_ = false;
  Phase phase_ = Phase::Game;
  long phaseLeft_ = 0;
  std::vector<Event> script_;  // steps still to take, last first
  std::optional<std::uint32_t> coachSince_;
  int lastTurnsLeft_ = 0;
  std::array<bool, 2> complete_{};
  StoredHighScores highScores_;  // as the last look found them
  bool highScoresRead_ = false;
  win::HWND lastDialog_;
  ClientRecord client_;
  std::optional<HostCall> actingCall_;  // chosen in this event, run at its end
};

}  // namespace abuse
