/*
 * Turns an X screenshot into plain 0x00RRGGBB pixels. The two capture functions differ only in the
 * arguments they give a shared helper, which runs xwd through popen, gathers its whole output in
 * memory and hands the bytes to the decoder. The decoder reads the big-endian header, turns down
 * the formats it does not handle and only then fills the result, so a failed decode leaves the
 * caller's screenshot as it was.
 */
#include "xwd_reader.h"

#include <cstdio>

namespace win::testing {
namespace {

// Positions of the header's 32-bit big-endian fields that we use.
enum HeaderField {
  // The values count 32-bit words, so kWidth (4) starts at byte 16, and kFieldCount words make the
  // 100 bytes the decoder demands before it reads a field.
  kHeaderSize = 0,
  kFileVersion = 1,
  kPixmapFormat = 2,
  kWidth = 4,
  kHeight = 5,
  kByteOrder = 7,
  kBitsPerPixel = 11,
  kBytesPerLine = 12,
  kRedMask = 14,
  kGreenMask = 15,
  kBlueMask = 16,
  kColorCount = 19,
  kFieldCount = 25,
};
constexpr std::uint32_t kZPixmap = 2;
constexpr std::size_t kColorEntrySize = 12;

std::uint32_t BigEndian(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

}  // namespace

bool DecodeXwd(const std::vector<std::uint8_t>& file, Screenshot& out, std::string& error) {
  if (file.size() < kFieldCount * 4) {
    error = "xwd file shorter than its header";
    return false;
  }
  const auto field = [&](int index) { return BigEndian(file.data() + index * 4); };
  if (field(kFileVersion) != 7 || field(kPixmapFormat) != kZPixmap || field(kRedMask) != 0xFF0000 ||
      field(kGreenMask) != 0x00FF00 || field(kBlueMask) != 0x0000FF) {
    error = "not a 24-bit TrueColor ZPixmap xwd file";
    return false;
  }
  const std::size_t width = field(kWidth);
  const std::size_t height = field(kHeight);
  const std::size_t stride = field(kBytesPerLine);
  // The pixels follow the header and the colour table, which is skipped unread: a 100-byte header
  // with 256 colours would put them at 100 + 256 * 12 = 3172.
  const std::size_t start = field(kHeaderSize) + field(kColorCount) * kColorEntrySize;
  const std::size_t pixelBytes = field(kBitsPerPixel) / 8;
  if (pixelBytes != 3 && pixelBytes != 4) {
    error = "xwd pixels neither 24 nor 32 bits";
    return false;
  }
  // start is compared before it is subtracted, since the unsigned difference would wrap round to a
  // huge size if start lay past the end.
  if (stride < width * pixelBytes || start > file.size() || (file.size() - start) / stride < height) {
    error = "xwd file shorter than its picture";
    return false;
  }
  const bool msbFirst = field(kByteOrder) == 1;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.pixels.resize(width * height);
  for (std::size_t y = 0; y < height; ++y) {
    const std::uint8_t* row = file.data() + start + y * stride;
    for (std::size_t x = 0; x < width; ++x) {
      const std::uint8_t* p = row + x * pixelBytes;
      std::uint32_t value = 0;
      for (std::size_t i = 0; i < pixelBytes; ++i) {
        // With the least significant byte first, 0x12 0x34 0x56 0x00 gives 0x00563412; the mask
        // below drops the fourth byte of a 32-bit pixel.
        value |= std::uint32_t{p[i]} << (8 * (msbFirst ? pixelBytes - 1 - i : i));
      }
      out.pixels[y * width + x] = value & 0xFFFFFF;
    }
  }
  return true;
}

namespace {

// Runs xwd with `what` ("-root", "-id ...") and decodes its picture.
bool Capture(const std::string& display, const std::string& what, Screenshot& out, std::string& error) {
  const std::string command = "xwd " + what + " -silent -display " + display;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) {
    error = "cannot run xwd";
    return false;
  }
  std::vector<std::uint8_t> file;
  std::uint8_t buffer[65536];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) file.insert(file.end(), buffer, buffer + n);
  // popen succeeds as soon as the shell runs, so a missing xwd shows up only here, as a nonzero
  // exit status.
  if (pclose(pipe) != 0) {
    error = "xwd failed (Debian package x11-apps)";
    return false;
  }
  return DecodeXwd(file, out, error);
}

}  // namespace

bool CaptureScreen(const std::string& display, Screenshot& out, std::string& error) {
  return Capture(display, "-root", out, error);
}

bool CaptureWindow(const std::string& display, const std::string& window, Screenshot& out, std::string& error) {
  return Capture(display, "-id " + window, out, error);
}

}  // namespace win::testing
