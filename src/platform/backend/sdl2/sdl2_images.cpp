/*
 * Enlarges ARGB images by whole factors into SDL surfaces, from which the cache builds cursors
 * keyed by the image's address.
 */
#include "platform/backend/sdl2/sdl2_images.h"

#include <algorithm>

namespace win {

SDL_Surface* SurfaceFromImage(const Image& image, int scale) {
  const auto count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  if (image.width <= 0 || image.height <= 0 || image.argb.size() < count) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width * scale, image.height * scale, 32,
                                                        SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return nullptr;
  for (int y = 0; y < surface->h; ++y) {
    // Each source pixel fills a block: with scale 3, target rows 0 to 2 read source row 0. Target
    // rows advance by `pitch`, which is in bytes and may exceed the width.
    const std::uint32_t* source = image.argb.data() + static_cast<std::size_t>(y / scale) * image.width;
    auto* target = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) target[x] = source[x / scale];
  }
  return surface;
}

CursorCache::~CursorCache() {
  for (const auto& [image, cursor] : cursors_) SDL_FreeCursor(cursor);
}

SDL_Cursor* CursorCache::Get(const Image& image) {
  // The key is the address, not the pixels, so an Image must stay put and unchanged while its
  // cursor is cached.
  if (const auto found = cursors_.find(&image); found != cursors_.end()) return found->second;
  SDL_Surface* surface = SurfaceFromImage(image, scale_);
  if (surface == nullptr) return nullptr;
  // The hot spot is clamped before scaling so that it lies inside the picture. A non-null surface
  // proves both sizes are at least 1, which keeps the clamp bounds in order.
  const int hotX = std::clamp(image.hotSpot.x, 0, image.width - 1) * scale_;
  const int hotY = std::clamp(image.hotSpot.y, 0, image.height - 1) * scale_;
  SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hotX, hotY);
  SDL_FreeSurface(surface);
  // Failures are not stored, so the next call tries again.
  if (cursor != nullptr) cursors_.emplace(&image, cursor);
  return cursor;
}

}  // namespace win
