// The history rows and their header: tint by row, value texts and colours, the time in every
// language, and the columns shrinking with a narrow screen.
#include "IDEALS/CALENDAR/VW/OVApplicationFCHistoryViews.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UTIL/LOCALIZED/OVLocalized.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/DeviceTimeZone.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVApplicationFCHistoryCell> row(double width = 375) {
  auto cell = ui::ReusableView::create<OVApplicationFCHistoryCell>(ui::TableViewCellStyle::Default,
                                                                   OVApplicationFCHistoryCell::cellID());
  cell->setFrame({0, 0, width, OVApplicationFCHistoryCell::rowHeight()});
  cell->layoutIfNeeded();
  return cell;
}

class CalendarHistoryTest : public ::testing::Test {
 protected:
  testsupport::TemporaryDataRoot root;
  testsupport::DeviceTimeZone zone{"Europe/Berlin"};
};

TEST_F(CalendarHistoryTest, EvenRowsAreTinted) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = row();
  for (int64_t i : {0, 1, 2, 3}) {
    cell->setIndex(i);
    EXPECT_EQ(cell->container->backgroundColor(), i % 2 ? theme.backgroundColor : colorWithHexStringOrClear("FAFBFF")) << i;
  }
}

TEST_F(CalendarHistoryTest, RowShowsTheValuesWithDashesForAbsentOnes) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = row();
  auto release = std::make_shared<OVApplicationFCListModel>();
  release->eventTime = 1709471100000;  // 2024-03-03 13:05 UTC, 14:05 in Berlin
  release->actual = "2.1%";
  release->actualNum = "2.1";
  release->previousNum = "2.4";
  release->forecast = "";
  cell->setModel(release);
  EXPECT_EQ(cell->timeLabel->text(), "3/3/2024, 2:05\u00a0PM");
  EXPECT_EQ(cell->actualLabel->text(), "2.1%");
  EXPECT_EQ(cell->actualLabel->textColor(), theme.decreasePriceTextColor);
  EXPECT_EQ(cell->forecastLabel->text(), "") << "an empty text stays empty";
  EXPECT_EQ(cell->previousLabel->text(), "--");
  EXPECT_EQ(cell->previousLabel->textColor(), theme.titleColor);

  cell->setModel(std::make_shared<OVApplicationFCListModel>());
  EXPECT_EQ(cell->actualLabel->text(), "--");
  EXPECT_EQ(cell->actualLabel->textColor(), theme.titleColor_new) << "no numbers to compare";
  cell->setModel(nullptr);
  EXPECT_EQ(cell->actualLabel->text(), "--") << "no release keeps the texts";
}

TEST_F(CalendarHistoryTest, TimeHasLatinDigitsInEveryLanguage) {
  auto release = std::make_shared<OVApplicationFCListModel>();
  release->eventTime = 1709471100000;
  for (const char* code : {"vi", "th", "hi", "ja", "zh-Hans", "ko", "en"}) {
    OVLocalized::sharedInstance().setLanguage(code);
    auto cell = row();
    cell->setModel(release);
    EXPECT_NE(cell->timeLabel->text().find("2024"), std::string::npos) << code << ": " << cell->timeLabel->text();
  }
}

TEST_F(CalendarHistoryTest, ColumnsShrinkOnANarrowScreenAndLineUpWithTheHeader) {
  struct Case {
    double width, titleFont, timeWidth, gap;
  };
  for (const Case c : {Case{320, 10.24, 92 * 320.0 / 375, 40.96}, Case{414, 12, 92, 48}}) {
    ui::ScopedMainScreen screen({{c.width, 700}, 2, {}});
    auto header = OVApplicationFCDetailSectionHeader::create();
    header->layoutIfNeeded();
    EXPECT_EQ(header->frame().size, (ui::Size{c.width, 64}));
    EXPECT_NEAR(header->timeLabel->font().pointSize, c.titleFont, 1e-9);
    EXPECT_NEAR(header->timeLabel->frame().width(), c.timeWidth, 1e-6);
    EXPECT_NEAR(header->actualLabel->frame().minX() - header->timeLabel->frame().maxX(), c.gap, 1e-6);
    EXPECT_EQ(header->timeLabel->frame().minY(), 42);
    EXPECT_NEAR(header->previousLabel->frame().maxX(), c.width - 25, 1e-6);

    auto cell = row(c.width);
    const double start = cell->container->frame().minX() + cell->timeLabel->frame().minX();
    const double end = cell->container->frame().minX() + cell->previousLabel->frame().maxX();
    EXPECT_NEAR(start, header->timeLabel->frame().minX(), 1e-6);
    EXPECT_NEAR(end, header->previousLabel->frame().maxX(), 1e-6);
    EXPECT_NEAR(cell->actualLabel->frame().width(), header->actualLabel->frame().width(), 1e-6);
  }
}

}  // namespace
