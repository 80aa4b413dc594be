// A text button is read aloud by its title, in the user's language, and found by scripts and tests
// by a fixed identifier that is the same in every language.
#include "ACCOUNT/VW/OVTradeActiveAccountFlowDepositView.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowEmailView.h"
#include "COMMON/CODE/OVApplicationCommonCodeView.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/VW/OVMasterHomeFollowCell.h"
#include "Host/HeadlessHost.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Views/NavigationBar.h"
#include "UIKit/Views/AccessibilityName.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

std::shared_ptr<ui::View> copyCard() {
  auto cell = ui::ReusableView::create<OVMasterHomeFollowCell>(ui::TableViewCellStyle::Default,
                                                               OVMasterHomeFollowCell::cellID());
  cell->setFrame({{0, 0}, {375, OVMasterHomeFollowCell::rowHeight()}});
  auto order = std::make_shared<OVMasterFollowListModel>();
  order->followOrderId = "FO1";
  order->userId = "20001";
  order->nickname = "Aiko Tanaka";
  order->symbol = "EURUSD";
  order->direction = "BUY";
  cell->setModel(order);
  return cell;
}

TEST(TextButtonNames, AreTheTranslatedTitlesAndTheIdentifiersFindThem) {
  const struct {
    const char* id;
    const char* titleKey;
    std::function<std::shared_ptr<ui::View>()> make;
  } cases[] = {
      {"Follow", "Transcation_Message_Follow", copyCard},
      {"deposit", "Capital_Deposit", [] { return std::shared_ptr<ui::View>(OVTradeActiveAccountFlowDepositView::create()); }},
      {"next", "Btn_Next", [] { return std::shared_ptr<ui::View>(OVTradeActiveAccountFlowEmailView::create()); }},
      {"resend code", "Pwd_Forget_Btn_RequestCode",
       [] { return std::shared_ptr<ui::View>(OVApplicationCommonCodeView::create()); }},
  };
  struct LanguageBack {
    ~LanguageBack() { BundleEx::setLanguage(std::nullopt); }
  } back;
  for (const char* language : {"en", "de"}) {
    BundleEx::setLanguage(std::string(language));
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(language) + " " + c.id);
      auto window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
      auto view = c.make();
      if (view->frame().size.height == 0) view->setFrame({0, 0, 375, 600});
      window->addSubview(view);
      window->layoutIfNeeded();
      auto found = std::dynamic_pointer_cast<ui::Button>(host::findVisibleView(*window, c.id));
      ASSERT_TRUE(found) << "the identifier finds no button";
      EXPECT_EQ(found->accessibilityIdentifier(), c.id);
      EXPECT_EQ(ui::accessibilityName(*found), OVLocalizedString(c.titleKey)) << "what a screen reader says";
      EXPECT_EQ(found->currentTitle(), OVLocalizedString(c.titleKey));
    }
  }
  EXPECT_NE(OVLocalizedString("Capital_Deposit"), "Deposit") << "German was read";
}

// The bare back arrow of a tab's navigation stack is read in the user's language, and found by
// the same name in every language.
TEST(TextButtonNames, TheBackArrowIsReadInTheUsersLanguage) {
  struct LanguageBack {
    ~LanguageBack() { BundleEx::setLanguage(std::nullopt); }
  } back;
  for (const char* language : {"en", "de"}) {
    SCOPED_TRACE(language);
    BundleEx::setLanguage(std::string(language));
    auto window = std::make_shared<ui::Window>(ui::Rect(0, 0, 375, 812));
    auto stack = std::make_shared<OVApplicationNavigationController>(std::make_shared<ui::ViewController>());
    window->setRootViewController(stack);
    window->makeKeyAndVisible();
    stack->pushViewController(std::make_shared<ui::ViewController>(), false);
    window->layoutIfNeeded();
    const auto& arrow = stack->navigationBar()->backButton();
    EXPECT_EQ(host::findVisibleView(*window, "Back"), arrow);
    EXPECT_EQ(ui::accessibilityName(*arrow), OVLocalizedString("Btn_Back"));
    window->resignVisible();
  }
}

}  // namespace
