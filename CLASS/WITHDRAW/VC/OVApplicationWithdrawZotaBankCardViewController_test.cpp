// The bank account form scrolled to its end: Submit shows whole, above the home indicator's band;
// the lists of the withdrawal forms under their own navigation bar begin below the back button.
#include "WITHDRAW/VC/OVApplicationWithdrawZotaBankCardViewController.h"

#include "COMMON/NAVIGATION/OVNavigationBar.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "UIKit/Lists/TableView.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthInfoViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthInputViewController.h"
#include "support/OfflineControllerTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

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

const OVNavigationBar* findBar(const ui::View& view) {
  for (const auto& child : view.subviews()) {
    if (auto* bar = dynamic_cast<const OVNavigationBar*>(child.get())) return bar;
    if (auto* bar = findBar(*child)) return bar;
  }
  return nullptr;
}

// The back button's touch square reaches below the 40-point bar: a list laid over it from the bar's
// edge hid the square's foot and took its touches there.
TEST_F(BankAccountForm, TheListsUnderAnOwnBarBeginBelowTheBackButton) {
  const std::pair<const char*, std::function<std::shared_ptr<OVApplicationBaseTableViewController>()>> screens[] = {
      {"bank account", [] { return std::make_shared<OVApplicationWithdrawZotaBankCardViewController>(); }},
      {"payee form", [] { return std::make_shared<OVApplicationWithdrawAuthInputViewController>(); }},
      {"payee summary", [] { return std::make_shared<OVApplicationWithdrawAuthInfoViewController>(); }},
  };
  for (const auto& [name, make] : screens) {
    SCOPED_TRACE(name);
    auto screen = push(make());
    window->layoutIfNeeded();
    const OVNavigationBar* bar = findBar(*screen->view());
    ASSERT_TRUE(bar);
    EXPECT_GE(inWindow(*screen->tableView()).minY(), inWindow(*bar->backButton()).maxY());
  }
}

}  // namespace
