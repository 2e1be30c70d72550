// Inside the layer: what the standard controls share. Each control class
// keeps a state per window, dispatches its messages through a table of
// handlers, and draws through the pieces declared here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "platform/api/win_controls.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_message_table.h"
#include "platform/api/win_user.h"
#include "platform/core/layer_state.h"

namespace win::controls {

// The states of one control class's windows, made at WM_CREATE and
// dropped at WM_DESTROY. A handler holds its state shared, so the state
// outlives a notification whose receiver destroys the control. They are
// kept in the layer's record, so they end with the layer.
template <typename State>
struct ControlStates {
  std::unordered_map<std::uint32_t, std::shared_ptr<State>> byWindow;
};

template <typename State>
std::unordered_map<std::uint32_t, std::shared_ptr<State>>& StatesOf() {
  return detail::RoomRecord<ControlStates<State>>().byWindow;
}

template <typename State>
std::shared_ptr<State> FindState(HWND hwnd) {
  const auto& states = StatesOf<State>();
  const auto it = states.find(hwnd.value);
  return it == states.end() ? nullptr : it->second;
}

template <typename State>
using MessageRule = HandlerEntry<LRESULT (*)(HWND, State&, WPARAM, LPARAM)>;

// A control's window procedure: the handler of the message, or
// DefWindowProc.
template <typename State, std::size_t N>
LRESULT Dispatch(const std::array<MessageRule<State>, N>& rules, HWND hwnd, UINT message, WPARAM wParam,
                 LPARAM lParam) {
  if (message == WM_CREATE) StatesOf<State>()[hwnd.value] = std::make_shared<State>();
  std::shared_ptr<State> state = FindState<State>(hwnd);
  if (message == WM_DESTROY) StatesOf<State>().erase(hwnd.value);
  if (const auto handle = state ? FindHandler(rules, message) : nullptr) return handle(hwnd, *state, wParam, lParam);
  return DefWindowProc(hwnd, message, wParam, lParam);
}

// Every control's state starts with the font it draws with; null is the
// system font.
struct ControlState {
  HFONT font;
};

template <typename State>
LRESULT OnSetFont(HWND hwnd, State& state, WPARAM wParam, LPARAM lParam) {
  state.font = FontFromWord(wParam);
  if (LOWORD(static_cast<std::uint32_t>(lParam))) InvalidateRect(hwnd, nullptr, TRUE);
  return 0;
}

template <typename State>
LRESULT OnGetFont(HWND, State& state, WPARAM, LPARAM) {
  return static_cast<LRESULT>(state.font.value);
}

// Paints the whole control with `draw`: in WM_PAINT, and at once when its
// state changes, so that a pressed or checked look shows before the
// program's next long operation.
template <typename State>
using DrawFunction = void (*)(HWND, const State&, HDC);

template <typename State, DrawFunction<State> draw>
LRESULT OnPaint(HWND hwnd, State& state, WPARAM, LPARAM) {
  PAINTSTRUCT ps;
  if (HDC dc = BeginPaint(hwnd, &ps)) draw(hwnd, state, dc);
  EndPaint(hwnd, &ps);
  return 0;
}

template <typename State, DrawFunction<State> draw>
void DrawNow(HWND hwnd, const State& state) {
  if (!IsWindowVisible(hwnd)) return;
  HDC dc = GetDC(hwnd);
  draw(hwnd, state, dc);
  ReleaseDC(hwnd, dc);
}

// Sends WM_COMMAND with the notification code to the control's parent.
// The parent may destroy the control, so callers notify last.
void Notify(HWND hwnd, WORD code);

// The control's text as the window record holds it.
std::string_view ControlText(HWND hwnd);
RECT ClientRectOf(HWND hwnd);

// A system colour as FillRect's brush argument.
HBRUSH SysColorBrush(int index);
void FillSysColor(HDC dc, const RECT& rect, int index);
// Fills with the brush the parent erases its background with, so that a
// control's own rectangle blends with what lies around it.
void FillParentBackground(HWND hwnd, HDC dc, const RECT& rect);
// The text colour: `index`, or grey while the control is disabled.
COLORREF TextColor(HWND hwnd, int index);
// The width the text takes when drawn, '&' prefixes resolved unless
// `noPrefix`.
int ShownTextWidth(HDC dc, std::string_view text, bool noPrefix);
int LineHeight(HDC dc);
// A dotted frame made by inverting every other pixel: drawing it twice
// restores the picture.
void DrawFocusRect(HDC dc, const RECT& rect);

// Selects the control's font into a DC for the guard's lifetime.
class FontGuard {
 public:
  FontGuard(HDC dc, HFONT font);

 private:
  SelectGuard guard_;
};

// A pen or brush made for one drawing, selected while the guard lives and
// deleted after it has been selected out again.
class TemporaryObject {
 public:
  TemporaryObject(HDC dc, HGDIOBJ object) : owner_{object}, guard_(dc, object) {}

 private:
  struct Owner {
    HGDIOBJ object;
    ~Owner() { DeleteObject(object); }
  } owner_;
  SelectGuard guard_;
};

}  // namespace win::controls
