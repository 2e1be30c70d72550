// A combo box of sixteen colours in a shown main window whose procedure
// measures and draws the items as the Colors dialog does (a swatch in a
// selection ring in a focus ring) and records every owner-draw request.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "control_fixture.h"
#include "platform/api/win_combo.h"

namespace win::test {

// The sixteen colours of the palette, in order.
inline const COLORREF kColors[16] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128), RGB(0, 128, 128), RGB(128, 128, 128),
    RGB(192, 192, 192), RGB(255, 0, 0),   RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

class ComboTest : public ControlTest {
 protected:
  static constexpr int kId = 100;
  static constexpr int kItemHeight = 16;
  // The Colors dialog's combo box: 64 by 96 dialog units.
  static constexpr RECT kComboRect{20, 10, 116, 166};

  void SetUp() override {
    ControlTest::SetUp();
    auto commandLog = onMessage;
    onMessage = [this, commandLog](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
      if (hwnd == main && message == WM_MEASUREITEM) return Measure(wParam, lParam);
      if (hwnd == main && message == WM_DRAWITEM) return Draw(lParam);
      if (hwnd == main && message == WM_TIMER && onTimer) onTimer(wParam);
      return commandLog(hwnd, message, wParam, lParam);
    };
    combo = MakeCombo(kComboRect, 16);
    other = MakeControl("button", "other", 0, RECT{150, 10, 190, 30}, 1);
    SendMessage(combo, CB_SETCURSEL, 5, 0);
    Pump();
    draws.clear();
    commands.clear();
    measures.clear();
  }
  void TearDown() override {
    headless->SetIdleHandler(nullptr);
    onTimer = nullptr;
    ControlTest::TearDown();
  }

  HWND MakeCombo(RECT r, int count) {
    HWND made = MakeControl("combobox", "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | WS_VSCROLL | WS_TABSTOP, r, kId);
    for (int i = 0; i < count; ++i) SendMessage(made, CB_ADDSTRING, 0, static_cast<LPARAM>(kColors[i]));
    return made;
  }

  LRESULT Measure(WPARAM wParam, LPARAM lParam) {
    auto* measure = LParamTo<MEASUREITEMSTRUCT>(lParam);
    measures.push_back(std::to_string(wParam) + " type " + std::to_string(measure->CtlType) + " id " +
                       std::to_string(measure->CtlID) + " height " + std::to_string(measure->itemHeight));
    measure->itemHeight = kItemHeight;
    return TRUE;
  }

  // Reads "<field|list> <item> <entire|select|focus> <state>", the state
  // "S" for selected and "F" for focused, "-" for neither.
  LRESULT Draw(LPARAM lParam) {
    const auto* item = LParamTo<DRAWITEMSTRUCT>(lParam);
    const char* action = item->itemAction == ODA_DRAWENTIRE ? "entire"
                         : item->itemAction == ODA_SELECT   ? "select"
                                                            : "focus";
    std::string state = std::string(item->itemState & ODS_SELECTED ? "S" : "") + (item->itemState & ODS_FOCUS ? "F" : "");
    bool dropped = SendMessage(item->hwndItem, CB_GETDROPPEDSTATE, 0, 0) != 0;
    draws.push_back(std::string(dropped ? "list " : "field ") + std::to_string(item->itemID) + " " + action + " " +
                    (state.empty() ? "-" : state));
    lastDraw = *item;
    DrawLikeColors(*item);
    return TRUE;
  }

  static void Ring(HDC dc, RECT r, int inset, COLORREF color) {
    InflateRect(&r, -inset, -inset);
    HBRUSH brush = CreateSolidBrush(color);
    FrameRect(dc, &r, brush);
    DeleteObject(brush);
  }
  static void DrawLikeColors(const DRAWITEMSTRUCT& item) {
    COLORREF selection = item.itemState & ODS_SELECTED ? kBlack : kWhite;
    COLORREF focus = item.itemState & ODS_FOCUS ? kShadow : kWhite;
    if (item.itemID >= 0 && item.itemAction == ODA_DRAWENTIRE) {
      RECT swatch = item.rcItem;
      InflateRect(&swatch, -2, -2);
      HBRUSH brush = CreateSolidBrush(item.itemData);
      FillRect(item.hDC, &swatch, brush);
      DeleteObject(brush);
    }
    if (item.itemID >= 0 && item.itemAction != ODA_FOCUS) Ring(item.hDC, item.rcItem, 1, selection);
    if (item.itemID < 0 || item.itemAction != ODA_SELECT) Ring(item.hDC, item.rcItem, 0, focus);
  }

  int Selection() { return SendMessage(combo, CB_GETCURSEL, 0, 0); }
  RECT Dropped() {
    RECT r;
    LParamPointer pointer(&r);
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, pointer.lParam());
    return r;
  }
  // The dropped list's backend window while it shows.
  BackendWindow ListWindow() const {
    for (BackendWindow w = 1; w < 64; ++w) {
      const HeadlessWindow* shown = headless->Window(w);
      if (shown && shown->desc.noActivate && shown->show == BackendShow::Normal) return w;
    }
    return 0;
  }
  // A screen point, injected through the main window's backend window.
  POINT FromScreen(POINT screen) const { return InMain(screen); }
  // The centre of item `item` of the dropped list, counting from the list's
  // first row, on the screen.
  POINT ListRow(int row) {
    RECT r = Dropped();
    return POINT{r.left + 20, r.top + 1 + row * kItemHeight + kItemHeight / 2};
  }
  void Key(int key, int modifier = 0) {
    if (modifier) headless->PressKey(window, modifier);
    headless->TypeKey(window, key);
    if (modifier) headless->ReleaseKey(window, modifier);
  }
  void ClickScreen(POINT screen, MouseButton button = MouseButton::Left) {
    POINT p = FromScreen(screen);
    headless->MoveMouse(window, p);
    headless->PressMouse(window, p, button);
    headless->ReleaseMouse(window, p, button);
  }
  // Runs `steps` one by one each time the open list has nothing left to
  // do; the last step must close the list.
  void WhileOpen(std::vector<std::function<void()>> steps) {
    auto next = std::make_shared<std::size_t>(0);
    headless->SetIdleHandler([this, steps, next] {
      if (*next < steps.size()) return steps[(*next)++]();
      ADD_FAILURE() << "the list is still open after " << *next << " steps";
      Key(VK_ESCAPE);
    });
  }

  HWND combo;
  HWND other;
  std::vector<std::string> draws;
  std::vector<std::string> measures;
  DRAWITEMSTRUCT lastDraw;
  std::function<void(WPARAM)> onTimer;
};

const std::string kSelChange = "100 1";
const std::string kDropDown = "100 7";
const std::string kCloseUp = "100 8";

}  // namespace win::test
