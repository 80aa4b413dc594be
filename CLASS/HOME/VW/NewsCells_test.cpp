// The news rows write an article's time as every other list of the app writes a day and a time,
// in the app language's order and clock and the device's zone, whichever row style shows it.
#include "HOME/VW/OVNewsCell.h"

#include "HOME/ML/OVHomeNews.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/Label.h"
#include "support/DeviceTimeZone.h"

#include <gtest/gtest.h>

namespace {

template <class Row>
std::string timeOf(double milliseconds) {
  auto row = ui::ReusableView::create<Row>(ui::TableViewCellStyle::Default, Row::cellID());
  auto news = std::make_shared<OVHomeNews>();
  news->title = "Dollar edges lower";
  news->time = milliseconds;
  row->setModel(news);
  return row->timeL->text();
}

TEST(NewsCells, EveryRowStyleWritesTheArticlesDayAndTimeAsTheOtherListsDo) {
  testsupport::DeviceTimeZone tokyo{"Asia/Tokyo"};
  // 2023-11-14 22:13:20 UTC, the next morning in Tokyo.
  const double moment = 1700000000000;
  const std::string expected = "11/15/2023, 7:13\u00a0AM";
  EXPECT_EQ(timeOf<OVNewsCell>(moment), expected);
  EXPECT_EQ(timeOf<OVNewsImageCell>(moment), expected);
  EXPECT_EQ(timeOf<OVNewsBigImageCell>(moment), expected);
}

}  // namespace
