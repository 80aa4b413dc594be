// The detail header built from a detail and its release: the time line ahead of and after the
// release, dashes for absent values, and what follows the value box without explanation or chart.
#include "IDEALS/CALENDAR/VW/OVApplicationFCDetailHeader.h"

#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "IDEALS/CALENDAR/VW/OVApplicationFCDetailLineView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/DeviceTimeZone.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

class CalendarDetailHeaderTest : public testsupport::ManualClockTest {
 protected:
  void SetUp() override { OVSetLocalizedStringsStandIn({{"Calendar_Will_Publish_At", "Out at %@"}}); }
  void TearDown() override { OVSetLocalizedStringsStandIn({}); }
  testsupport::DeviceTimeZone zone{"UTC"};
};

TEST_F(CalendarDetailHeaderTest, AComingReleaseIsAnnouncedAndAPastOneShowsItsTime) {
  const double nowMs = clock().secondsSince1970() * 1000;  // 2023-11-14 22:13:20 UTC
  EXPECT_EQ(OVApplicationFCDetailHeader::p_ov_addEventTime(nowMs + 60000), "Out at 11/14, 10:14\u00a0PM");
  EXPECT_EQ(OVApplicationFCDetailHeader::p_ov_addEventTime(nowMs - 60000), "11/14, 10:12\u00a0PM");
  EXPECT_EQ(OVApplicationFCDetailHeader::p_ov_addEventTime(nowMs), "11/14, 10:13\u00a0PM") << "now is not ahead";
}

TEST_F(CalendarDetailHeaderTest, AbsentValuesShowDashesAndTheBandFollowsTheBox) {
  auto release = std::make_shared<OVApplicationFCListModel>();
  release->actual = "1.2%";
  auto header = OVApplicationFCDetailHeader::initWithModel(std::make_shared<OVApplicationFCDetailModel>(), release);
  EXPECT_EQ(header->actualView->titleLabel()->text(), "1.2%");
  EXPECT_EQ(header->forecastView->titleLabel()->text(), "--");
  EXPECT_EQ(header->previousView->titleLabel()->text(), "--");
  EXPECT_FALSE(header->contentLabel) << "no explanation, no label";
  EXPECT_FALSE(header->lineView);
  EXPECT_EQ(header->grayView->frame().minY(), header->container->frame().maxY() + 15);
  EXPECT_EQ(header->grayView->frame().height(), 8);
  EXPECT_EQ(header->frame().height(), header->grayView->frame().maxY());
  EXPECT_EQ(header->frame().width(), 375);
  const double third = header->actualView->frame().width();
  EXPECT_DOUBLE_EQ(header->forecastView->frame().width(), third);
  EXPECT_DOUBLE_EQ(header->previousView->frame().maxX(), header->container->frame().width() - 15);
}

}  // namespace
