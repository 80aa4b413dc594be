#include "INVITE/VC/OVApplicationInviteCashHistoryViewController.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WorkInFlight.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/TableView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

namespace {

class CashHistoryPage : public testsupport::ControllerTest {
 protected:
  ~CashHistoryPage() override { OVSetLocalizedStringsStandIn({}); }
};

// As a pager page: its view and table are the page's, its scrolling reaches the pager, and with no
// known source of records it asks for nothing and shows the empty state.
TEST_F(CashHistoryPage, ItIsAPagerPageThatScrollsThePagerAndShowsTheEmptyState) {
  OVSetLocalizedStringsStandIn({{"Load_Tip_Empty", "No data"}});
  auto page = std::make_shared<OVApplicationInviteCashHistoryViewController>();
  int scrolled = 0;
  page->listViewDidScrollCallback([&](ui::ScrollView&) { ++scrolled; });
  show(page);
  EXPECT_EQ(foundation::workInFlight(), 0u) << "no request went out";
  EXPECT_EQ(page->listView(), page->view());
  EXPECT_EQ(page->listScrollView(), page->tableView());
  auto cover = ov_existingPageLoadView(*page->tableView());
  ASSERT_TRUE(cover);
  EXPECT_FALSE(cover->isHidden());
  EXPECT_EQ(page->numberOfSectionsInTableView(*page->tableView()), 0);
  page->tableView()->setContentOffset({0, 30});
  EXPECT_GE(scrolled, 1);
  page->tableView()->setContentOffset({0, 0});
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("invite-cash-history.png").string(), 1));
}

}  // namespace
