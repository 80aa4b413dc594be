// The user's own line of the daily profit ranking: the answer's figures, or the placeholder look
// when the answer has no line for the user.
#include "LEADERBOARD/VW/OVApplicationsProfitRankCurrentView.h"

#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"

#include <gtest/gtest.h>

namespace {

TEST(ProfitRankCurrentLine, ShowsTheLineOrThePlaceholder) {
  auto view = OVApplicationsProfitRankCurrentView::create();
  EXPECT_DOUBLE_EQ(view->frame().height(), 74);
  auto line = std::make_shared<OVApplicationsProfitRankListModel>();
  line->nickname = "demo";
  line->profit = "1280.5";
  line->ranking = "2";
  view->setModel(line);
  EXPECT_EQ(view->nickNameLabel->text(), "demo");
  EXPECT_EQ(view->profitView->titleLabel()->text(), "$1,280.50");
  EXPECT_EQ(view->rankView->titleLabel()->text(), "2");
  view->setModel(nullptr);
  EXPECT_EQ(view->nickNameLabel->text(), "");
  EXPECT_EQ(view->profitView->titleLabel()->text(), "--");
  EXPECT_EQ(view->rankView->titleLabel()->text(), "");
  EXPECT_NE(view->avatarImageView->image(), nullptr) << "the placeholder picture";
}

}  // namespace
