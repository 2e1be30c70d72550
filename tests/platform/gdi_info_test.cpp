// Information contexts and device capabilities.
#include <gtest/gtest.h>

#include "gdi_test_dc.h"
#include "platform/core/stale_handle.h"
#include "platform/api/win_gdi.h"

namespace {

using namespace win;
using gdi_test::TestDc;

// Creates information contexts and checks the driver name, the reported capabilities and the
// lifetime of the handle. Driver names match in either case, and each context created is ended by
// DeleteDC.
TEST(GdiInformationContext, OnlyTheDisplayDriverExists) {
  for (const char* driver : {"DISPLAY", "display"}) {
    HDC ic = CreateIC(driver, nullptr, nullptr, nullptr);
    ASSERT_TRUE(ic) << driver;
    EXPECT_EQ(DeleteDC(ic), TRUE);
  }
  EXPECT_FALSE(CreateIC("PRINTER", nullptr, nullptr, nullptr));
  EXPECT_FALSE(CreateIC(nullptr, nullptr, nullptr, nullptr));
}

TEST(GdiInformationContext, ReportsTheFixedResolutionAndTheScreen) {
  detail::SetScreenSize(SIZE{1280, 1024});
  HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  EXPECT_EQ(GetDeviceCaps(ic, LOGPIXELSX), 96);
  EXPECT_EQ(GetDeviceCaps(ic, LOGPIXELSY), 96);
  EXPECT_EQ(GetDeviceCaps(ic, HORZRES), 1280);
  EXPECT_EQ(GetDeviceCaps(ic, VERTRES), 1024);
  // An unknown index answers 0, just like a null DC.
  EXPECT_EQ(GetDeviceCaps(ic, 12345), 0);
  EXPECT_EQ(GetDeviceCaps(HDC(), LOGPIXELSX), 0);

  POINT points[2] = {{3, -4}, {100, 7}};
  // Device and logical units coincide here, so even the negative coordinate comes back unchanged.
  EXPECT_EQ(DPtoLP(ic, points, 2), TRUE);
  EXPECT_EQ(points[0], (POINT{3, -4}));
  EXPECT_EQ(points[1], (POINT{100, 7}));
  EXPECT_EQ(DPtoLP(HDC(), points, 2), FALSE);
  EXPECT_EQ(DeleteDC(ic), TRUE);
}

TEST(GdiInformationContext, DeleteDcEndsOnlyInformationContexts) {
  TestDc window(Surface(2, 2));
  EXPECT_EQ(DeleteDC(window.dc), FALSE);  // released by window code instead
  EXPECT_TRUE(detail::FindDcTarget(window.dc));

  HDC ic = CreateIC("DISPLAY", nullptr, nullptr, nullptr);
  EXPECT_EQ(DeleteDC(ic), TRUE);
  // The handle is now stale, which would trip the assertion, so the report is off for just these
  // two calls. The null handle below needs no such exception.
  detail::SetStaleHandleAsserts(false);
  EXPECT_EQ(DeleteDC(ic), FALSE);
  EXPECT_EQ(GetDeviceCaps(ic, LOGPIXELSX), 0);
  detail::SetStaleHandleAsserts(true);
  EXPECT_EQ(DeleteDC(HDC()), FALSE);
}

}  // namespace
