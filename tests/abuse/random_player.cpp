#include "random_player.h"

#include <iterator>
#include <vector>

#include "engine/game_state.h"
#include "game_invariants.h"
#include "platform/api/keys.h"
#include "platform/api/win_user.h"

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

// Pieces of what a person types or pastes: letters, accents, letters
// beyond Windows-1252, control characters and line breaks.
const char* const TextPieces[] = {"a", "Z", "7", " ", "é", "ß", "€", "日", "\t", "\x01", "\r\n", "\x7f", "&", "%s"};

}  // namespace

void RandomPlayer::Join(win::HeadlessBackend& headless) {
  headless_ = &headless;
  current_ = this;
  baselineTaken_ = false;
  win::WNDCLASS wc;
  wc.lpfnWndProc = Proc;
  wc.lpszClassName = ClassName;
  win::RegisterClass(&wc);
  window_ = win::CreateWindow(ClassName, "", win::WS_POPUP, 0, 0, 0, 0, win::HWND(), win::HMENU(), win::HINSTANCE(),
                              nullptr);
  win::SetTimer(window_, Timer, 1, nullptr);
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
  if (fault_.empty()) {
    if (std::string fault = CheckAll(); !fault.empty()) {
      fault_ = "after event " + std::to_string(eventsDone_) + " (" + lastEvent_ + "): " + fault;
    }
  }
  if (!fault_.empty() || eventsLeft_ <= 0) {
    win::KillTimer(window_, Timer);
    win::PostQuitMessage(0);  // ends every nested loop, then the program's
    return;
  }
  Act();
  --eventsLeft_;
  ++eventsDone_;
  win::SetTimer(window_, Timer, Pauses[Below(static_cast<int>(std::size(Pauses)))], nullptr);
}

std::string RandomPlayer::CheckAll() {
  if (std::string fault = GameFault(gameState); !fault.empty()) return fault;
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

void RandomPlayer::Act() {
  struct Weighted {
    int weight;
    void (RandomPlayer::*event)();
  };
  // Mostly clicks and keys, which play the game; a close request, which
  // can end the program, seldom.
  static constexpr Weighted Events[] = {
      {64, &RandomPlayer::Click}, {48, &RandomPlayer::PressKey}, {16, &RandomPlayer::MovePointer},
      {16, &RandomPlayer::TypeText}, {12, &RandomPlayer::Paste},  {1, &RandomPlayer::CloseWindow},
  };
  if (!win::GetActiveWindow() && ShownWindows().empty()) return;
  int total = 0;
  for (const Weighted& e : Events) total += e.weight;
  int pick = Below(total);
  for (const Weighted& e : Events) {
    if (pick < e.weight) {
      (this->*e.event)();
      return;
    }
    pick -= e.weight;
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

}  // namespace abuse
