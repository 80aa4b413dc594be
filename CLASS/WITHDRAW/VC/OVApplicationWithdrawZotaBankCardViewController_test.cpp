// The bank account form scrolled to its end: Submit shows whole, above the home indicator's band.
#include "WITHDRAW/VC/OVApplicationWithdrawZotaBankCardViewController.h"

#include "COMPONENT/BUTTON/TransitionButton.h"
#include "UIKit/Lists/TableView.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "support/OfflineControllerTest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using BankAccountForm = testsupport::OfflineControllerTest;

TEST_F(BankAccountForm, ScrolledToTheEndSubmitShowsWholeAboveTheHomeIndicator) {
  auto form = push(std::make_shared<OVApplicationWithdrawZotaBankCardViewController>());
  auto table = form->tableView();
  table->setContentOffset({0, std::max(0.0, table->contentSize().height - table->bounds().height())});
  window->layoutIfNeeded();
  const ui::Rect button = inWindow(*form->submitButton);
  EXPECT_LE(button.maxY(), window->bounds().maxY() - QDLDeviceInfo::iPhoneXOffBottomPadding());
  EXPECT_GT(button.height(), 0);
}

}  // namespace
