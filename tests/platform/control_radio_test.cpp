// Radio buttons in groups, and the group box that frames them.
#include "control_fixture.h"

namespace win::test {
namespace {

using ::testing::ElementsAre;

class RadioTest : public ControlTest {
 protected:
  void SetUp() override {
    ControlTest::SetUp();
    // As a dialog template makes them: the box first, so above its radio
    // buttons, which the mouse still reaches through it.
    box = MakeControl("button", "&Players", BS_GROUPBOX, RECT{10, 10, 80, 95}, 120);
    one = MakeControl("button", "1", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, RECT{16, 28, 52, 47}, 114);
    two = MakeControl("button", "2", BS_AUTORADIOBUTTON, RECT{16, 50, 52, 69}, 115);
    three = MakeControl("button", "3", BS_AUTORADIOBUTTON, RECT{16, 72, 52, 91}, 116);
    other = MakeControl("button", "x", BS_AUTORADIOBUTTON | WS_GROUP, RECT{100, 28, 140, 47}, 117);
    SendMessage(one, BM_SETCHECK, BST_CHECKED, 0);
    SendMessage(other, BM_SETCHECK, BST_CHECKED, 0);
    Pump();
  }
  std::vector<LRESULT> Checks() {
    std::vector<LRESULT> checks;
    for (HWND b : {one, two, three, other}) checks.push_back(SendMessage(b, BM_GETCHECK, 0, 0));
    return checks;
  }
  HWND box, one, two, three, other;
};

TEST_F(RadioTest, AnAutomaticRadioButtonChecksItselfAndClearsItsGroup) {
  Click(two, 5, 9);
  EXPECT_THAT(commands, ElementsAre("115 0"));
  EXPECT_EQ(GetFocus(), two);
  EXPECT_THAT(Checks(), ElementsAre(0, 1, 0, 1)) << "the next group keeps its check";
  SendMessage(three, BM_CLICK, 0, 0);
  EXPECT_THAT(commands, ElementsAre("115 0", "116 0"));
  EXPECT_THAT(Checks(), ElementsAre(0, 0, 1, 1));
}

TEST_F(RadioTest, APlainRadioButtonLeavesTheCheckToItsParent) {
  HWND plain = MakeControl("button", "p", BS_RADIOBUTTON | WS_GROUP, RECT{100, 60, 140, 79}, 118);
  Click(plain, 5, 9);
  EXPECT_THAT(commands, ElementsAre("118 0"));
  EXPECT_EQ(SendMessage(plain, BM_GETCHECK, 0, 0), BST_UNCHECKED);
  EXPECT_EQ(SendMessage(other, BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_EQ(SendMessage(plain, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
}

TEST_F(RadioTest, TheCheckIsADotInTheCircle) {
  // The 12-pixel circle stands at the left, centred in the 19 rows.
  EXPECT_EQ(Pixel(one, 6, 9), kBlack);
  EXPECT_EQ(Pixel(two, 6, 9), kWhite);
  EXPECT_EQ(Pixel(two, 0, 9), kBlack) << "the circle's edge";
  EXPECT_EQ(Pixel(two, 6, 1), kBackground) << "the parent around it";
  headless->PressMouse(window, InMain(At(two, 5, 9)));
  Pump();
  EXPECT_EQ(Pixel(two, 6, 9), kFace) << "held down";
  EXPECT_EQ(Pixel(one, 6, 9), kBlack) << "nothing changes before the release";
}

TEST_F(RadioTest, TheGroupBoxFramesItsControlsWithTheCaptionInItsTopEdge) {
  // The system font is 16 pixels high: the top edge runs through row 8.
  EXPECT_EQ(Pixel(box, 0, 40), kBlack);
  EXPECT_EQ(Pixel(box, 69, 40), kBlack);
  EXPECT_EQ(Pixel(box, 2, 8), kBlack);
  EXPECT_EQ(Pixel(box, 7, 8), kBackground) << "the edge stops short of the caption";
  EXPECT_EQ(Pixel(box, 50, 40), kBackground);
  EXPECT_EQ(Pixel(one, 6, 9), kBlack) << "its controls keep their pictures";
  EXPECT_EQ(SendMessage(box, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
  Log({WM_LBUTTONDOWN});
  Click(box, 50, 40);
  EXPECT_THAT(messageLog, ElementsAre("main WM_LBUTTONDOWN"));
}

}  // namespace
}  // namespace win::test
