// The new-master popup: its width on any screen, the week or month words in title and tip, and a
// background tap that closes it without a change, its dismiss closure run once.
#include "LEADERBOARD/VW/OVMasterBecomeAlert.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ListedPopups.h"
#include "support/PopupTesting.h"
#include "support/RenderPath.h"
#include "UIKit/Drawing/Render.h"

#include <gtest/gtest.h>

namespace {

class MasterBecomeAlert : public testsupport::PopupTest {
 protected:
  MasterBecomeAlert() {
    OVSetLocalizedStringsStandIn({{"Genius_Become_Congratulations", "Well done"},
                                  {"Genius_Become_Week", "Master of the week"},
                                  {"Genius_Become_Month", "Master of the month"},
                                  {"Genius_Become_Tips", "%@: No. %@ for %@, up to %@ lots"}});
  }
  ~MasterBecomeAlert() override { OVSetLocalizedStringsStandIn({}); }
};

TEST_F(MasterBecomeAlert, TheKindNamesTheWeekOrTheMonth) {
  struct Case {
    std::uint64_t type;
    const char* title;
    const char* tip;
  } cases[] = {
      {0, "-- Well done --\nMaster of the week", "Master of the week: No. 3 for 12/01 - 12/07, up to 5.00 lots"},
      {1, "-- Well done --\nMaster of the month", "Master of the month: No. 3 for 12/01 - 12/07, up to 5.00 lots"},
      {7, "-- Well done --\nMaster of the month", "Master of the month: No. 3 for 12/01 - 12/07, up to 5.00 lots"},
  };
  for (const auto& c : cases) {
    auto popup = OVMasterBecomeAlert::viewWithType(c.type, "12/01 - 12/07", "3", "5.00", nullptr);
    EXPECT_EQ(popup->titleLabel->text(), c.title) << c.type;
    EXPECT_EQ(popup->tipLabel->attributedText()->string(), c.tip) << c.type;
    EXPECT_TRUE(popup->checkButton->isSelected()) << "ticked at first";
  }
}

TEST_F(MasterBecomeAlert, IsTwoHundredEightyWideOnEveryScreen) {
  for (double side : {320.0, 430.0}) {
    ui::Screen::Metrics metrics;
    metrics.portraitSize = {side, 900};
    ui::Screen::setMainScreen(metrics);
    auto popup = OVMasterBecomeAlert::viewWithType(0, "t", "1", "1", nullptr);
    EXPECT_DOUBLE_EQ(popup->widthAdaptePercent() * OVBasePopup::shorterScreenSide(), 280) << side;
    EXPECT_DOUBLE_EQ(popup->frame().width(), 280) << side;
  }
  ui::Screen::setMainScreen({});
}

TEST_F(MasterBecomeAlert, ABackgroundTapClosesItAndRunsTheClosureOnce) {
  int dismissed = 0;
  auto popup = OVMasterBecomeAlert::viewWithType(0, "t", "1", "1", [&] { ++dismissed; });
  popup->ov_showAlertPopupOn(root);
  finish();
  ASSERT_EQ(testsupport::listedPopups<OVBasePopup>().size(), 1u);
  EXPECT_EQ(popup->type, 0u) << "presented as a centred alert";
  tapBackground();
  finish();
  EXPECT_TRUE(testsupport::listedPopups<OVBasePopup>().empty());
  EXPECT_EQ(dismissed, 1);
}

TEST_F(MasterBecomeAlert, TheCheckboxOnlyToggles) {
  int dismissed = 0;
  auto popup = OVMasterBecomeAlert::viewWithType(0, "t", "1", "1", [&] { ++dismissed; });
  popup->checkButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_FALSE(popup->checkButton->isSelected());
  popup->checkButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(popup->checkButton->isSelected());
  EXPECT_EQ(dismissed, 0);
}

}  // namespace

namespace {

// Both kinds with the shipped texts, drawn to look at ($VUVUZ_RENDER_DIR keeps them).
TEST_F(MasterBecomeAlert, BothKindsRender) {
  OVSetLocalizedStringsStandIn({});
  for (std::uint64_t kind : {0u, 1u}) {
    auto popup = OVMasterBecomeAlert::viewWithType(kind, "12/01 - 12/07", "3", "5.00", nullptr);
    popup->ov_showAlertPopupOn(root);
    finish();
    const std::string name = kind == 0 ? "new-master-popup-week.png" : "new-master-popup-month.png";
    EXPECT_TRUE(ui::renderViewToPng(*window, renderPath(name).string(), 2)) << name;
    popup->ov_dismissPopup();
    finish();
  }
}

}  // namespace
