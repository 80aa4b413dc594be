#include "INVITE/VC/OVApplicationInviteCashHistoryViewController.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "Foundation/WorkInFlight.h"
#include "UIKit/Lists/TableView.h"
#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

namespace {

class CashHistoryPage : public testsupport::ControllerTest {};

// As a pager page: its view and table are the page's, its scrolling reaches the pager, and with no
// known source of records it asks for nothing and shows the empty state.
TEST_F(CashHistoryPage, ItIsAPagerPageThatScrollsThePagerAndShowsTheEmptyState) {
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
}

}  // namespace
