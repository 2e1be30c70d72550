// The board in a real window of the layer, on the headless backend: the
// layout read from the platform, fonts made in WM_CREATE, the paint
// handler, the card's repaint and a change of colours.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "board_fixture.h"
#include "engine/game_state.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/gdi/device_context.h"
#include "platform/api/layer.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "storage/settings.h"
#include "ui/board_fonts.h"
#include "ui/board_layout.h"
#include "ui/board_paint.h"
#include "ui/color_scheme.h"
#include "ui/status_line.h"

using namespace win;

namespace {

// Compares the pixels a window of the layer presents with the same drawing made on a separate
// surface. Setup starts the layer on a headless backend, makes the colour objects, computes the
// layout and creates a main window with a red child where the button goes. Both windows start
// hidden: StartGame fills in a running game and shows the child, then Show brings up the main
// window and flushes its paint. The drawing code reads the global game state, settings, layout and
// drawing set, so a test changes those and then looks at pixels.
constexpr COLORREF ChildColor = RGB(255, 0, 0);

LRESULT BoardProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // Runs inside CreateWindow, so the fonts exist by the time SetUp returns and a test can check
    // them without showing the window.
    case WM_CREATE: CreateBoardFonts(hwnd); return 0;
    case WM_PAINT: PaintBoard(hwnd); return 0;
    default: return DefWindowProc(hwnd, message, wParam, lParam);
  }
}

// Stands in for the action button: paints itself red.
LRESULT ChildProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_PAINT) return DefWindowProc(hwnd, message, wParam, lParam);
  PAINTSTRUCT paint;
  // BeginPaint also marks the area as painted; without it the window would keep asking for
  // WM_PAINT.
  BeginPaint(hwnd, &paint);
  const HBRUSH red = CreateSolidBrush(ChildColor);
  RECT client;
  GetClientRect(hwnd, &client);
  FillRect(paint.hdc, &client, red);
  EndPaint(hwnd, &paint);
  DeleteObject(red);
  return 0;
}

class BoardWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    // The game state and settings are globals that outlive a test, so each test starts from fresh
    // values.
    gameState = GameState{};
    settings = Settings{};
    auto backend = std::make_unique<HeadlessBackend>();
    // The layer takes ownership of the backend on the next line; this plain pointer stays usable
    // until ShutdownLayer.
    headless = backend.get();
    InitLayer(std::move(backend));
    // Must come before the class is registered, because the class takes its background brush from
    // the drawing set.
    CreateColorObjects();
    WNDCLASS wc;
    wc.lpfnWndProc = BoardProc;
    wc.hbrBackground = drawingSet.backgroundBrush;
    wc.lpszClassName = "Board";
    RegisterClass(&wc);
    wc.lpfnWndProc = ChildProc;
    wc.hbrBackground = nullptr;
    wc.lpszClassName = "Child";
    RegisterClass(&wc);
    // Needs the running layer, since the layout is read from the platform. It fills boardLayout,
    // used below to place the child, and returns the size for the main window.
    window = ComputeBoardLayout();
    main = CreateWindow("Board", "Board", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT, 0, window.width,
                        window.height, HWND(), HMENU(), HINSTANCE(), nullptr);
    const BoardRect& b = boardLayout.buttonRect;
    child = CreateWindow("Child", "", WS_CHILD, b.left, b.top, b.right - b.left, b.bottom - b.top, main,
                         HMENU(201), HINSTANCE(), nullptr);
    GetClientRect(main, &client);
    std::strcpy(gameState.names[0], "Alice");
  }
  void TearDown() override {
    // Destroying the parent destroys the child too. The windows go before the brushes they paint
    // with, and the layer goes last because both earlier steps call into it.
    DestroyWindow(main);
    DestroyDrawingSet();
    ShutdownLayer();
  }

  void StartGame() {
    gameState.noGameYet = 0;
    gameState.numPlayers = 1;
    gameState.turnsLeft = 13;
    gameState.rollCount = 1;
    gameState.pendingRow = NoRow;
    // Both players' columns are emptied, then one row gets a 9 so that the painted card holds a
    // score.
    for (ScoreRow& row : gameState.rows) row.score[0] = row.score[1] = EmptyCell;
    gameState.rows[2].score[0] = 9;
    gameState.dice[3].keep = 0;
    ShowWindow(child, SW_SHOWNORMAL);
  }
  void Show() {
    ShowWindow(main, SW_SHOWNORMAL);
    // UpdateWindow handles the paint at once instead of waiting for a message loop, and GdiFlush
    // presents what was drawn before pixels are read.
    UpdateWindow(main);
    GdiFlush();
  }
  COLORREF Shown(int x, int y) const { return headless->PixelAt(GetBackendWindow(main), x, y); }

  // The client area as the board's drawing makes it on a surface of its own.
  Surface Drawn() const {
    // The expected picture is clipped to the client area and built in layers: background, status
    // line, then board. It has no button, which is why the comparison treats the child's rectangle
    // separately.
    Surface s(client.right, client.bottom, 1);
    const HDC dc = detail::CreateDeviceContext(detail::DcTarget{&s, {}, {client}, {}, {}});
    FillRect(dc, &client, drawingSet.backgroundBrush);
    DrawStatusLine(dc, client, GetSystemMetrics(SM_CYMENU), gameState.names[gameState.curPlayer]);
    DrawBoard(dc, client);
    detail::DestroyDeviceContext(dc);
    return s;
  }
  // Every client pixel as shown equals the drawn one, except under the child.
  void ExpectShownAsDrawn() const {
    const Surface drawn = Drawn();
    const BoardRect& b = boardLayout.buttonRect;
    for (int y = 0; y < client.bottom; ++y) {
      for (int x = 0; x < client.right; ++x) {
        // Right and bottom edges are exclusive, as in a RECT, so the child covers exactly the
        // width and height given to CreateWindow.
        const bool underChild = x >= b.left && x < b.right && y >= b.top && y < b.bottom;
        ASSERT_EQ(Shown(x, y), underChild ? ChildColor : ColorFromPixel(drawn.at(x, y))) << x << ", " << y;
      }
    }
  }

  HeadlessBackend* headless = nullptr;
  WindowSize window{};
  HWND main;
  HWND child;
  RECT client;
};

TEST_F(BoardWindowTest, LayoutFromThePlatformIsTheWorkedExample) {
  EXPECT_EQ(window.width, 432);
  EXPECT_EQ(window.height, 388);
  const BoardRect& card = boardLayout.cardRect;
  EXPECT_EQ((RECT{card.left, card.top, card.right, card.bottom}), (RECT{24, 84, 408, 314}));
  EXPECT_EQ(boardLayout.statusCharWidth, 7);
  EXPECT_EQ(boardLayout.statusLineHeight, 16);
  // A big font equal to the stock one would mean that WM_CREATE had not made the board's own.
  EXPECT_NE(drawingSet.bigFont, HFONT(GetStockObject(SYSTEM_FONT)));
}

TEST_F(BoardWindowTest, BeforeTheFirstGameOnlyTheVersionShows) {
  gameState.noGameYet = 1;
  Show();
  // The status strip is as tall as a menu bar and has a one-pixel black line above it, hence the
  // extra 1.
  const int stripTop = client.bottom - GetSystemMetrics(SM_CYMENU) - 1;
  EXPECT_EQ(Shown(40, 42), RGB(0, 128, 0));   // no die
  EXPECT_EQ(Shown(100, 200), RGB(0, 128, 0)); // no card
  EXPECT_EQ(Shown(415, 200), RGB(0, 128, 0)); // no shadow
  EXPECT_EQ(Shown(200, stripTop), RGB(0, 0, 0));
  EXPECT_EQ(Shown(200, stripTop + 1), RGB(255, 255, 255));

  // The version text, as the status line draws it.
  Surface s(client.right, client.bottom, 1);
  const HDC dc = detail::CreateDeviceContext(detail::DcTarget{&s, {}, {client}, {}, {}});
  DrawStatusLine(dc, client, GetSystemMetrics(SM_CYMENU), VersionText);
  detail::DestroyDeviceContext(dc);
  // The second surface gets no background fill, so only rows from the strip's top line down are
  // compared.
  for (int y = stripTop; y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) ASSERT_EQ(Shown(x, y), ColorFromPixel(s.at(x, y))) << x << ", " << y;
  }
}

TEST_F(BoardWindowTest, PaintShowsTheWholeBoardWithTheButtonOnTop) {
  StartGame();
  Show();
  ExpectShownAsDrawn();
  // TRUE asks for the background to be erased as well, so this second round shows that an erase
  // and repaint gives the same picture and leaves the button on top.
  InvalidateRect(main, nullptr, TRUE);
  UpdateWindow(main);
  GdiFlush();
  ExpectShownAsDrawn();
}

TEST_F(BoardWindowTest, RepaintCardRedrawsTheCardBeforeReturning) {
  StartGame();
  Show();
  // Scribble over the card and a die, then show the next player's score.
  const HDC dc = GetDC(main);
  // Reaches from above the card, whose top is at 84, down into it, so one fill soils both a die
  // and the card.
  const RECT scribble{0, 40, 430, 200};
  FillRect(dc, &scribble, HBRUSH(GetStockObject(GRAY_BRUSH)));
  ReleaseDC(main, dc);
  gameState.rows[2].score[0] = 12;
  // No UpdateWindow or GdiFlush follows, so the pixels below pass only if the card has been
  // painted and presented by the time the call returns.
  RepaintCard(main);
  EXPECT_EQ(Shown(100, 150), RGB(255, 255, 255));  // the card is back
  EXPECT_EQ(Shown(40, 60), RGB(128, 128, 128));    // the die, outside the card, is not
  EXPECT_EQ(Shown(200, 100), ChildColor);
}

TEST_F(BoardWindowTest, ColourChangeRepaintsEverythingAtOnce) {
  StartGame();
  Show();
  settings.colorRole[0] = 4;   // background dark red
  settings.colorRole[1] = 14;  // dice yellow
  settings.colorRole[3] = 11;  // card cyan
  // Nothing flushes or updates after this call either; the new colours must already be on the
  // screen when it returns.
  RecreateColorObjects(main);
  // The window class has to hold the new brush too, or the next erase would still use the old one.
  EXPECT_EQ(GetClassWord(main, GCW_HBRBACKGROUND), drawingSet.backgroundBrush);
  EXPECT_EQ(Shown(5, 5), RGB(128, 0, 0));
  EXPECT_EQ(Shown(40, 60), RGB(255, 255, 0));
  EXPECT_EQ(Shown(100, 150), RGB(0, 255, 255));
  // Drawn reads the drawing set afresh, so the expected picture is already in the new colours.
  ExpectShownAsDrawn();
}

}  // namespace
