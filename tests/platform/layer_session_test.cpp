// A layer session ends with everything it made: its handles are stale in
// the next session, even where the next session's objects take their slots.
#include "layer_fixture.h"
#include "platform/api/win_menus.h"
#include "platform/core/stale_handle.h"
#include "platform/gdi/gdi_state.h"

namespace win::test {
namespace {

class LayerSessionTest : public LayerTest {};

struct Handles {
  HPEN pen;
  HDC dc;
  HWND window;
  HMENU menu;
  HWND control;
};

// One object of each kind, made in the same order in every session.
Handles MakeOneOfEach() {
  static constexpr MenuTemplateItem kItems[] = {{"&File", 0, MF_POPUP}, {"&New", 1}};
  static constexpr MenuTemplate kMenu{kItems};
  RegisterMenu("SESSIONMENU", kMenu);
  Handles h;
  h.pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  h.dc = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  h.window = CreateWindow("Recorder", "main", WS_CAPTION, 0, 0, 100, 80, HWND(), HMENU(), HINSTANCE(), nullptr);
  h.menu = LoadMenu(HINSTANCE(), "SESSIONMENU");
  h.control = CreateWindow("button", "OK", WS_CHILD, 0, 0, 40, 20, h.window, HMENU(7), HINSTANCE(), nullptr);
  return h;
}

struct Kind {
  const char* name;
  bool (*live)(const Handles&);
};

// A button answers WM_GETDLGCODE from its state; a stale one gets 0.
constexpr Kind kKinds[] = {
    {"pen", [](const Handles& h) { return detail::FindGdiObject(h.pen, "a test") != nullptr; }},
    {"DC", [](const Handles& h) { return GetDeviceCaps(h.dc, LOGPIXELSX) != 0; }},
    {"window", [](const Handles& h) { return IsWindow(h.window) != FALSE; }},
    {"menu", [](const Handles& h) { return GetMenuItemCount(h.menu) >= 0; }},
    {"control", [](const Handles& h) { return SendMessage(h.control, WM_GETDLGCODE, 0, 0) != 0; }},
};

TEST_F(LayerSessionTest, HandlesOfOneSessionAreStaleInTheNext) {
  const Handles before = MakeOneOfEach();
  for (const Kind& k : kKinds) ASSERT_TRUE(k.live(before)) << k.name;
  ShutdownLayer();
  Start(HeadlessOptions{});
  const Handles after = MakeOneOfEach();
  detail::SetStaleHandleAsserts(false);
  for (const Kind& k : kKinds) {
    EXPECT_FALSE(k.live(before)) << k.name << " of the first session";
    EXPECT_TRUE(k.live(after)) << k.name << " of the second session";
  }
}

}  // namespace
}  // namespace win::test
