#include "CHAT/VW/CELL/OVIMAdvisorySyeCell.h"
#include "CHAT/VW/MORE/OVIMMessageTopView.h"

#include "UIKit/Application/Screen.h"
#include "support/GeometryPrinters.h"
#include "support/ScopedDefaultTimeZone.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVAdvisoryFrame> lineOf(const std::string& content) {
  auto model = std::make_shared<OVIMMessageModel>();
  model->message = std::make_shared<OVAdvisory>();
  model->message->type = "NQSystem";
  model->message->content = content;
  auto frame = std::make_shared<OVAdvisoryFrame>();
  frame->setModel(model);
  return frame;
}

TEST(OVIMAdvisorySyeCell, TheCaptionIsTenPointsWiderThanItsTextEachSideAndCentredOnTheScreen) {
  ui::ScopedMainScreen screen{{{375, 812}, 3, {}}};
  ui::TableView table;
  const auto cell = OVIMAdvisorySyeCell::cellWithTableView(table, "NQSystem");
  EXPECT_NE(cell, OVIMAdvisorySyeCell::cellWithTableView(table, "NQSystem"));
  cell->setFrame({0, 0, 300, 80});  // narrower than the screen: the caption still centres on it

  cell->setMessageF(lineOf(std::string(40, 'w') + " " + std::string(40, 'w')));
  cell->layoutIfNeeded();
  const ui::Rect wrapped = cell->textLabel()->frame();
  EXPECT_LE(wrapped.size.width, 375 - 20);
  EXPECT_GT(wrapped.size.height, 20) << "a long line wraps";
  EXPECT_DOUBLE_EQ(wrapped.midX(), 375 / 2.0);

  cell->setMessageF(lineOf(""));
  cell->layoutIfNeeded();
  EXPECT_EQ(cell->textLabel()->frame().size, ui::Size(20, 0));
}

TEST(OVIMMessageTopView, TheUsersOwnMessageShowsTheTimeAtTheRightAndOthersTheNameThenTheTime) {
  testsupport::ScopedDefaultTimeZone zone{"UTC"};
  auto view = std::make_shared<OVIMMessageTopView>();
  view->setFrame({0, 0, 300, 20});
  view->messageSendName("Lena", true, 1773583500000);
  view->layoutIfNeeded();
  EXPECT_TRUE(view->nameLabel()->isHidden());
  EXPECT_EQ(view->timeLabel()->text(), "2:05\u00a0PM");
  EXPECT_EQ(view->timeLabel()->frame().maxX(), 297);
  EXPECT_EQ(view->timeLabel()->frame().size.width, 70);

  view->messageSendName("Lena", false, 1773583500000);
  view->layoutIfNeeded();
  EXPECT_FALSE(view->nameLabel()->isHidden());
  EXPECT_EQ(view->nameLabel()->frame().origin.x, 3);
  EXPECT_EQ(view->timeLabel()->frame().origin.x, view->nameLabel()->frame().size.width + 6);
  EXPECT_EQ(view->timeLabel()->textAlignment(), ui::TextAlignment::Left);
}

}  // namespace
