// The layer's ARGB pictures as SDL surfaces and cursors.
#pragma once

#include <SDL.h>

#include <unordered_map>

#include "platform/wm/surface.h"

namespace win {

// A copy of `image` with each pixel made scale x scale, or nullptr when the
// image is malformed (empty, or fewer pixels than its size). Free it with
// SDL_FreeSurface.
SDL_Surface* SurfaceFromImage(const Image& image, int scale);

// One SDL colour cursor per Image, made on first use and kept.
class CursorCache {
 public:
  explicit CursorCache(int scale) : scale_(scale) {}
  ~CursorCache();
  CursorCache(const CursorCache&) = delete;
  CursorCache& operator=(const CursorCache&) = delete;

  // nullptr when the image is malformed or SDL refuses it.
  SDL_Cursor* Get(const Image& image);

 private:
  int scale_;
  std::unordered_map<const Image*, SDL_Cursor*> cursors_;
};

}  // namespace win
