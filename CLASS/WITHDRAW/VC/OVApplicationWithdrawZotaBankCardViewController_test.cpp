// The bank account form scrolled to its end: Submit shows whole, above the home indicator's band.
#include "WITHDRAW/VC/OVApplicationWithdrawZotaBankCardViewController.h"

#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "UIKit/Lists/TableView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

class BankAccountForm : public testsupport::ControllerTest {
 protected:
  BankAccountForm() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVSetLocalizedStringsStandIn({{"_", "_"}});
  }
  ~BankAccountForm() override {
    OVSetLocalizedStringsStandIn({});
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
};

TEST_F(BankAccountForm, ScrolledToTheEndSubmitShowsWholeAboveTheHomeIndicator) {
  auto navigation = std::make_shared<OVApplicationNavigationController>(std::make_shared<ui::ViewController>());
  show(navigation);
  auto form = std::make_shared<OVApplicationWithdrawZotaBankCardViewController>();
  navigation->pushViewController(form, false);
  settle();
  window->layoutIfNeeded();
  auto table = form->tableView();
  const double end = std::max(0.0, table->contentSize().height - table->bounds().height());
  table->setContentOffset({0, end});
  window->layoutIfNeeded();
  const ui::Rect button = form->submitButton->convertRectTo(form->submitButton->bounds(), window.get());
  EXPECT_LE(button.maxY(), window->bounds().maxY() - QDLDeviceInfo::iPhoneXOffBottomPadding());
  EXPECT_GT(button.height(), 0);
}

}  // namespace
