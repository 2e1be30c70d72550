// Reads what an X server shows: a screenshot of the root window or of one
// window taken with xwd, decoded for 24-bit TrueColor screens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace win::testing {

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row-major

  std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Decodes an XWD file; false, with the reason in `error`, for a file of
// another form.
bool DecodeXwd(const std::vector<std::uint8_t>& file, Screenshot& out, std::string& error);

// Runs xwd on `display`'s root window and decodes the result.
bool CaptureScreen(const std::string& display, Screenshot& out, std::string& error);
// The same for one window (its id as xdotool gives it), without its frame:
// what it shows where the root cannot be read (Xwayland's root is not
// drawn).
bool CaptureWindow(const std::string& display, const std::string& window, Screenshot& out, std::string& error);

}  // namespace win::testing
