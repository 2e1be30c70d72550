// The headless backend's PNG dump of a window, for a failing test to show
// what was on screen.
#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/backend/headless/headless_backend.h"

namespace win {

bool HeadlessBackend::WritePng(BackendWindow w, const std::string& path) const {
  const HeadlessWindow* window = Window(w);
  if (!window || window->presented.pixels.empty()) return false;
  const Surface& s = window->presented;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) return false;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // A failed png leaves info null too, so this one test covers both; destroying a null png does
  // nothing.
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_byte> row(static_cast<std::size_t>(s.deviceWidth()) * 3);
  // libpng reports an error in the calls below by jumping back here, and the dump then returns
  // false. The row buffer is made before this point so that the jump skips no destructor; the file
  // is closed by its unique_ptr.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, s.deviceWidth(), s.deviceHeight(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < s.deviceHeight(); ++y) {
    const Pixel* pixels = s.row(y);
    for (int x = 0; x < s.deviceWidth(); ++x) {
      // Pixels are 0x00RRGGBB and the PNG row wants red first: 0x00123456 becomes the bytes 0x12,
      // 0x34, 0x56.
      row[x * 3] = static_cast<png_byte>(pixels[x] >> 16);
      row[x * 3 + 1] = static_cast<png_byte>(pixels[x] >> 8);
      row[x * 3 + 2] = static_cast<png_byte>(pixels[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace win
