// The Me tab's account card and the trading statistics against the simulated broker: the card a
// signed-in user gets, its figures under the mask, the countdown of a user without accounts, and
// the statistics screen's two requests with their failures.
#include "SignedInWindowFixture.h"

#include "ACCOUNT/VW/OVTradeAccountView.h"
#include "ACCOUNT/VW/OVTradeDemoAccountCard.h"
#include "ACCOUNT/VW/OVTradeLiveAccountCard.h"
#include "ACCOUNT/VW/OVTradeNoneAccountCard.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "FOLLOW/VW/OVMasterTranscationDataNewCellView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/VW/OVCustomerRewardTableViewCell.h"
#include "USER/STATISTICS/OVTradingStatisticsView.h"
#include "USER/STATISTICS/OVTradingStatisticsViewController.h"
#include "USER/VC/OVCustomerViewController.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* kStatistic = "/trade/query/statistic";
constexpr const char* kProgress = "/follow/master/masterAlternativeProgress";

class AccountCardsSim : public resttest::SignedInWindowTest {
 protected:
  void TearDown() override {
    navigation.reset();
    SignedInWindowTest::TearDown();
  }
  void signIn(const std::string& mobile) { SignedInWindowTest::signIn(mobile, false); }
  void show(const ui::ViewControllerPtr& first) {
    navigation = std::make_shared<ui::NavigationController>(first);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    foundation::RunLoop::main().runPending();
  }
  std::shared_ptr<OVTradingStatisticsViewController> openStatistics() {
    auto screen = std::make_shared<OVTradingStatisticsViewController>();
    show(screen);
    return screen;
  }
  static std::string value(const OVTradingStatisticsView& page, size_t row) {
    return page.views[row]->valueLabel()->text();
  }

  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(AccountCardsSim, TheDemoUserSeesTheLiveCardWhoseFiguresStayMasked) {
  signIn("81-13800000001");
  auto me = std::make_shared<OVCustomerViewController>();
  show(me);
  auto live = std::dynamic_pointer_cast<OVTradeLiveAccountCard>(me->mtAccountView()->contentView());
  ASSERT_TRUE(live) << "the demo user's usable live account";
  EXPECT_EQ(me->tableView()->tableHeaderView(), me->mtAccountView());
  ASSERT_TRUE(waitFor([&] { return live->totalEquityView->valueLabel()->text() == "$2,500.00"; }));

  live->eyeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  m().capitalModel->floatProfitLoss = "10";
  m().p_calcuteTotalProfit();  // what a quote does
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(live->totalEquityView->valueLabel()->text(), "****");
  EXPECT_EQ(live->cashBonusView->valueLabel()->text(), "****");
  // The bonus strip under the card hides its figure with the card's, and shows it again with them.
  const auto strip = [&] { return me->bonusCell ? me->bonusCell->contentLabel->text() : std::string(); };
  ASSERT_TRUE(waitFor([&] { return me->bonusModel && strip().ends_with("****"); })) << strip();
  live->eyeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(live->cashBonusView->valueLabel()->text(), "$30.00") << "the cash bonus the withdrawal holds back";
  EXPECT_TRUE(strip().ends_with("$25.50")) << strip();
}

TEST_F(AccountCardsSim, AUserWithoutAccountsSeesTheCountdownRun) {
  signIn("81-13800000004");
  auto me = std::make_shared<OVCustomerViewController>();
  show(me);
  auto none = std::dynamic_pointer_cast<OVTradeNoneAccountCard>(me->mtAccountView()->contentView());
  ASSERT_TRUE(none);
  ASSERT_TRUE(waitFor([&] { return none->infoLabel->attributedText()->string().find("$100") != std::string::npos; }))
      << "the live-opening bonus of the summary";
  const std::string before = none->infoLabel->attributedText()->string();
  ASSERT_TRUE(waitFor([&] { return none->infoLabel->attributedText()->string() != before; }));
}

TEST_F(AccountCardsSim, StatisticsAskForTheCurrentAccountOnlyAndShowBothAnswers) {
  signIn("81-13800000001");
  auto screen = openStatistics();
  ASSERT_TRUE(waitFor([&] { return screen->model != nullptr; }));
  ASSERT_TRUE(waitFor([&] { return !ov_existingPageLoadView(*screen->view()); }));
  const auto sent = lastRequest(kStatistic).at("params").as_object();
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.at("accountId"), "L10001");

  const auto& page = *screen->statisticsView;
  // The demo user's seeded history: the same forty-seven days before this week on any day.
  EXPECT_EQ(value(page, 0), "+$14,838.00");
  EXPECT_EQ(value(page, 1), "165 (77.83%)");
  EXPECT_EQ(value(page, 2), "1:200");
  EXPECT_EQ(value(page, 3), "110.90 " + OVLocalizedString("Transcation_Message_Lots"));
  EXPECT_EQ(value(page, 4), "49 min, 43 sec");
  EXPECT_EQ(page.records().size(), 2u);
  EXPECT_EQ(page.cellViews[0]->descL1->text(), ov_stringWithFormat(OVLocalizedString("Genius_Close_Number_Remain_Text"), {"10"}));
}

TEST_F(AccountCardsSim, WithoutAnAccountTheStatisticsGoOutBare) {
  signIn("81-13800000004");
  auto screen = openStatistics();
  ASSERT_TRUE(waitFor([] { return !control().requests(kStatistic).empty(); }));
  EXPECT_TRUE(lastRequest(kStatistic).at("params").as_object().empty());
}

TEST_F(AccountCardsSim, AFailedStatisticsLoadOffersARetryOfBoth) {
  signIn("81-13800000001");
  control().fault({{"path", kStatistic}, {"code", 500}});
  auto screen = openStatistics();
  ASSERT_TRUE(waitFor([&] { return control().requests(kProgress).size() == 1; }));
  ASSERT_TRUE(waitFor([&] {
    auto cover = ov_existingPageLoadView(*screen->view());
    return cover && cover->retryButton() && !cover->retryButton()->isHidden();
  }));
  EXPECT_EQ(value(*screen->statisticsView, 2), "--") << "no made-up leverage";
  control().clearFaults();
  ov_existingPageLoadView(*screen->view())->retryButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return screen->model != nullptr; }));
  EXPECT_EQ(control().requests(kStatistic).size(), 2u);
  EXPECT_EQ(control().requests(kProgress).size(), 2u);
}

TEST_F(AccountCardsSim, AScreenClosedBeforeTheAnswersTakesNothing) {
  signIn("81-13800000001");
  control().fault({{"path", kStatistic}, {"hold", true}});
  std::weak_ptr<OVTradingStatisticsViewController> gone;
  {
    auto screen = openStatistics();
    gone = screen;
    ASSERT_TRUE(waitFor([] { return control().requests(kProgress).size() == 1; }));
    navigation.reset();
    window->setRootViewController(std::make_shared<ui::ViewController>());
  }
  foundation::RunLoop::main().runPending();
  EXPECT_TRUE(gone.expired());
  releaseWhenHeld(kStatistic);
  foundation::RunLoop::main().runFor(0.2);
}

}  // namespace
