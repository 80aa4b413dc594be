// The deposit-arrived popup: its reward lines from the link's query, what its trade button opens,
// and which links may show it.
#include "ACCOUNT/ML/OVApplicationArriveDepositInfoModel.h"
#include "ACCOUNT/VW/OVApplicationArriveDepositPopup.h"

#include "Foundation/ModelMapping.h"
#include "Foundation/URLPatternRegistry.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "support/ListedPopups.h"
#include "support/PopupTesting.h"
#include "support/RouteRecorder.h"

#include <gtest/gtest.h>

namespace {

// The reward lines without their icon characters.
std::string linesOf(const OVApplicationArriveDepositInfoModel& model) {
  std::string text = model.u_attr().string();
  for (size_t at; (at = text.find(ui::AttributedString::kAttachmentCharacter)) != std::string::npos;)
    text.erase(at, ui::AttributedString::kAttachmentCharacter.size());
  return text;
}

OVApplicationArriveDepositInfoModel fromQuery(const std::string& url) {
  boost::json::object dic;
  for (const auto& [k, v] : OVRouter::queryDicFromURL(foundation::URLComponents::fromString(url)).value_or(OVRouterQuery{}))
    dic[k] = v;
  return foundation::modelFromJson<OVApplicationArriveDepositInfoModel>(dic).value_or(OVApplicationArriveDepositInfoModel{});
}

class ArriveDeposit : public testsupport::PopupTest {
 protected:
  ArriveDeposit() {
    OVSetLocalizedStringsStandIn({{"Bonus_CashBack", "cash back"},
                                  {"Bonus_Cash_Bonus", "Cash bonus"},
                                  {"Received_Deposit_Leverage", "Leverage"},
                                  {"Received_Deposit_Vip", "VIP for %@ days"}});
  }
  ~ArriveDeposit() override {
    OVSetLocalizedStringsStandIn({});
  }
};

TEST_F(ArriveDeposit, RewardLinesComeInTheirFixedOrder) {
  struct Case { const char* url; const char* lines; };
  const Case cases[] = {
      {"vuvuz://orv/deposit/arrived?cashBonus=50.00&leverage=500", " $50.00 Cash bonus\n\n Leverage 1:500"},
      {"vuvuz://orv/deposit/arrived?vipDays=3&leverage=200&cashback=5&cashBonus=1",
       " $1.00 Cash bonus\n\n $5.00 cash back\n\n Leverage 1:200\n\n VIP for 3 days"},
      {"vuvuz://orv/deposit/arrived?cashBonus=12.3456789&cashback=", " $12.35 Cash bonus"},
      {"vuvuz://orv/deposit/arrived?cashBonus=abc", " $0.00 Cash bonus"},
      {"vuvuz://orv/deposit/arrived", ""},
      {"vuvuz://orv/deposit/arrived?data=%7B%22cashBonus%22%3A1%7D", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(linesOf(fromQuery(c.url)), c.lines) << c.url;
}

TEST_F(ArriveDeposit, ALinkWhoseRewardsAreNoNumbersIsRefused) {
  const std::string digits401(401, '9');
  const struct {
    std::string url;
    bool shown;
  } cases[] = {
      {"vuvuz://orv/deposit/arrived?cashBonus=50.00&leverage=500&vipDays=3", true},
      {"vuvuz://orv/deposit/arrived", true},
      {"vuvuz://orv/deposit/arrived?cashBonus=NaN", false},
      {"vuvuz://orv/deposit/arrived?cashback=" + digits401, false},
      {"vuvuz://orv/deposit/arrived?leverage=1:500", false},
      {"vuvuz://orv/deposit/arrived?vipDays=%E2%80%AEevil", false},
  };
  for (const auto& c : cases) EXPECT_EQ(fromQuery(c.url).u_figuresAreNumbers(), c.shown) << c.url.substr(0, 60);
}

TEST_F(ArriveDeposit, TheTradeButtonOpensTheQuotationTabAfterTheDismissal) {
  testsupport::RouteRecorder routes({"vuvuz://orv/app/main"});
  auto model = std::make_shared<OVApplicationArriveDepositInfoModel>(OVApplicationArriveDepositInfoModel::test());
  auto popup = OVApplicationArriveDepositPopup::viewWithModel(model);
  EXPECT_DOUBLE_EQ(popup->frame().width(), 315);
  popup->ov_showAlertPopupOn(root);
  finish();
  popup->tradeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(routes.opened.empty()) << "not before the popup has gone";
  finish();
  EXPECT_EQ(routes.opened, (std::vector<std::string>{"vuvuz://orv/app/main?tab=quotation"}));
}

// The title wraps clear of the coins in the picture's top-right corner, in a long language too,
// and the reward lines start below it.
TEST_F(ArriveDeposit, TheTitleWrapsClearOfTheCoins) {
  for (const char* title : {"Your deposit has arrived", "Ihre Einzahlung ist auf Ihrem Konto eingegangen"}) {
    OVSetLocalizedStringsStandIn({{"Received_Deposit_Title", title}, {"Bonus_Cash_Bonus", "Cash bonus"}});
    auto model = std::make_shared<OVApplicationArriveDepositInfoModel>(OVApplicationArriveDepositInfoModel::test());
    auto popup = OVApplicationArriveDepositPopup::viewWithModel(model);
    popup->layoutIfNeeded();
    const auto& label = *popup->titleLabel;
    EXPECT_LE(label.frame().maxX(), 315 - 52) << title;
    EXPECT_DOUBLE_EQ(label.frame().midX(), 315 / 2.0) << title;
    EXPECT_LE(label.sizeThatFits({label.bounds().width(), 0}).height, label.bounds().height() + 0.5) << title;
    EXPECT_GE(popup->subtitleLabel->frame().minY(), label.frame().maxY()) << title;
  }
}

// The signed-in notification that shows it crosses the simulated back end (DepositPromotion_test).
TEST_F(ArriveDeposit, NoOtherLinkShowsThePopup) {
  foundation::URLPatternRegistry::shared().removeAllForTesting();
  OVRouterRegisterClasses();
  OVRouterItem item;
  item.url = "vuvuz://orv/deposit/arrived";
  item.handler = "OVDepositArrivedAlertRouterHandler";
  OVRouter::doRegisterConfigsRouter({item});
  const std::string link = "vuvuz://orv/deposit/arrived?cashBonus=50";
  OVCustomerManager::sharedManager().logout();
  struct Case { const char* name; OVRouteSource source; };
  const Case cases[] = {
      {"outside link", OVRouteSource::outsideLink},
      {"from the application", OVRouteSource::application},
      {"notification, signed out", OVRouteSource::remoteNotification},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(OVRouter::openURLStringFromSource(link, c.source)) << c.name;
    finish();
    EXPECT_TRUE(testsupport::listedPopups<OVApplicationArriveDepositPopup>().empty()) << c.name;
  }
  EXPECT_EQ(OVRouter::currentRouteSource(), OVRouteSource::application) << "restored after opening";
  foundation::URLPatternRegistry::shared().removeAllForTesting();
}

}  // namespace
