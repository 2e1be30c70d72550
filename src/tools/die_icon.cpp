// The desktop icon, drawn at build time: the board's own die showing five,
// drawn by the board's own code at the icon's size (so it is as crisp at
// 16 pixels as at 256), on a transparent ground, written as a PNG file.
//   vorrel_die_icon SIZE FILE
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/game_state.h"
#include "platform/api/layer.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_styles.h"
#include "platform/api/win_user.h"
#include "platform/backend/headless/headless_backend.h"
#include "storage/settings.h"
#include "ui/color_scheme.h"
#include "ui/dice_drawing.h"

using namespace win;

namespace {

constexpr int FiveFace = 4;
// Nothing of the die has this colour: it becomes the transparent ground.
constexpr COLORREF Ground = RGB(255, 0, 255);

// The die's side: a multiple of 4, so the pips lie symmetrically on their
// grid, with a margin of about a sixteenth on each side; a 16-pixel icon
// has no pixel to spare for one.
int DieSide(int size) { return size <= 16 ? size : (size - size / 8) / 4 * 4; }

// RGBA rows, top to bottom, of the die at that size.
std::vector<png_byte> DrawIcon(int size) {
  auto backend = std::make_unique<HeadlessBackend>();
  const HeadlessBackend& screen = *backend;
  InitLayer(std::move(backend));
  CreateColorObjects();
  WNDCLASS windowClass;
  windowClass.lpfnWndProc = DefWindowProc;
  windowClass.lpszClassName = "DieIcon";
  RegisterClass(&windowClass);
  const HWND window =
      CreateWindow("DieIcon", "", WS_POPUP, 0, 0, size, size, HWND(), HMENU(), HINSTANCE(), nullptr);
  ShowWindow(window, SW_SHOWNORMAL);

  const int side = DieSide(size);
  const auto margin = static_cast<std::int16_t>((size - side) / 2);
  const auto end = static_cast<std::int16_t>(margin + side);
  gameState.dice[0] = Die{BoardRect{margin, margin, end, end}, FiveFace, 1};
  const HDC dc = GetDC(window);
  const HBRUSH ground = CreateSolidBrush(Ground);
  const RECT all{0, 0, size, size};
  FillRect(dc, &all, ground);
  DrawDieBody(dc, 0);
  DrawDieFace(dc, 0);
  ReleaseDC(window, dc);
  DeleteObject(ground);

  std::vector<png_byte> rgba;
  rgba.reserve(static_cast<std::size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const COLORREF color = screen.PixelAt(GetBackendWindow(window), x, y);
      for (int channel : {GetRValue(color), GetGValue(color), GetBValue(color), color == Ground ? 0 : 255}) {
        rgba.push_back(static_cast<png_byte>(channel));
      }
    }
  }
  DestroyWindow(window);
  DestroyDrawingSet();
  ShutdownLayer();
  return rgba;
}

bool WritePng(const char* path, int size, std::vector<png_byte>& rgba) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path, "wb"), std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  std::vector<png_bytep> rows;
  for (int y = 0; y < size; ++y) rows.push_back(rgba.data() + static_cast<std::size_t>(y) * size * 4);
  png_init_io(png, file.get());
  png_set_IHDR(png, info, size, size, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_set_rows(png, info, rows.data());
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fflush(file.get()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const int size = argc == 3 ? std::atoi(argv[1]) : 0;
  if (size < 8 || size > 1024) {
    std::fprintf(stderr, "usage: vorrel_die_icon SIZE FILE (SIZE from 8 to 1024)\n");
    return 2;
  }
  std::vector<png_byte> rgba = DrawIcon(size);
  if (!WritePng(argv[2], size, rgba)) {
    std::fprintf(stderr, "vorrel_die_icon: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
