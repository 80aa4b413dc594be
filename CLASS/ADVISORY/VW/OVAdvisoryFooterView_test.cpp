// The type card's two footers and the message banner: their cards' frames, buttons that do nothing
// without a block, the unread dot, and the banner's closed flag for every list, user and restart.
#include "ADVISORY/VW/OVAdvisoryFooterView.h"
#include "ADVISORY/VW/OVAdvisoryHeaderView.h"

#include "Foundation/UserDefaults.h"
#include "UIKit/Drawing/Render.h"
#include "support/RenderPath.h"
#include "support/TemporaryDataRoot.h"
#include "UIKit/Layout/Constraint.h"

#include <gtest/gtest.h>

namespace {

TEST(OVAdvisoryFooters, CardsSitTwelvePointsInAndButtonsRunOnlyASetBlock) {
  auto open = OVAdvisoryFooterView::init();
  EXPECT_EQ(open->frame(), (ui::Rect{{0, 0}, {375, 55}}));
  EXPECT_EQ(open->container->frame(), (ui::Rect{{12, 0}, {351, 43}}));
  auto folded = OVAdvisoryFoldFooterView::init();
  EXPECT_EQ(folded->frame(), (ui::Rect{{0, 0}, {375, 64}}));
  EXPECT_EQ(folded->container->frame(), (ui::Rect{{12, 6}, {351, 46}}));
  EXPECT_EQ(folded->badgeView->frame().size, (ui::Size{7, 7}));
  EXPECT_DOUBLE_EQ(folded->badgeView->frame().maxX(), folded->button->frame().origin.x - 10);

  open->button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);  // no block: nothing
  int folds = 0, unfolds = 0;
  open->block = [&] { ++folds; };
  folded->block = [&] { ++unfolds; };
  open->button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  folded->button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(folds, 1);
  EXPECT_EQ(unfolds, 1);

  auto page = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 130}});
  folded->setFrame({{0, 66}, folded->frame().size});
  page->addSubview(open);
  page->addSubview(folded);
  page->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*page, renderPath("advisory-footers.png").string(), 2));
}

TEST(OVAdvisoryHeaderView, OnceClosedItStaysAwayForEveryListAndUser) {
  testsupport::TemporaryDataRoot root;
  EXPECT_FALSE(OVAdvisoryHeaderView::shouldShowMessageHeader()) << "nothing stored on a fresh store";
  auto banner = OVAdvisoryHeaderView::initWithFrame({{0, 0}, {375, 0}});
  int closed = 0;
  banner->onCloseBlock = [&] { ++closed; };
  auto page = std::make_shared<ui::View>(ui::Rect{{0, 0}, {375, 90}});
  page->addSubview(banner);
  ui::makeConstraints(*banner, [](ui::ConstraintMaker& m) { m.left().top().right().equalTo(0); });
  page->layoutIfNeeded();
  EXPECT_GT(banner->frame().size.height, 20) << "sized by its rows";
  EXPECT_TRUE(ui::renderViewToPng(*page, renderPath("advisory-banner.png").string(), 2));

  banner->closeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(OVAdvisoryHeaderView::shouldShowMessageHeader());
  foundation::UserDefaults::standardUserDefaults().synchronize();
  foundation::UserDefaults::resetStandardUserDefaults();
  EXPECT_TRUE(OVAdvisoryHeaderView::shouldShowMessageHeader()) << "after a restart, whoever signs in";
}

}  // namespace
