// The "static" class: a line of text aligned left, centred or right (grey
// while disabled), or an icon named by the window text. Statics take no
// input: the mouse passes through them to the window beneath.
#include <string>

#include "platform/controls/control_base.h"
#include "platform/controls/control_classes.h"

namespace win::controls {

namespace {

struct StaticState : ControlState {
  HICON icon;
};

struct TextKind {
  DWORD type;
  UINT format;
};

constexpr std::array<TextKind, 3> kTextKinds{{
    {SS_LEFT, DT_LEFT},
    {SS_CENTER, DT_CENTER},
    {SS_RIGHT, DT_RIGHT},
}};

DWORD StyleOf(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

bool IsIcon(HWND hwnd) { return (StyleOf(hwnd) & SS_TYPEMASK) == SS_ICON; }

// A kind the class does not draw shows its text at the left.
UINT TextFormat(HWND hwnd) {
  DWORD style = StyleOf(hwnd);
  UINT format = DT_LEFT;
  for (const TextKind& kind : kTextKinds) {
    if (kind.type == (style & SS_TYPEMASK)) format = kind.format;
  }
  return format | DT_TOP | DT_SINGLELINE | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
}

void Draw(HWND hwnd, const StaticState& state, HDC dc) {
  RECT r = ClientRectOf(hwnd);
  if (IsRectEmpty(&r)) return;
  FillParentBackground(hwnd, dc, r);
  if (IsIcon(hwnd)) {
    DrawIcon(dc, 0, 0, state.icon);
    return;
  }
  FontGuard font(dc, state.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, TextColor(hwnd, COLOR_WINDOWTEXT));
  DrawText(dc, ControlText(hwnd), &r, TextFormat(hwnd));
}

void Redraw(HWND hwnd, const StaticState& state) { DrawNow<StaticState, Draw>(hwnd, state); }

HICON IconNamedByText(HWND hwnd, HINSTANCE instance) {
  return LoadIcon(instance, std::string(ControlText(hwnd)).c_str());
}

// An icon control takes the icon's size; without an icon it keeps the
// size it was given, and only marks a place.
LRESULT OnCreate(HWND hwnd, StaticState& state, WPARAM, LPARAM lParam) {
  const CREATESTRUCT* create = LParamTo<const CREATESTRUCT>(lParam);
  if (!IsIcon(hwnd) || !create) return 0;
  state.icon = IconNamedByText(hwnd, create->hInstance);
  if (state.icon) {
    MoveWindow(hwnd, create->x, create->y, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), FALSE);
  }
  return 0;
}

LRESULT OnSetText(HWND hwnd, StaticState& state, WPARAM wParam, LPARAM lParam) {
  LRESULT result = DefWindowProc(hwnd, WM_SETTEXT, wParam, lParam);
  if (IsIcon(hwnd)) state.icon = IconNamedByText(hwnd, HINSTANCE());
  Redraw(hwnd, state);
  return result;
}

LRESULT OnEnable(HWND hwnd, StaticState& state, WPARAM, LPARAM) {
  Redraw(hwnd, state);
  return 0;
}

LRESULT OnEraseBackground(HWND, StaticState&, WPARAM, LPARAM) { return 1; }
LRESULT OnGetDlgCode(HWND, StaticState&, WPARAM, LPARAM) { return DLGC_STATIC; }
LRESULT OnHitTest(HWND, StaticState&, WPARAM, LPARAM) { return HTTRANSPARENT; }

constexpr auto kRules = std::to_array<MessageRule<StaticState>>({
    {WM_CREATE, OnCreate},
    {WM_PAINT, OnPaint<StaticState, Draw>},
    {WM_ERASEBKGND, OnEraseBackground},
    {WM_SETTEXT, OnSetText},
    {WM_ENABLE, OnEnable},
    {WM_SETFONT, OnSetFont<StaticState>},
    {WM_GETFONT, OnGetFont<StaticState>},
    {WM_GETDLGCODE, OnGetDlgCode},
    {WM_NCHITTEST, OnHitTest},
});

}  // namespace

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  return Dispatch(kRules, hwnd, message, wParam, lParam);
}

}  // namespace win::controls
