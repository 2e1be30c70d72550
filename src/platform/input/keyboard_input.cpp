// Key events become key messages for the focus window; TranslateMessage
// turns a key press into the characters it typed.
#include <array>
#include <cctype>

#include "platform/input/input.h"
#include "platform/access/access_events.h"
#include "platform/api/keys.h"
#include "platform/text/cp1252.h"

namespace win {

namespace detail {

namespace {

// The previous key state and transition bits of a key message's lParam.
constexpr LPARAM kAltHeld = 1 << 29;
constexpr LPARAM kWasDown = 1 << 30;
constexpr LPARAM kReleased = static_cast<LPARAM>(0x80000000u);

// The text event the backend reports right behind a key press, or null.
const BackendEvent* TypedTextAhead(InputState& in) {
  if (in.events.empty()) {
    BackendEvent next;
    if (!Layer().backend->WaitEvent(next, 0)) return nullptr;
    in.events.push_back(PendingInput{std::move(next), false});
  }
  const BackendEvent& ahead = in.events.front().event;
  return ahead.type == BackendEventType::Text ? &ahead : nullptr;
}

// The text a key press typed belongs to its key-down message, for
// TranslateMessage.
void TakeTypedText(InputState& in, int key) {
  in.keyText.clear();
  in.keyTextVk = static_cast<WPARAM>(key);
  if (const BackendEvent* text = TypedTextAhead(in)) {
    in.keyText = text::ToCp1252(text->text);
    in.events.pop_front();
  }
}

// A screen reader hears each key first, and may take it for itself (one
// of its own commands); the text the key typed then goes with it.
bool TakenByReader(InputState& in, const BackendEvent& event, bool down) {
  if (!access::TheModule()) return false;
  access::Key key{down, event.keysym, event.keycode, event.keyModifiers, event.time, {}};
  if (const BackendEvent* text = down ? TypedTextAhead(in) : nullptr) key.text = text->text;
  if (!access::NotifyKey(key)) return false;
  if (down && TypedTextAhead(in)) in.events.pop_front();
  return true;
}

}  // namespace

std::optional<MSG> KeyMessage(const PendingInput& input) {
  LayerState& layer = Layer();
  InputState& in = layer.input;
  const BackendEvent& event = input.event;
  bool down = event.type == BackendEventType::KeyDown;
  in.shift = event.shift;
  in.ctrl = event.ctrl;
  in.alt = event.alt;
  // A key the program has no code for comes for the reader alone.
  if (TakenByReader(in, event, down) || event.key == 0) return std::nullopt;
  in.keysDown[event.key & 0xFF] = down;
  if (down) TakeTypedText(in, event.key);

  // Keys go to the focus window, whichever window the backend saw them in:
  // a key typed just after a dialog opened reaches its owner's window
  // until the window system hands the keyboard over, and belongs to the
  // dialog all the same.
  Window* top = TopLevelForBackend(event.window);
  if (!top) return std::nullopt;
  HWND target = layer.focus ? layer.focus : top->self;
  if (!IsEnabledChain(target)) return std::nullopt;
  bool system = event.alt || event.key == VK_F10 || event.key == VK_MENU;
  MSG msg;
  msg.hwnd = target;
  msg.message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  msg.wParam = static_cast<WPARAM>(event.key);
  msg.lParam =
      1 | (event.alt ? kAltHeld : 0) | (event.repeat || !down ? kWasDown : 0) | (down ? 0 : kReleased);
  return msg;
}

}  // namespace detail

namespace {

struct ControlKey {
  int key;
  char character;
};

constexpr std::array<ControlKey, 4> kControlKeys{{
    {VK_BACK, '\b'},
    {VK_TAB, '\t'},
    {VK_RETURN, '\r'},
    {VK_ESCAPE, '\x1B'},
}};

// What a key types when the backend reported no text for it.
std::string CharactersOfKey(int key, bool system, const detail::InputState& in) {
  bool letter = key >= 'A' && key <= 'Z';
  bool digit = key >= '0' && key <= '9';
  if (system && (letter || digit)) {
    return std::string(1, static_cast<char>(letter && !in.shift ? std::tolower(key) : key));
  }
  if (system) return {};
  if (in.ctrl && letter) return std::string(1, static_cast<char>(key - 'A' + 1));
  for (const ControlKey& k : kControlKeys) {
    if (k.key == key) return std::string(1, k.character);
  }
  return {};
}

}  // namespace

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  detail::InputState& in = detail::Layer().input;
  bool system = msg->message == WM_SYSKEYDOWN;
  std::string typed;
  if (in.keyTextVk == msg->wParam && !in.keyText.empty()) {
    typed = std::move(in.keyText);
    in.keyText.clear();
  } else {
    typed = CharactersOfKey(msg->wParam, system, in);
  }
  for (char c : typed)
    PostMessage(msg->hwnd, system ? WM_SYSCHAR : WM_CHAR, static_cast<BYTE>(c), msg->lParam);
  return !typed.empty();
}

int GetKeyState(int virtualKey) {
  const detail::InputState& in = detail::Layer().input;
  constexpr int kDown = static_cast<std::int16_t>(0x8000);
  struct Held {
    int key;
    bool down;
  };
  const std::array<Held, 3> held{{
      {VK_SHIFT, in.shift},
      {VK_CONTROL, in.ctrl},
      {VK_MENU, in.alt},
  }};
  for (const Held& h : held) {
    if (h.key == virtualKey) return h.down ? kDown : 0;
  }
  return in.keysDown[virtualKey & 0xFF] ? kDown : 0;
}

}  // namespace win
