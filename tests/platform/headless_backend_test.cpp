// The headless backend itself: its clock, and the pixels it gives back.
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "layer_fixture.h"

namespace win::test {
namespace {

// Exercises the headless backend directly: a clock that moves only when it is read or waited on, a
// log of presented rectangles, and pixels that can be read back or written to a PNG. The clock and
// log tests drive a backend of their own. The pixel test goes through a real window from the
// layer's fixture, then compares PixelAt with a decoded file.
TEST(HeadlessClockTest, ReadsAndWaitsAdvanceTheClockAndItWraps) {
  // The start is two ticks before the 32-bit counter wraps. The two reads below use up both, so
  // the clock stands at 0 when the wait adds 4000.
  HeadlessBackend backend(HeadlessOptions{.startTick = 0xFFFFFFFEu});
  EXPECT_EQ(backend.TickCount(), 0xFFFFFFFEu);
  EXPECT_EQ(backend.TickCount(), 0xFFFFFFFFu);
  BackendEvent event;
  EXPECT_FALSE(backend.WaitEvent(event, 4000));
  EXPECT_EQ(backend.Now(), 4000u);
  // A wait of 0 that finds no event must leave the clock alone, as the last check of 4000 relies
  // on.
  EXPECT_FALSE(backend.WaitEvent(event, 0));
  backend.RequestClose(1);
  EXPECT_TRUE(backend.WaitEvent(event, 4000));
  EXPECT_EQ(event.type, BackendEventType::Close);
  EXPECT_EQ(backend.Now(), 4000u) << "an event that is there costs no time";
}

// The log of presented rectangles keeps a bounded tail, however long the
// run, and still gives a test the rectangles since its count.
TEST(HeadlessPresentsTest, ALongRunKeepsTheLatestRectanglesOnly) {
  HeadlessBackend backend;
  BackendWindowDesc desc;
  desc.width = 8;
  desc.height = 8;
  const BackendWindow w = backend.CreateWindow(desc);
  const Surface surface(8, 8, 1);
  constexpr int Presents = 100000;
  // The right edge cycles through 1 to 8, which makes neighbouring entries distinguishable. The
  // last two, 99998 and 99999, leave remainders 6 and 7 and so have edges 7 and 8.
  for (int i = 0; i < Presents; ++i) backend.Present(w, surface, RECT{0, 0, 1 + i % 8, 1});
  const HeadlessWindow* window = backend.Window(w);
  // The count covers the whole run although the log is cut, so a count taken earlier still marks a
  // place in it.
  EXPECT_EQ(window->presentCount, static_cast<std::size_t>(Presents));
  EXPECT_LT(window->recentPresents.size(), 10000u);
  EXPECT_THAT(backend.PresentsSince(w, Presents - 2), ::testing::ElementsAre(RECT{0, 0, 7, 1}, RECT{0, 0, 8, 1}));
  EXPECT_TRUE(backend.PresentsSince(w, Presents).empty());
}

// Reads a PNG file back into rows of 0x00RRGGBB.
std::vector<std::vector<Pixel>> ReadPng(const std::string& path) {
  // The deleter closes the file on each return path and is not called when opening failed.
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  png_image image{};
  // libpng's simplified API needs the version set and the rest of the structure zeroed before
  // reading begins.
  image.version = PNG_IMAGE_VERSION;
  if (!file || !png_image_begin_read_from_stdio(&image, file.get())) return {};
  // Asking for RGB makes libpng convert to three bytes a pixel whatever the file holds, which the
  // index calculation below depends on.
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return {};
  std::vector<std::vector<Pixel>> rows(image.height, std::vector<Pixel>(image.width));
  for (png_uint_32 y = 0; y < image.height; ++y) {
    for (png_uint_32 x = 0; x < image.width; ++x) {
      const png_byte* p = &bytes[(y * image.width + x) * 3];
      rows[y][x] = (Pixel{p[0]} << 16) | (Pixel{p[1]} << 8) | p[2];
    }
  }
  return rows;
}

class HeadlessPixelsTest : public LayerTest {
 protected:
  // At scale 2 logical and device coordinates differ, so mixing them up cannot go unnoticed.
  void SetUp() override { Start(HeadlessOptions{.displayScale = 2}); }
};

TEST_F(HeadlessPixelsTest, APresentedWindowReadsBackAndDumpsAsPng) {
  HWND main = CreateWindow("Recorder", "main", WS_POPUP, 0, 0, 4, 3, HWND(), HMENU(), HINSTANCE(), nullptr);
  ShowWindow(main, SW_SHOWNORMAL);
  // Painting is forced now, so that a later paint does not cover the red corner.
  UpdateWindow(main);
  HDC dc = GetDC(main);
  RECT corner{3, 2, 4, 3};
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  FillRect(dc, &corner, red);
  ReleaseDC(main, dc);
  DeleteObject(red);
  BackendWindow w = GetBackendWindow(main);
  EXPECT_EQ(headless->PixelAt(w, 3, 2), RGB(255, 0, 0));
  EXPECT_EQ(headless->PixelAt(w, 0, 0), kBackground);
  // The window is 4 wide, so x 4 is the first column outside it.
  EXPECT_EQ(headless->PixelAt(w, 4, 0), HeadlessBackend::CLR_INVALID);
  EXPECT_EQ(headless->PixelAt(w + 1, 0, 0), HeadlessBackend::CLR_INVALID);

  std::string path = (std::filesystem::temp_directory_path() / "vorrel_headless_dump.png").string();
  ASSERT_TRUE(headless->WritePng(w, path));
  std::vector<std::vector<Pixel>> rows = ReadPng(path);
  std::filesystem::remove(path);
  // The file holds device pixels: 3 logical rows become 6 and 4 columns become 8.
  ASSERT_EQ(rows.size(), 6u);
  ASSERT_EQ(rows[0].size(), 8u);
  EXPECT_EQ(rows[5][7], 0xFF0000u);
  EXPECT_EQ(rows[4][6], 0xFF0000u);
  // The red logical pixel (3,2) covers device columns 6 and 7 and rows 4 and 5, so row 3 just
  // above it must still be background.
  EXPECT_EQ(rows[3][7], PixelFromColor(kBackground));
  EXPECT_FALSE(headless->WritePng(w + 1, path));
  EXPECT_FALSE(headless->WritePng(w, "/nonexistent-directory/x.png"));
}

}  // namespace
}  // namespace win::test
