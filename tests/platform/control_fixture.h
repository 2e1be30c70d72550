// A shown main window for the standard controls' tests, with the
// notifications its controls send it and the pixels they draw.
#pragma once

#include <string>
#include <vector>

#include "layer_fixture.h"
#include "platform/api/win_controls.h"

namespace win::test {

class ControlTest : public LayerTest {
 protected:
  void SetUp() override {
    LayerTest::SetUp();
    main = MakeMain();
    ShowWindow(main, SW_SHOWNORMAL);
    Pump();
    window = GetBackendWindow(main);
    // Each WM_COMMAND reads "<id> <code>"; one from a window other than
    // the control it names is marked.
    onMessage = [this](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
      if (hwnd != main || message != WM_COMMAND) return std::nullopt;
      HWND from = WindowFromWord(LOWORD(static_cast<std::uint32_t>(lParam)));
      std::string mark = GetDlgCtrlID(from) == wParam ? "" : " from elsewhere";
      commands.push_back(std::to_string(wParam) + " " + std::to_string(HIWORD(static_cast<std::uint32_t>(lParam))) +
                         mark);
      return 0;
    };
  }

  HWND MakeControl(const char* className, const char* text, DWORD style, RECT r, int id) {
    return CreateWindow(className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                        r.bottom - r.top, main, HMENU(static_cast<std::uint32_t>(id)), HINSTANCE(), nullptr);
  }

  // A point of the control in the main window's client area, which the
  // backend window shows from its top-left.
  static POINT At(HWND control, int x, int y) {
    RECT r;
    GetWindowRect(control, &r);
    POINT p{r.left + x, r.top + y};
    return p;
  }
  POINT InMain(POINT screen) const {
    ScreenToClient(main, &screen);
    return screen;
  }
  COLORREF Pixel(HWND control, int x, int y) {
    GdiFlush();
    POINT p = InMain(At(control, x, y));
    return headless->PixelAt(window, p.x, p.y);
  }
  void Click(HWND control, int x, int y) {
    headless->Click(window, InMain(At(control, x, y)));
    Pump();
  }
  // Every pixel of the control's rectangle, row by row.
  std::vector<COLORREF> Pixels(HWND control) {
    RECT r;
    GetClientRect(control, &r);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < r.bottom; ++y) {
      for (int x = 0; x < r.right; ++x) pixels.push_back(Pixel(control, x, y));
    }
    return pixels;
  }
  static int Count(const std::vector<COLORREF>& pixels, COLORREF color) {
    return static_cast<int>(std::count(pixels.begin(), pixels.end(), color));
  }
  void TypeText(const std::string& text) {
    for (char c : text) headless->TypeKey(window, std::toupper(static_cast<unsigned char>(c)), std::string(1, c));
    Pump();
  }

  static constexpr COLORREF kBlack = RGB(0, 0, 0);
  static constexpr COLORREF kWhite = RGB(255, 255, 255);
  static constexpr COLORREF kFace = RGB(192, 192, 192);
  static constexpr COLORREF kShadow = RGB(128, 128, 128);  // also the grey of disabled text
  static constexpr COLORREF kHighlight = RGB(0, 0, 128);

  HWND main;
  BackendWindow window = 0;
  std::vector<std::string> commands;
};

}  // namespace win::test
