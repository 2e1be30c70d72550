// Drawing through a DC at the main window's client size: what a full
// repaint of the board costs in GDI calls, at display scale 1 and 2.
//   build/bench/gdi_bench
#include <benchmark/benchmark.h>

#include <cstdio>

#include "platform/gdi/device_context.h"
#include "platform/api/win_gdi.h"

namespace {

using namespace win;

constexpr int kWidth = 430;
constexpr int kHeight = 367;

// The DC draws into the surface by pointer, so the surface is declared first and the destructor
// destroys the DC while the surface still exists.
struct BoardDc {
  Surface surface;
  HDC dc;
  explicit BoardDc(int scale) : surface(kWidth, kHeight, scale) {
    detail::DcTarget target;
    target.surface = &surface;
    // One clip rectangle covers the whole surface in unscaled coordinates; only the surface is
    // told the scale, so the painting code is the same at 1 and 2.
    target.clip = {RECT{0, 0, kWidth, kHeight}};
    dc = detail::CreateDeviceContext(std::move(target));
  }
  ~BoardDc() { detail::DestroyDeviceContext(dc); }
};

// The board's shapes and texts, roughly as its paint handler draws them.
void PaintBoard(HDC dc, HBRUSH background, HBRUSH card, HFONT font) {
  RECT client{0, 0, kWidth, kHeight};
  FillRect(dc, &client, background);
  SelectGuard brush(dc, card);
  SelectGuard selectedFont(dc, font);
  // Text leaves the pixels between its strokes alone, so whatever lies beneath must be cleared
  // separately.
  SetBkMode(dc, TRANSPARENT);
  Rectangle(dc, 24, 84, 408, 314);
  RECT banner{25, 85, 143, 130};
  DrawText(dc, "VORREL!", -1, &banner, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  for (int row = 0; row < 16; ++row) {
    // Rows 0 to 7 fill the left column and 8 to 15 the right: row 10 gets left 217 and top 131 + 2
    // * 22 = 175.
    int left = row < 8 ? 30 : 217;
    int top = 131 + (row % 8) * 22;
    RECT label{left + 4, top + 1, left + 186, top + 21};
    DrawText(dc, "Three of a kind", -1, &label, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    RECT score{left + 150, top + 1, left + 185, top + 21};
    // The score cell lies over the right end of the label's rectangle, so it is filled after the
    // label and before its number.
    FillRect(dc, &score, card);
    char text[8];
    std::snprintf(text, sizeof text, "%3d", row * 7);
    DrawText(dc, text, -1, &score, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
  }
  for (int die = 0; die < 5; ++die) {
    // Dice are 72 wide with gaps of 6; the last runs from 336 to 408, flush with the card's right
    // edge.
    int left = 24 + die * 78;
    RoundRect(dc, left, 6, left + 72, 78, 18, 18);
    for (int pip = 0; pip < 6; ++pip) Ellipse(dc, left + 13 + pip * 8, 19, left + 23 + pip * 8, 29);
  }
  TextOut(dc, 7, kHeight - 17, "Games won: 1   Average score: 200");
}

void BM_FullRepaint(benchmark::State& state) {
  BoardDc board(static_cast<int>(state.range(0)));
  HBRUSH background = CreateSolidBrush(RGB(0, 128, 0));
  HBRUSH card = CreateSolidBrush(RGB(255, 255, 255));
  HFONT font = CreateFont(16, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, PROOF_QUALITY, 0, "Helv");
  PaintBoard(board.dc, background, card, font);  // fonts and glyphs resolved once, as in the program
  for (auto _ : state) {
    PaintBoard(board.dc, background, card, font);
    benchmark::DoNotOptimize(board.surface.pixels.data());
  }
  DeleteObject(background);
  DeleteObject(card);
  DeleteObject(font);
}
BENCHMARK(BM_FullRepaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// A single cell's update: one fill and one short text. No font is selected here, so the text uses
// the DC's default.
void BM_FillRectAndTextOut(benchmark::State& state) {
  BoardDc board(static_cast<int>(state.range(0)));
  HBRUSH card = CreateSolidBrush(RGB(255, 255, 255));
  RECT cell{289, 85, 407, 130};
  for (auto _ : state) {
    FillRect(board.dc, &cell, card);
    TextOut(board.dc, 300, 100, "Roll #3");
    benchmark::DoNotOptimize(board.surface.pixels.data());
  }
  DeleteObject(card);
}
BENCHMARK(BM_FillRectAndTextOut)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace
