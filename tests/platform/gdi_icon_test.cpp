// Icons through a DC: opaque pixels drawn at the DC's point, transparent
// ones and the excluded child left alone.
#include <gtest/gtest.h>

#include <memory>

#include "gdi_test_dc.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/api/layer.h"
#include "platform/api/resources.h"
#include "platform/api/win_gdi.h"
#include "platform/api/win_user.h"
#include "raster_picture.h"

namespace {

using namespace win;
using raster_picture::Picture;
using raster_picture::Rows;

// Draws a small registered icon into a window DC that has a child cut out, then compares the whole
// surface and the damage rectangle with the expected result. The layer is started and shut down
// around each test.
class GdiIcon : public ::testing::Test {
 protected:
  void SetUp() override { InitLayer(std::make_unique<HeadlessBackend>(HeadlessOptions{})); }
  void TearDown() override { ShutdownLayer(); }
};

TEST_F(GdiIcon, DrawsItsOpaquePixelsInsideTheClip) {
  static const Image picture = ImageFromRows({"#.o#", "oo..", ".##."});
  RegisterIcon("GDITESTICON", picture);
  HICON icon = LoadIcon(HINSTANCE(), "GDITESTICON");
  ASSERT_TRUE(icon);

  gdi_test::TestDc t = gdi_test::WindowWithChild(Surface(8, 6, 1, raster_picture::kRed));
  EXPECT_EQ(DrawIcon(t.dc, 1, 0, icon), TRUE);
  // The DC's point (1, 0) is surface pixel (2, 1). The icon's top right '#' would land on (5, 1),
  // but stays red because the child is there.
  EXPECT_EQ(Picture(t.surface),
            Rows({"rrrrrrrr", "rr#r.rrr", "rr..rrrr", "rrr##rrr", "rrrrrrrr", "rrrrrrrr"}));
  EXPECT_EQ(t.target().damaged, (RECT{2, 1, 6, 4}));

  EXPECT_EQ(DrawIcon(t.dc, 0, 0, HICON()), FALSE);
  EXPECT_EQ(DrawIcon(HDC(), 0, 0, icon), FALSE);
}

}  // namespace
