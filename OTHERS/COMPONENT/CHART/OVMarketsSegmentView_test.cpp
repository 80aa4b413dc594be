// The indicator segment row: the first segment selected silently, picks reported by title, the
// styled text shown over the segments and taken away again, and a row without titles.
#include "COMPONENT/CHART/OVMarketsSegmentView.h"

#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/Views/SegmentedControl.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

namespace {

TEST(OVMarketsSegmentViewTest, PicksAreReportedByTitleAndTheTextCoversTheSegments) {
  testsupport::TemporaryDataRoot root;
  auto view = OVMarketsSegmentView::initWithFrame({0, 0, 355, 28}, {"MACD", "KDJ", "RSI"});
  std::vector<std::string> picked;
  view->block = [&](const std::string& title) { picked.push_back(title); };
  EXPECT_EQ(view->segment()->selectedSegmentIndex(), 0);
  EXPECT_TRUE(picked.empty());

  view->segment()->setSelectedSegmentIndex(1);
  view->segment()->sendActionsForControlEvents(ui::ControlEventValueChanged);
  EXPECT_EQ(picked, std::vector<std::string>{"KDJ"});

  view->updateAttributeText(ui::AttributedString("Open 1.1"));
  view->setShowText(true);
  EXPECT_FALSE(view->textLabel()->isHidden());
  EXPECT_EQ(view->textLabel()->attributedText()->string(), "Open 1.1");
  view->setShowText(false);
  EXPECT_TRUE(view->textLabel()->isHidden());
  EXPECT_EQ(view->segment()->selectedSegmentIndex(), 1);
  EXPECT_EQ(view->cornerRadius(), 4);
}

TEST(OVMarketsSegmentViewTest, WithoutTitlesTheRowStaysEmpty) {
  auto view = OVMarketsSegmentView::initWithFrame({0, 0, 355, 28}, {});
  view->setShowText(true);
  view->updateAttributeText(ui::AttributedString("x"));
  EXPECT_TRUE(view->subviews().empty());
  EXPECT_FALSE(view->segment());
}

}  // namespace
