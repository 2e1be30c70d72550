// A running layer on the headless backend for the platform tests, and a
// window procedure that records the messages it is sent.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/api/keys.h"
#include "platform/api/layer.h"
#include "platform/core/stale_handle.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"

namespace win::test {

// Each logged message reads "<window text> <message>", the window named by
// its text.
inline std::vector<std::string> messageLog;
inline std::set<UINT> loggedMessages;
// Handles a message before DefWindowProc would; returns a result to stop.
inline std::function<std::optional<LRESULT>(HWND, UINT, WPARAM, LPARAM)> onMessage;

inline const char* MessageName(UINT message) {
  struct Name {
    UINT message;
    const char* name;
  };
  static const Name kNames[] = {
      {WM_CREATE, "WM_CREATE"},
      {WM_DESTROY, "WM_DESTROY"},
      {WM_ACTIVATE, "WM_ACTIVATE"},
      {WM_SETFOCUS, "WM_SETFOCUS"},
      {WM_KILLFOCUS, "WM_KILLFOCUS"},
      {WM_ENABLE, "WM_ENABLE"},
      {WM_PAINT, "WM_PAINT"},
      {WM_CLOSE, "WM_CLOSE"},
      {WM_ERASEBKGND, "WM_ERASEBKGND"},
      {WM_KEYDOWN, "WM_KEYDOWN"},
      {WM_KEYUP, "WM_KEYUP"},
      {WM_CHAR, "WM_CHAR"},
      {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"},
      {WM_SYSKEYUP, "WM_SYSKEYUP"},
      {WM_SYSCHAR, "WM_SYSCHAR"},
      {WM_COMMAND, "WM_COMMAND"},
      {WM_TIMER, "WM_TIMER"},
      {WM_MOUSEMOVE, "WM_MOUSEMOVE"},
      {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"},
      {WM_LBUTTONUP, "WM_LBUTTONUP"},
      {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"},
      {WM_NCLBUTTONDOWN, "WM_NCLBUTTONDOWN"},
      {WM_USER, "WM_USER"},
      {WM_USER + 1, "WM_USER+1"},
  };
  for (const Name& n : kNames) {
    if (n.message == message) return n.name;
  }
  return "WM_?";
}

inline std::string WindowName(HWND hwnd) {
  char text[64] = {};
  GetWindowText(hwnd, text, sizeof text);
  return text;
}

inline LRESULT RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (loggedMessages.count(message)) messageLog.push_back(WindowName(hwnd) + " " + MessageName(message));
  if (onMessage) {
    if (std::optional<LRESULT> result = onMessage(hwnd, message, wParam, lParam)) return *result;
  }
  return DefWindowProc(hwnd, message, wParam, lParam);
}

class LayerTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(HeadlessOptions{}); }
  void TearDown() override {
    // The handler may refer to the test's locals, gone by now.
    onMessage = nullptr;
    ShutdownLayer();
    messageLog.clear();
    loggedMessages.clear();
    detail::SetStaleHandleAsserts(true);
  }

  void Start(HeadlessOptions options) {
    auto backend = std::make_unique<HeadlessBackend>(options);
    headless = backend.get();
    InitLayer(std::move(backend));
    background = CreateSolidBrush(kBackground);
    AddClass("Recorder", 0);
    AddClass("DoubleClicker", CS_DBLCLKS);
  }

  // A class of recording windows on the green background.
  ATOM AddClass(const char* name, UINT style, const char* menu = nullptr, HCURSOR cursor = HCURSOR()) {
    WNDCLASS wc;
    wc.style = style;
    wc.lpfnWndProc = RecordingProc;
    wc.hCursor = cursor;
    wc.hbrBackground = background;
    wc.lpszMenuName = menu;
    wc.lpszClassName = name;
    return RegisterClass(&wc);
  }

  // A top-level window 200 by 150 with a caption, hidden.
  HWND MakeMain(const char* name = "main", DWORD style = WS_CAPTION | WS_SYSMENU) {
    return CreateWindow("Recorder", name, style, 10, 20, 200, 150, HWND(), HMENU(), HINSTANCE(), nullptr);
  }
  HWND MakeChild(HWND parent, const char* name, RECT r, int id = 0, DWORD style = WS_CHILD | WS_VISIBLE) {
    return CreateWindow("Recorder", name, style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                        HMENU(static_cast<std::uint32_t>(id)), HINSTANCE(), nullptr);
  }

  // Dispatches every message that is ready without waiting, then shows
  // what was drawn.
  void Pump() {
    MSG msg;
    while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) {
        PostQuitMessage(msg.wParam);
        break;
      }
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
    GdiFlush();
  }

  void Log(std::initializer_list<UINT> messages) {
    loggedMessages = messages;
    messageLog.clear();
  }

  static constexpr COLORREF kBackground = RGB(0, 128, 0);
  HeadlessBackend* headless = nullptr;
  HBRUSH background;
};

}  // namespace win::test
