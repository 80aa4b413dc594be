#include "CATEGORY/UIViewController+QDLDsiplayVC.h"

#include "support/ControllerTesting.h"

#include "UIKit/Controllers/TabBarController.h"

#include <gtest/gtest.h>

namespace {

class DisplayLookups : public testsupport::ControllerTest {};

TEST_F(DisplayLookups, TopScreenGoesThroughTabsStacksAndPresentations) {
  auto home = make("home"), list = make("list"), detail = make("detail"), trade = make("trade");
  auto homeStack = std::make_shared<ui::NavigationController>(home);
  auto tabs = std::make_shared<ui::TabBarController>();
  tabs->setViewControllers({homeStack, trade});
  show(tabs);
  EXPECT_EQ(mx_topViewController(), home);
  EXPECT_EQ(mx_appRootViewController(), tabs);
  EXPECT_EQ(mx_appTabSelectNavController(), homeStack);

  homeStack->pushViewController(list, false);
  homeStack->pushViewController(detail, false);
  settle();
  EXPECT_EQ(mx_topViewController(), detail);
  EXPECT_EQ(mx_navigationController(*detail), homeStack);
  EXPECT_EQ(mx_navigationController(*homeStack), homeStack);
  EXPECT_EQ(mx_navigationController(*trade), nullptr);

  // An alert presented over the stack, and a sheet presented over the alert.
  auto alert = make("alert");
  detail->presentViewController(alert, false);
  settle();
  EXPECT_EQ(mx_topViewController(), alert);
  auto sheet = std::make_shared<ui::NavigationController>(make("sheet"));
  alert->presentViewController(sheet, false);
  settle();
  EXPECT_EQ(mx_topViewController(), sheet->topViewController());

  EXPECT_EQ(mx_topViewController(std::static_pointer_cast<ui::ViewController>(tabs)), detail);
  tabs->setSelectedIndex(1);
  EXPECT_EQ(mx_appTabSelectNavController(), nullptr) << "the selected tab is not a stack";
}

TEST_F(DisplayLookups, NothingWithoutAKeyWindowOrAScreenToShow) {
  EXPECT_EQ(mx_topViewController(), nullptr);
  EXPECT_EQ(mx_appRootViewController(), nullptr);
  EXPECT_EQ(mx_appTabSelectNavController(), nullptr);
  auto empty = std::make_shared<ui::NavigationController>();
  EXPECT_EQ(mx_topViewController(std::static_pointer_cast<ui::ViewController>(empty)), nullptr);
  auto plain = make("plain");
  show(plain);
  EXPECT_EQ(mx_topViewController(), plain);
  EXPECT_EQ(mx_appTabSelectNavController(), nullptr);
}

}  // namespace
