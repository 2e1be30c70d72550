/*
 * Copies a test pattern straight into an SDL window surface, reports the first frame and tears
 * down without an event loop. If SDL, the window or its surface fails, it returns 1 and never
 * calls firstFrame.
 */
#include "bare_window.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "test_pattern.h"

namespace win {

int RunBareWindow(int width, int height, void (*firstFrame)()) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "platform_demo: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, 0);
  SDL_Surface* target = window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
  if (target == nullptr || target->format->format != SDL_PIXELFORMAT_RGB888) {
    std::fprintf(stderr, "platform_demo: no 32-bit window surface\n");
    SDL_Quit();
    return 1;
  }
  const Surface picture = PaintTestPattern(width, height, 1);
  // Rows are copied singly because the target's pitch may exceed width * sizeof(Pixel); the format
  // check above makes the raw copy valid.
  for (int y = 0; y < height; ++y) {
    std::memcpy(static_cast<std::uint8_t*>(target->pixels) + y * target->pitch, picture.row(y), width * sizeof(Pixel));
  }
  SDL_UpdateWindowSurface(window);
  firstFrame();
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

}  // namespace win
