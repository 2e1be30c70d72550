#include "random_player.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "access_invariants.h"
#include "engine/game_state.h"
#include "game_invariants.h"
#include "platform/access/access_runtime.h"
#include "platform/api/keys.h"
#include "platform/api/win_dialogs.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "res/resource_ids.h"
#include "start_settings.h"
#include "storage/high_score_table.h"
#include "ui/board_layout.h"
#include "ui/coach_keeper.h"
#include "ui/coach_moves.h"
#include "ui/score_card.h"
#include "ui/window_handles.h"

namespace abuse {

namespace {

constexpr const char* ClassName = "RandomPlayer";
constexpr win::UINT Timer = 1;

// Virtual milliseconds between events: at once, within a blink, past the
// alternation and the About box's timers.
constexpr win::UINT Pauses[] = {1, 1, 10, 50, 200, 600, 1500, 4500};

// Keys the program or its controls handle, and some nobody does.
constexpr int Keys[] = {
    win::VK_RETURN, win::VK_ESCAPE, win::VK_F1,    win::VK_F2,     win::VK_F4,   win::VK_F10,  win::VK_TAB,
    win::VK_SPACE,  win::VK_LEFT,   win::VK_RIGHT, win::VK_UP,     win::VK_DOWN, win::VK_HOME, win::VK_END,
    win::VK_BACK,   win::VK_DELETE, win::VK_PRIOR, win::VK_NEXT,   win::VK_INSERT, win::VK_MENU, 'A', 'C',
    'E',            'G',            'H',           'N',            'O',          'R',          'S',
    'X',            'V',            '1',           '5',            0x74 /* F5 */, 0x91 /* Scroll Lock */, 0xBA,
};
constexpr int Modifiers[] = {0, 0, 0, win::VK_MENU, win::VK_SHIFT, win::VK_CONTROL};

// The keys that play the board.
constexpr int PlayKeys[] = {win::VK_TAB,  win::VK_LEFT,  win::VK_RIGHT, win::VK_UP,
                            win::VK_DOWN, win::VK_SPACE, win::VK_SPACE, win::VK_RETURN};

// Pieces of what a person types or pastes: letters, accents, letters
// beyond Windows-1252, control characters and line breaks.
const char* const TextPieces[] = {"a", "Z", "7", " ", "é", "ß", "€", "日", "\t", "\x01", "\r\n", "\x7f", "&", "%s"};

// Virtual time the coach's worker takes to make its table: its budget.
constexpr std::uint32_t CoachTableMs = 1000;

// Events a game phase may take before it gives up on its game.
constexpr long GamePhaseEvents = 4000;

win::HWND MainWindow() {
  return win::IsWindow(windowHandles.actionButton) ? win::GetParent(windowHandles.actionButton) : win::HWND();
}

bool DialogOpen() {
  const win::HWND active = win::GetActiveWindow();
  return (active && active != MainWindow()) || win::CountLayer().nestedLoops > 0;
}

// The six stored texts of the high-score table.
StoredHighScores ReadStoredHighScores() {
  StoredHighScores stored;
  for (int rank = 1; rank <= HighScoreRanks; ++rank) {
    char value[StoredHighScoreSize];
    ReadStoredHighScore(rank, value);
    stored[static_cast<std::size_t>(rank - 1)] = value;
  }
  return stored;
}

}  // namespace

RandomPlayer::RandomPlayer(std::uint32_t seed, long events, bool keepTrace)
    : random_(seed), eventsLeft_(events), keepTrace_(keepTrace) {}

std::optional<std::string> RandomPlayer::NextSettings() {
  const bool fresh = !started_ || Below(4) == 0;
  started_ = true;
  if (!fresh) return std::nullopt;
  return ChooseStartSettings(random_);
}

win::HeadlessOptions RandomPlayer::NextBackendOptions() {
  win::HeadlessOptions options;
  options.startTick = static_cast<std::uint32_t>(random_());
  options.displayScale = Below(8) == 0 ? 2 : 1;
  options.holdOtherThreadsPosts = true;
  return options;
}

void RandomPlayer::Join(win::HeadlessBackend& headless) {
  headless_ = &headless;
  current_ = this;
  baselineTaken_ = false;
  script_.clear();
  coachSince_.reset();
  lastTurnsLeft_ = 0;
  complete_ = {};
  highScoresRead_ = false;
  lastDialog_ = win::HWND();
  client_.ForgetNodes();
  win::access::UseModule(std::make_unique<ReadingClient>(client_));
  win::WNDCLASS wc;
  wc.lpfnWndProc = Proc;
  wc.lpszClassName = ClassName;
  win::RegisterClass(&wc);
  window_ = win::CreateWindow(ClassName, "", win::WS_POPUP, 0, 0, 0, 0, win::HWND(), win::HMENU(), win::HINSTANCE(),
                              nullptr);
  win::SetTimer(window_, Timer, 1, nullptr);
}

std::string RandomPlayer::Fault() const {
  if (!fault_.empty() || client_.fault.empty()) return fault_;
  return "after the last event: " + client_.fault;
}

void RandomPlayer::Leave() {
  if (win::LayerRunning()) win::DestroyWindow(window_);
  current_ = nullptr;
}

win::LRESULT RandomPlayer::Proc(win::HWND hwnd, win::UINT message, win::WPARAM wParam, win::LPARAM lParam) {
  if (message != win::WM_TIMER || !current_) return win::DefWindowProc(hwnd, message, wParam, lParam);
  current_->Tick();
  return 0;
}

void RandomPlayer::Tick() {
  const bool handedOver = HandOverCoachTable();
  if (fault_.empty()) {
    if (std::string fault = CheckAll(); !fault.empty()) {
      fault_ = "after event " + std::to_string(eventsDone_) + " (" + lastEvent_ + "): " + fault;
    }
  }
  CountDialogs();
  if (!fault_.empty() || eventsLeft_ <= 0) {
    win::KillTimer(window_, Timer);
    win::PostQuitMessage(0);  // ends every nested loop, then the program's
    return;
  }
  if (--phaseLeft_ < 0) NextPhase();
  const std::string before = std::string(handedOver ? "coach's table handed over; " : "") +
                             std::to_string(headless_->Now()) + " " + std::to_string(gameState.turnsLeft) + "/" +
                             std::to_string(gameState.curPlayer) + "/" + std::to_string(gameState.rollCount) + "/" +
                             std::to_string(gameState.pendingRow);
  Act();
  Record(before);
  --eventsLeft_;
  ++eventsDone_;
  win::SetTimer(window_, Timer, Pauses[Below(static_cast<int>(std::size(Pauses)))], nullptr);
  if (actingCall_) RunActingCall();
}

// The worker makes the table in real time, which the seed does not decide:
// the backend holds its post, and once the virtual clock has given the
// worker its time, the player waits for the worker and lets the post in.
bool RandomPlayer::HandOverCoachTable() {
  if (!CoachTableBeingMade()) {
    coachSince_.reset();
    return false;
  }
  const std::uint32_t now = headless_->Now();
  if (!coachSince_) coachSince_ = now;
  if (now - *coachSince_ < CoachTableMs) return false;
  WaitForCoachWorker();
  headless_->LetOtherThreadsPostsIn();
  coachSince_.reset();
  return true;
}

void RandomPlayer::Record(const std::string& before) {
  std::ostringstream out;
  out << before;
  for (const Die& die : gameState.dice) out << ' ' << die.face << die.keep;
  out << ' ' << gameState.rows[RowTotal].score[0] << ',' << gameState.rows[RowTotal].score[1] << ": " << lastEvent_;
  std::string line = out.str();
  for (unsigned char c : line) digest_ = (digest_ ^ c) * 1099511628211u;
  if (keepTrace_) trace_.push_back(std::move(line));
}

std::string RandomPlayer::CheckAll() {
  if (std::string fault = GameFault(gameState); !fault.empty()) return fault;
  if (std::string fault = CheckCompletions(); !fault.empty()) return fault;
  if (std::string fault = CheckAccess(); !fault.empty()) return fault;
  return CheckLayer();
}

// What the client met since the last event, then the tree as it stands:
// the windows heard destroyed answer as gone, the roots and the focus
// hold.
std::string RandomPlayer::CheckAccess() {
  if (!client_.fault.empty()) return std::exchange(client_.fault, {});
  if (std::string fault = ReadChildren(client_); !fault.empty()) return fault;
  const Reading reading(client_);
  win::access::Host& host = win::access::TheHost();
  for (NodeId window : client_.book.TakeDestroyed()) {
    if (std::string fault = AnswersFault(host, window, true); !fault.empty()) return fault;
  }
  return TreeFault(host, client_.book, *headless_);
}

std::string RandomPlayer::CheckLayer() {
  const win::LayerCounts counts = win::CountLayer();
  const std::size_t shown = ShownWindows().size();
  // Only with the main window alone on screen do the tables hold just what
  // it holds for good.
  if (counts.nestedLoops != 0 || shown != 1) return {};
  if (!baselineTaken_) {
    baseline_ = counts;
    baselineTaken_ = true;
    return {};
  }
  if (counts.windows != baseline_.windows || counts.dcs != baseline_.dcs ||
      counts.gdiObjects != baseline_.gdiObjects || counts.menus != baseline_.menus) {
    return "tables hold " + std::to_string(counts.windows) + " windows, " + std::to_string(counts.dcs) + " DCs, " +
           std::to_string(counts.gdiObjects) + " GDI objects, " + std::to_string(counts.menus) +
           " menus; at first " + std::to_string(baseline_.windows) + ", " + std::to_string(baseline_.dcs) + ", " +
           std::to_string(baseline_.gdiObjects) + ", " + std::to_string(baseline_.menus);
  }
  return {};
}

// A player's game completes when the turn flow counts it: the table must
// then hold the total if it belongs there. At the game's end the card on
// the screen must show its total.
std::string RandomPlayer::CheckCompletions() {
  if (!highScoresRead_) {
    highScores_ = ReadStoredHighScores();
    highScoresRead_ = true;
  }
  if (gameState.noGameYet) return {};
  const int left = gameState.turnsLeft;
  for (int player = 0; player < gameState.numPlayers; ++player) {
    const bool complete = gameState.numPlayers == 1 || player == 1 ? left == 0 : left <= 1;
    const bool completedNow = complete && !complete_[static_cast<std::size_t>(player)];
    complete_[static_cast<std::size_t>(player)] = complete;
    if (!completedNow || ComputerPlays(player)) continue;
    const StoredHighScores stored = ReadStoredHighScores();
    const std::int16_t total = gameState.rows[RowTotal].score[player];
    if (std::string fault = HighScoreFault(gameState.names[player], total, highScores_, stored); !fault.empty()) {
      return fault;
    }
    for (const std::string& text : stored) {
      if (std::find(highScores_.begin(), highScores_.end(), text) == highScores_.end()) ++counts_.highScores;
    }
    highScores_ = stored;
  }
  const bool ended = left == 0 && lastTurnsLeft_ > 0;
  lastTurnsLeft_ = left;
  if (!ended) return {};
  ++counts_.games;
  ++counts_.gamesByKind[gameState.numPlayers == 1 ? 0 : ComputerPlays(1) ? 2 : 1];
  if (phase_ == Phase::Game) phaseLeft_ = std::min<long>(phaseLeft_, 2 + Below(6));
  return ShownTotalFault();
}

// The card's TOTAL SCORE as presented, against the same cell drawn afresh
// from the game's record: they differ when the screen kept a stale total.
std::string RandomPlayer::ShownTotalFault() {
  const win::HWND main = MainWindow();
  if (!main) return {};
  const BoardRect& row = gameState.rows[RowTotal].rect;
  win::POINT topLeft{row.left, row.top};
  win::ClientToScreen(main, &topLeft);
  const win::BackendWindow w = win::GetBackendWindow(main);
  const win::POINT origin = headless_->Window(w)->position;
  const int left = topLeft.x - origin.x;
  const int top = topLeft.y - origin.y;
  const auto pixels = [&] {
    std::vector<win::COLORREF> shown;
    for (int y = top; y < top + row.bottom - row.top; ++y) {
      for (int x = left; x < left + row.right - row.left; ++x) shown.push_back(headless_->PixelAt(w, x, y));
    }
    return shown;
  };
  const std::vector<win::COLORREF> shown = pixels();
  const win::HDC dc = win::GetDC(main);
  DrawScoreCell(dc, RowTotal);
  win::ReleaseDC(main, dc);
  if (pixels() == shown) return {};
  return "the screen does not show player " + std::to_string(gameState.curPlayer) + "'s TOTAL SCORE " +
         std::to_string(gameState.rows[RowTotal].score[gameState.curPlayer]);
}

void RandomPlayer::CountDialogs() {
  const win::HWND active = win::GetActiveWindow();
  if (!active || active == lastDialog_ || (win::GetWindowLong(active, win::GWL_STYLE) & win::DS_MODALFRAME) == 0) {
    return;
  }
  lastDialog_ = active;
  ++counts_.dialogs;
}

// A game phase lasts until its game is over (and a little after); between
// games, now and then a wild one.
void RandomPlayer::NextPhase() {
  if (phase_ == Phase::Game && Below(2) == 0) {
    phase_ = Phase::Wild;
    phaseLeft_ = 100 + Below(600);
    script_.clear();
    return;
  }
  phase_ = Phase::Game;
  phaseLeft_ = GamePhaseEvents;
  // Now and then the players are chosen afresh, the computer opponent
  // switched first.
  script_.clear();
  if (Below(3) != 0) return;
  script_ = {&RandomPlayer::AnswerDialog, &RandomPlayer::ChoosePlayers, &RandomPlayer::OpenNewPlayers};
  if (Below(2) == 0) script_.push_back(&RandomPlayer::ToggleComputer);
}

void RandomPlayer::Pick(const Weighted* events, std::size_t count) {
  int total = 0;
  for (std::size_t i = 0; i < count; ++i) total += events[i].weight;
  int pick = Below(total);
  for (std::size_t i = 0; i < count; ++i) {
    if (pick < events[i].weight) {
      (this->*events[i].event)();
      return;
    }
    pick -= events[i].weight;
  }
}

void RandomPlayer::Act() {
  // Mostly clicks and keys, which play the game; a close request, which
  // can end the program, seldom.
  static constexpr Weighted Wild[] = {
      {64, &RandomPlayer::Click},    {48, &RandomPlayer::PressKey}, {16, &RandomPlayer::MovePointer},
      {16, &RandomPlayer::TypeText}, {12, &RandomPlayer::Paste},    {12, &RandomPlayer::CallHost},
      {1, &RandomPlayer::CloseWindow},
  };
  static constexpr Weighted Play[] = {
      {10, &RandomPlayer::ClickDie}, {8, &RandomPlayer::ClickRow}, {8, &RandomPlayer::PushButton},
      {6, &RandomPlayer::PlayKey},   {3, &RandomPlayer::AskHint},  {2, &RandomPlayer::CallHost},
      {1, &RandomPlayer::MovePointer}, {1, &RandomPlayer::Pause},
  };
  static constexpr Weighted InTheWay[] = {
      {8, &RandomPlayer::AnswerDialog}, {2, &RandomPlayer::Click}, {1, &RandomPlayer::TypeText},
      {1, &RandomPlayer::CallHost},     {1, &RandomPlayer::Pause},
  };
  static constexpr Weighted ComputersTurn[] = {
      {4, &RandomPlayer::Pause}, {1, &RandomPlayer::MovePointer}, {1, &RandomPlayer::ClickDie},
      {1, &RandomPlayer::CallHost},
  };
  if (!win::GetActiveWindow() && ShownWindows().empty()) return Pause();
  if (!script_.empty()) {
    const Event step = script_.back();
    script_.pop_back();
    (this->*step)();
  } else if (phase_ == Phase::Wild) {
    Pick(Wild, std::size(Wild));
  } else if (DialogOpen()) {
    Pick(InTheWay, std::size(InTheWay));
  } else if (gameState.noGameYet) {
    OpenNewPlayers();
  } else if (ComputerIsPlaying()) {
    Pick(ComputersTurn, std::size(ComputersTurn));
  } else {
    Pick(Play, std::size(Play));
  }
}

// Windows on screen; the player's own window is never shown.
std::vector<win::BackendWindow> RandomPlayer::ShownWindows() const {
  std::vector<win::BackendWindow> shown;
  for (win::BackendWindow w : headless_->Windows()) {
    if (headless_->Window(w)->show != win::BackendShow::Hidden) shown.push_back(w);
  }
  return shown;
}

win::BackendWindow RandomPlayer::Target() {
  const win::BackendWindow active = win::GetBackendWindow(win::GetActiveWindow());
  if (active && Below(4) != 0) return active;
  const std::vector<win::BackendWindow> shown = ShownWindows();
  if (shown.empty()) return active;
  return shown[static_cast<std::size_t>(Below(static_cast<int>(shown.size())))];
}

// Mostly inside the window, sometimes just beyond its edges.
win::POINT RandomPlayer::PointIn(win::BackendWindow w) {
  const win::HeadlessWindow* window = headless_->Window(w);
  const int width = window->desc.width + 40;
  const int height = window->desc.height + 40;
  return {Below(width) - 20, Below(height) - 20};
}

std::string RandomPlayer::RandomText() {
  std::string text;
  const int pieces = Below(8) == 0 ? 40 + Below(40) : 1 + Below(4);
  for (int i = 0; i < pieces; ++i) text += TextPieces[Below(static_cast<int>(std::size(TextPieces)))];
  return text;
}

void RandomPlayer::Click() {
  const win::BackendWindow w = Target();
  const win::POINT at = PointIn(w);
  const auto button = Below(6) == 0 ? win::MouseButton::Right : win::MouseButton::Left;
  lastEvent_ = "click in window " + std::to_string(w) + " at " + std::to_string(at.x) + "," + std::to_string(at.y);
  headless_->PressMouse(w, at, button);
  headless_->ReleaseMouse(w, Below(10) == 0 ? PointIn(w) : at, button);
}

void RandomPlayer::MovePointer() {
  const win::BackendWindow w = Target();
  const win::POINT at = PointIn(w);
  lastEvent_ = "pointer to window " + std::to_string(w) + " at " + std::to_string(at.x) + "," + std::to_string(at.y);
  headless_->MoveMouse(w, at);
}

void RandomPlayer::PressKey() {
  const win::BackendWindow w = Target();
  const int key = Keys[Below(static_cast<int>(std::size(Keys)))];
  const int modifier = Modifiers[Below(static_cast<int>(std::size(Modifiers)))];
  lastEvent_ = "key " + std::to_string(key) + " with " + std::to_string(modifier) + " in window " + std::to_string(w);
  if (modifier) headless_->PressKey(w, modifier);
  headless_->TypeKey(w, key);
  if (modifier) headless_->ReleaseKey(w, modifier);
}

void RandomPlayer::TypeText() {
  const win::BackendWindow w = Target();
  const std::string text = RandomText();
  lastEvent_ = "typing \"" + text + "\" in window " + std::to_string(w);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    headless_->TypeKey(w, 0xBA, text.substr(at, end - at));
    at = end;
  }
}

void RandomPlayer::Paste() {
  const win::BackendWindow w = Target();
  headless_->SetClipboardText(RandomText());
  lastEvent_ = "paste of \"" + headless_->ClipboardText() + "\" in window " + std::to_string(w);
  headless_->PressKey(w, win::VK_CONTROL);
  headless_->TypeKey(w, 'V');
  headless_->ReleaseKey(w, win::VK_CONTROL);
}

void RandomPlayer::CloseWindow() {
  const win::BackendWindow w = Target();
  lastEvent_ = "close request to window " + std::to_string(w);
  headless_->RequestClose(w);
}

void RandomPlayer::Pause() { lastEvent_ = "a pause"; }

// A reading call runs at once; one that acts waits for the event's end.
void RandomPlayer::CallHost() {
  HostCall call = ChooseHostCall(random_, client_);
  lastEvent_ = call.what;
  ++counts_.hostCalls;
  if (call.acts) {
    actingCall_ = std::move(call);
    return;
  }
  if (std::string fault = call.run(client_); !fault.empty() && fault_.empty()) {
    fault_ = "in event " + std::to_string(eventsDone_ + 1) + " (" + lastEvent_ + "): " + fault;
  }
}

// The player may tick again inside (a click that opens a dialog runs the
// dialog's loop), so the call is taken out first.
void RandomPlayer::RunActingCall() {
  const HostCall call = std::move(*actingCall_);
  actingCall_.reset();
  const long event = eventsDone_;
  if (std::string fault = call.run(client_); !fault.empty() && fault_.empty()) {
    fault_ = "in event " + std::to_string(event) + " (" + call.what + "): " + fault;
  }
  counts_.hostActed = client_.acted;
}

// A click somewhere inside a rectangle of the board.
void RandomPlayer::ClickOnBoard(const BoardRect& r) {
  const win::HWND main = MainWindow();
  if (!main) return Click();
  win::POINT at{r.left + Below(std::max(1, r.right - r.left)), r.top + Below(std::max(1, r.bottom - r.top))};
  win::ClientToScreen(main, &at);
  const win::BackendWindow w = win::GetBackendWindow(main);
  const win::POINT origin = headless_->Window(w)->position;
  headless_->Click(w, {at.x - origin.x, at.y - origin.y});
}

void RandomPlayer::ClickDie() {
  const int die = Below(DiceCount);
  lastEvent_ = "click on die " + std::to_string(die);
  ClickOnBoard(gameState.dice[die].rect);
}

// Mostly a row still empty on the card in play.
void RandomPlayer::ClickRow() {
  std::vector<RowIndex> rows;
  for (RowIndex row : ScoringRows) {
    if (CurrentCell(row) == EmptyCell) rows.push_back(row);
  }
  if (rows.empty() || Below(4) == 0) {
    rows.clear();
    for (RowIndex row = 0; row < RowCount; ++row) rows.push_back(row);
  }
  const RowIndex row = rows[static_cast<std::size_t>(Below(static_cast<int>(rows.size())))];
  lastEvent_ = "click on row " + std::to_string(row);
  ClickOnBoard(gameState.rows[row].rect);
}

void RandomPlayer::PushButton() {
  const win::HWND main = MainWindow();
  if (!main) return Click();
  if (Below(2) == 0) {
    lastEvent_ = "Enter on the board";
    headless_->TypeKey(win::GetBackendWindow(main), win::VK_RETURN);
    return;
  }
  lastEvent_ = "click on the button";
  ClickOnBoard(boardLayout.buttonRect);
}

void RandomPlayer::PlayKey() {
  const win::HWND main = MainWindow();
  if (!main) return PressKey();
  const int key = PlayKeys[Below(static_cast<int>(std::size(PlayKeys)))];
  lastEvent_ = "key " + std::to_string(key) + " on the board";
  headless_->TypeKey(win::GetBackendWindow(main), key);
}

void RandomPlayer::AskHint() {
  const win::HWND main = MainWindow();
  if (!main) return PressKey();
  lastEvent_ = "H on the board";
  headless_->TypeKey(win::GetBackendWindow(main), 'H');
}

// Mostly Enter (OK, or the default button), else a close request (Cancel);
// an open menu or list is closed with Escape.
void RandomPlayer::AnswerDialog() {
  const win::HWND active = win::GetActiveWindow();
  const win::BackendWindow w = win::GetBackendWindow(active);
  if (!w) return Pause();
  if (active == MainWindow()) {
    if (win::CountLayer().nestedLoops == 0) return Pause();
    lastEvent_ = "Escape in a menu or list";
    headless_->TypeKey(w, win::VK_ESCAPE);
    return;
  }
  if (Below(4) != 0) {
    lastEvent_ = "Enter in window " + std::to_string(w);
    headless_->TypeKey(w, win::VK_RETURN);
    return;
  }
  lastEvent_ = "close request to window " + std::to_string(w);
  headless_->RequestClose(w);
}

// Alt and the popup's letter, then the item's letter, typed as text as
// an open popup reads it.
void RandomPlayer::MenuKeys(int popup, int item) {
  const win::HWND main = MainWindow();
  if (!main) return PressKey();
  const win::BackendWindow w = win::GetBackendWindow(main);
  lastEvent_ = std::string("menu keys Alt+") + static_cast<char>(popup) + ", " + static_cast<char>(item);
  headless_->PressKey(w, win::VK_MENU);
  headless_->TypeKey(w, popup);
  headless_->ReleaseKey(w, win::VK_MENU);
  headless_->TypeKey(w, item, std::string(1, static_cast<char>(item - 'A' + 'a')));
}

void RandomPlayer::OpenNewPlayers() {
  if (DialogOpen()) return AnswerDialog();
  MenuKeys('G', 'P');
}

void RandomPlayer::ToggleComputer() {
  if (DialogOpen()) return AnswerDialog();
  MenuKeys('O', 'M');
}

// In the New Players dialog, a click on one player or two.
void RandomPlayer::ChoosePlayers() {
  const win::HWND dialog = win::GetActiveWindow();
  const win::HWND choice = win::GetDlgItem(dialog, Below(2) == 0 ? OnePlayerButton : TwoPlayersButton);
  if (!choice) return Pause();
  win::RECT r;
  win::GetWindowRect(choice, &r);
  const win::BackendWindow w = win::GetBackendWindow(dialog);
  const win::POINT origin = headless_->Window(w)->position;
  lastEvent_ = "players chosen with control " + std::to_string(win::GetDlgCtrlID(choice));
  headless_->Click(w, {(r.left + r.right) / 2 - origin.x, (r.top + r.bottom) / 2 - origin.y});
}

}  // namespace abuse
