// The About box over the real main window: its die shows a new face each
// second from the first second on, never the same face twice in a row,
// and every opening starts afresh.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialog_probe.h"
#include "dialogs/about_box.h"
#include "main_window_fixture.h"
#include "platform/api/keys.h"
#include "ui/commands.h"
#include "ui/start_up.h"

using namespace win;

namespace main_window_test {
namespace {

constexpr int DiePlace = 107;
constexpr int NoFace = -1;

// Where the icons' pips may stand: the centres of a 3 x 3 grid inside the
// 32 x 32 icon.
constexpr std::array<int, 3> PipColumns = {9, 14, 19};
constexpr std::array<int, 3> PipRows = {11, 16, 21};

class AboutBoxTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    WriteSettings("[Options]\nOptions=2\n");
    StartLayer();
    window = CreateMainWindow(Instance, HINSTANCE(), SW_SHOWNORMAL);
    ASSERT_TRUE(window);
    Pump();
  }

  // The face the box shows at its die's place, read from the presented
  // pixels: the number of black pips less one, or NoFace when the place
  // shows the dialog's white alone.
  int ShownFace(HWND dialog) const {
    RECT place;
    GetWindowRect(GetDlgItem(dialog, DiePlace), &place);
    const BackendWindow shown = GetBackendWindow(dialog);
    const POINT content = headless->Window(shown)->position;
    const auto pixel = [&](int x, int y) {
      return headless->PixelAt(shown, place.left - content.x + x, place.top - content.y + y);
    };
    if (pixel(4, 16) != Black) return NoFace;  // the die's outline
    int pips = 0;
    for (int y : PipRows) {
      for (int x : PipColumns) pips += pixel(x, y) == Black;
    }
    return pips - 1;
  }

  // Opens the box, reads its die at each look and closes it with `close`
  // at the last, before the next tick. Returns the dialog's result.
  int RunBox(int looks, std::vector<int>& faces, void (*close)(HeadlessBackend&, BackendWindow)) {
    DialogProbe probe([&](int look) {
      const HWND dialog = GetActiveWindow();
      faces.push_back(ShownFace(dialog));
      if (look + 1 == looks) close(*headless, GetBackendWindow(dialog));
    });
    return RunModalDialog(window, "VLABOUT", VLABOUTWNDPROC);
  }

  static void Enter(HeadlessBackend& h, BackendWindow w) { h.TypeKey(w, VK_RETURN); }

  HWND window;
};

// Looks at 250 ms and every 500 ms after: two looks per second of faces.
TEST_F(AboutBoxTest, ANewFaceEachSecondNeverTheSameTwice) {
  std::srand(7);
  std::vector<int> faces;
  EXPECT_EQ(RunBox(60, faces, Enter), 1);
  ASSERT_EQ(faces.size(), 60u);
  EXPECT_EQ(faces[0], NoFace) << "no face in the first second";
  EXPECT_EQ(faces[1], NoFace);
  for (std::size_t second = 1; second < 30; ++second) {
    const int face = faces[2 * second];
    EXPECT_GE(face, 0) << "second " << second;
    EXPECT_LT(face, 6);
    EXPECT_EQ(faces[2 * second + 1], face) << "a face stays for its second";
    if (second > 1) {
      EXPECT_NE(face, faces[2 * second - 1]) << "second " << second;
    }
  }
}

// Escape and the window manager's Close end it as OK does, and the timer
// with it; the next box may begin with the face the last one ended on.
TEST_F(AboutBoxTest, EveryClosingStopsItAndTheNextOpeningStartsAfresh) {
  const struct {
    const char* what;
    void (*close)(HeadlessBackend&, BackendWindow);
  } closings[] = {
      {"Escape", [](HeadlessBackend& h, BackendWindow w) { h.TypeKey(w, VK_ESCAPE); }},
      {"Close", [](HeadlessBackend& h, BackendWindow w) { h.RequestClose(w); }},
      {"Enter", Enter},
  };
  for (const auto& closing : closings) {
    SCOPED_TRACE(closing.what);
    std::vector<int> faces;
    EXPECT_EQ(RunBox(4, faces, closing.close), 1);
    ASSERT_EQ(faces.size(), 4u);
    const int last = faces.back();
    ASSERT_NE(last, NoFace);

    // The generator's next draw is the face just shown: a box that still
    // remembered it would draw again.
    unsigned seed = 1;
    for (;; ++seed) {
      std::srand(seed);
      if (std::rand() % 6 == last) break;
    }
    std::srand(seed);
    faces.clear();
    RunBox(3, faces, closing.close);
    EXPECT_EQ(faces, (std::vector<int>{NoFace, NoFace, last}));
  }
}

}  // namespace
}  // namespace main_window_test
