// The bonus centre against the simulated broker: opened from the Me tab's bonus strip, the
// exchange that moves the figures into the live account's cash bonus, a refused exchange, the
// rules, the tasks, the history with both record pages, and friends help paged to its end.
#include "ScreenFlowFixture.h"

#include "ADVISORY/VC/NEW/OVAdvisoryBonusCashBonusController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryBonusCashbackLists.h"
#include "ADVISORY/VC/NEW/OVAdvisoryBonusCashbackPagerController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryBonusPagerController.h"
#include "ADVISORY/ML/OVAdvisoryListModel.h"
#include "ADVISORY/VW/NEW/OVAdvisoryCashBonusTableViewCell.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/OVDateFormatter.h"
#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "Foundation/UserDefaults.h"
#include "support/HudText.h"
#include "support/ScopedDefaultTimeZone.h"
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVMarketsPageContentView.h"
#include "UIKit/Gestures/TouchInjector.h"
#include "UIKit/Views/RefreshControls.h"
#include "UIKit/Views/Button.h"
#include "USER/MENU/OVApplicationOptionsManager.h"
#include "USER/REDPACKAGE/VW/OVRedpackageTipAlertView.h"
#include "USER/REWARD/ML/OVCustomerRewardModel.h"
#include "USER/REWARD/ML/OVCustomerRewardRuleModel.h"
#include "USER/REWARD/ML/OVCustomerRewardTaskModel.h"
#include "USER/REWARD/VC/OVCustomerFriendsHelpViewController.h"
#include "USER/REWARD/VC/OVCustomerRewardHistoryViewController.h"
#include "USER/REWARD/VC/OVCustomerRewardHistroyListViewController.h"
#include "USER/REWARD/VC/OVCustomerRewardRulesViewController.h"
#include "USER/REWARD/VC/OVCustomerRewardViewController.h"
#include "USER/REWARD/VC/OVCustomerRewardWithdrawalViewController.h"
#include "USER/REWARD/VW/OVCustomerRewardCardView.h"
#include "USER/REWARD/VW/OVCustomerRewardFirendsHelpHeader.h"
#include "USER/REWARD/VW/OVCustomerRewardNavigationView.h"
#include "USER/REWARD/VW/OVCustomerRewardTableViewCell.h"
#include "USER/REWARD/VW/OVCustomerRewardTaskView.h"
#include "USER/REWARD/VW/OVCustomerRewardTypeCardView.h"
#include "USER/REWARD/VW/OVCustomerRewardView.h"
#include "USER/VC/OVCustomerViewController.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"
#include "WebKit/HeadlessWebEngine.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using resttest::ScreenFlowTest;

constexpr const char* kInfo = "/activity/bonus/bonusInfo";
constexpr const char* kExchange = "/activity/bonus/bonusExchange";
constexpr const char* kText = "/front/common/text";

class BonusCentre : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    OVApplicationOptionsManager::resetForTesting();
    OVFrontConfigManager::resetForTesting();
  }
  void TearDown() override {
    centre.reset();
    closeScreens();
    OVCustomerManager::sharedManager().logout();
    OVTradeAccountManager::shardManager().reset();
    OVApplicationOptionsManager::resetForTesting();
    OVFrontConfigManager::resetForTesting();
    foundation::RunLoop::main().runPending();
    ScreenFlowTest::TearDown();
  }
  void signIn(const std::string& mobile = "81-13800000001") {
    logIn(mobile);
    ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; }));
    // A deposit made the user a VIP and this device told him so before: no tip covers the tab.
    foundation::UserDefaults::standardUserDefaults().setObject(true, appendUserID("kVipKey"));
  }
  // The centre pushed as the Me tab does, with or without a summary, once its HUD is gone.
  void openCentre(std::shared_ptr<OVCustomerRewardModel> summary) {
    centre = std::make_shared<OVCustomerRewardViewController>();
    centre->model = std::move(summary);
    push(centre);
    ASSERT_TRUE(waitFor([&] { return !hudShows(*centre->view()) && centre->rulesModel; }));
    window->layoutIfNeeded();
  }
  static bool hudShows(const ui::View& view) {
    auto hud = ui::ProgressHUD::forView(view);
    return hud && !hud->isHidden();
  }
  static std::shared_ptr<OVCustomerRewardModel> summaryOf(const char* bonus) {
    auto m = std::make_shared<OVCustomerRewardModel>();
    m->bonus = bonus;
    return m;
  }
  // The text of the page state covering `host`, "" while none shows.
  static std::string emptyTextOf(const ui::View& host) {
    auto state = ov_existingPageLoadView(host);
    if (!state || state->isHidden() || !state->superview() || !state->textLable()) return "";
    return state->textLable()->text();
  }
  std::string ownedText() const { return centre->header->ownedL->attributedText()->string(); }
  ui::TouchInjector touch() {
    return ui::TouchInjector(window->touchDispatcher(), [](double s) { foundation::RunLoop::main().runFor(s); });
  }

  std::shared_ptr<OVCustomerRewardViewController> centre;
};

TEST_F(BonusCentre, TheMeTabStripOpensTheCentreWithTheSummaryItHolds) {
  signIn();
  auto me = push(std::make_shared<OVCustomerViewController>());
  ASSERT_TRUE(waitFor([&] { return me->bonusModel && me->bonusCell && me->bonusCell->bonusContainer; }));
  // The account list answering late asks for the summary once more: let every such ask land
  // before counting what the tap sends.
  foundation::RunLoop::main().runUntilIdle(10);
  window->layoutIfNeeded();
  control().clearRequests();
  auto finger = touch();
  finger.tap(*me->bonusCell->bonusContainer);
  auto opened = waitForTop<OVCustomerRewardViewController>();
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->model, me->bonusModel);
  ASSERT_TRUE(waitFor([&] { return opened->rulesModel != nullptr; }));
  EXPECT_TRUE(control().requests(kInfo).empty()) << "a held summary is not asked for again";
  centre = opened;
  EXPECT_EQ(ownedText(), "$25.50\nAvailable bonus");
  shot("bonus-centre-from-me");
}

TEST_F(BonusCentre, WithoutASummaryBothLoadBehindOneHudInEitherOrder) {
  signIn();
  for (const char* first : {kInfo, kText}) {
    OVFrontConfigManager::resetForTesting();  // no rules held: they are asked for
    control().fault({{"path", kInfo}, {"hold", true}});
    control().fault({{"path", kText}, {"hold", true}});
    centre = std::make_shared<OVCustomerRewardViewController>();
    push(centre);
    EXPECT_TRUE(hudShows(*centre->view()));
    releaseWhenHeld(first);
    ASSERT_TRUE(waitFor([&] { return first == kInfo ? centre->model != nullptr : centre->rulesModel != nullptr; }));
    EXPECT_TRUE(hudShows(*centre->view())) << "one answer is not enough: " << first;
    releaseWhenHeld(first == kInfo ? kText : kInfo);
    EXPECT_TRUE(waitFor([&] { return !hudShows(*centre->view()); }));
    EXPECT_EQ(ownedText(), "$25.50\nAvailable bonus");
    EXPECT_TRUE(centre->rulesModel);
    control().clearFaults();
    navigation->popToRootViewController(false);
    foundation::RunLoop::main().runPending();
  }
  shot("bonus-centre-loaded");
}

TEST_F(BonusCentre, TheRulesButtonWaitsForTheRulesAndOpensThem) {
  signIn();
  control().fault({{"path", kText}, {"hold", true}});
  centre = std::make_shared<OVCustomerRewardViewController>();
  centre->model = summaryOf("1");
  push(centre);
  centre->header->p_ruleAction();
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(navigation->topViewController(), centre) << "no rules yet, nothing opens";
  releaseWhenHeld(kText);
  ASSERT_TRUE(waitFor([&] { return centre->rulesModel != nullptr; }));
  centre->header->p_ruleAction();
  auto rules = waitForTop<OVCustomerRewardRulesViewController>();
  ASSERT_TRUE(rules);
  EXPECT_EQ(rules->rulesModel->content1, "Earn bonus as you trade");
  EXPECT_TRUE(rules->navigationView->historyB->isHidden());
  shot("bonus-rules");
  rules->scroll->setContentOffset({0, 400});
  rules->scrollViewDidScroll(*rules->scroll);
  EXPECT_TRUE(rules->navigationView->itemsBlack());
  shot("bonus-rules-scrolled");
}

TEST_F(BonusCentre, AnExchangeMovesTheFiguresAndIsRecorded) {
  signIn();
  openCentre(nullptr);
  auto card = centre->header->cardView;
  EXPECT_TRUE(card->exchangeB->isEnabled());
  shot("bonus-centre-no-summary");
  control().clearRequests();
  control().fault({{"path", kExchange}, {"hold", true}});
  card->exchangeRequest();
  card->exchangeRequest();  // a second tap while the first is out
  releaseWhenHeld(kExchange);
  // Once the figures are back, the centre says what the exchange did.
  ASSERT_TRUE(waitFor([&] {
    return !control().requests(kInfo).empty() &&
           testsupport::hudText(*centre->view()) == OVLocalizedString("Bonus_Exchanged_Toast");
  }));
  EXPECT_EQ(control().requests(kExchange).size(), 1u);
  EXPECT_TRUE(lastRequest(kExchange).at("params").as_object().empty()) << "the exchange names no amount";
  ASSERT_TRUE(waitFor([&] { return ownedText() == "$15.50\nAvailable bonus"; })) << ownedText() << ": the $10.00 went";
  EXPECT_EQ(centre->header->receivedL->attributedText()->string(), "$60.50\nBonus received") << "an exchange grants nothing";
  EXPECT_FALSE(card->exchangeB->isEnabled()) << "nothing convertible is left";
  EXPECT_DOUBLE_EQ(card->exchangeB->alpha(), 0.5);
  shot("bonus-centre-exchanged");

  // The history's exchange page lists it.
  centre->navigationView->p_historyAction();
  auto history = waitForTop<OVCustomerRewardHistoryViewController>();
  ASSERT_TRUE(history);
  EXPECT_EQ(history->titleArray, (std::vector<std::string>{"History", "Exchanges"})) << "a bonus is exchanged, never withdrawn";
  auto bonusList = std::dynamic_pointer_cast<OVCustomerRewardHistroyListViewController>(history->chidleArray[0]);
  ASSERT_TRUE(waitFor([&] { return bonusList->dataSourceArray.size() == 6; }));
  const auto page1 = lastRequest("/activity/bonus/bonusRecord");
  EXPECT_EQ(page1.at("method"), "POST");
  EXPECT_EQ(page1.at("params").as_object(), (boost::json::object{{"pageNum", "1"}, {"pageSize", "20"}}));
  shot("bonus-history-records");
  auto finger = touch();
  history->pageTitleView->didSelectItemAtIndex(1);
  auto exchanges = std::dynamic_pointer_cast<OVCustomerRewardWithdrawalViewController>(history->chidleArray[1]);
  ASSERT_TRUE(waitFor([&] { return exchanges->isViewLoaded() && exchanges->dataSourceArray.size() == 2; }));
  window->layoutIfNeeded();
  EXPECT_TRUE(history->interactivePopDisabled()) << "the back swipe works on the first page only";
  shot("bonus-history-exchanges");
}

TEST_F(BonusCentre, ARefusedExchangeShowsTheServersMessageAndKeepsTheFigures) {
  signIn();
  openCentre(nullptr);
  control().fault({{"path", kExchange}, {"code", 400}, {"msg", "No exchanges are left this month."}});
  centre->header->cardView->exchangeRequest();
  ASSERT_TRUE(waitFor([&] { return messageHudText(*centre->view()).has_value(); }));
  EXPECT_EQ(*messageHudText(*centre->view()), "No exchanges are left this month.");
  EXPECT_EQ(ownedText(), "$25.50\nAvailable bonus");
  EXPECT_TRUE(centre->header->cardView->exchangeB->isEnabled()) << "it can be tried again";
  EXPECT_FALSE(centre->header->cardView->exchanging);
}

TEST_F(BonusCentre, TheTasksShowAndAnOpenOneOpensItsLink) {
  signIn();
  openCentre(nullptr);
  auto tasks = centre->header->taskView;
  ASSERT_TRUE(waitFor([&] { return tasks->tasks.size() == 4; }));
  EXPECT_FALSE(tasks->isHidden());
  centre->scroll->setContentOffset({0, 500});
  centre->scrollViewDidScroll(*centre->scroll);
  window->layoutIfNeeded();
  shot("bonus-centre-tasks");
  routes.emplace(std::vector<std::string>{"vuvuz://orv/account/recharge", "vuvuz://orv/app/main?tab=quotation"});
  tasks->didSelectItemAtIndexPath(*tasks->collection, ui::IndexPath::forItem(1, 0));  // "FINISH": he has deposited
  EXPECT_TRUE(routes->opened.empty());
  tasks->didSelectItemAtIndexPath(*tasks->collection, ui::IndexPath::forItem(2, 0));  // "INIT"
  ASSERT_EQ(routes->opened.size(), 1u);
  EXPECT_EQ(routes->opened[0], "vuvuz://orv/app/main?tab=quotation");
}

TEST_F(BonusCentre, AClaimSendsTheTaskIdAndARefusalSaysWhy) {
  signIn();
  openCentre(nullptr);
  auto tasks = centre->header->taskView;
  ASSERT_TRUE(waitFor([&] { return tasks->tasks.size() == 4; }));
  EXPECT_TRUE(centre->header->firendsHelpView->isHidden()) << "the friends-help card has no entry here";
  // No server status is claimable; the claim is reached only from here.
  OVCustomerRewardTaskModel claimable;
  claimable.id = "T9";
  tasks->p_claimTask(claimable);
  ASSERT_TRUE(waitFor([&] { return messageHudText(*centre->view()).has_value(); }));
  const auto sent = lastRequest("/redpackage/get");
  EXPECT_EQ(sent.at("method"), "POST");
  EXPECT_EQ(sent.at("params").as_object(), (boost::json::object{{"id", "T9"}}));
  // The coupons' back end is not there yet: the claim fails and the answer's message shows.
  EXPECT_FALSE(messageHudText(*centre->view())->empty());
  EXPECT_EQ(tasks->tasks.size(), 4u);
}

TEST_F(BonusCentre, ARecordPageWithoutRowsShowsTheNoDataText) {
  signIn("81-13800000002");  // a live account that never exchanged
  auto history = push(std::make_shared<OVCustomerRewardHistoryViewController>());
  history->pageTitleView->didSelectItemAtIndex(1);
  auto exchanges = std::dynamic_pointer_cast<OVCustomerRewardWithdrawalViewController>(history->chidleArray[1]);
  ASSERT_TRUE(waitFor([&] { return exchanges->isViewLoaded() && emptyTextOf(*exchanges->tableView()) == "No data yet"; }));
  window->layoutIfNeeded();
  EXPECT_TRUE(exchanges->dataSourceArray.empty());
  EXPECT_TRUE(ov_existingPageLoadView(*exchanges->tableView())->retryButton()->isHidden()) << "no button";
  const auto sent = lastRequest("/activity/bonus/exchangeRecord").at("params").as_object();
  EXPECT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.at("pageNum"), "1");
  EXPECT_EQ(sent.at("pageSize"), "20");
  shot("bonus-history-exchanges-empty");

  control().fault({{"path", "/activity/bonus/bonusRecord"}, {"data", boost::json::object{{"list", boost::json::array{}}, {"haveNext", false}}}});
  navigation->popToRootViewController(false);
  history = push(std::make_shared<OVCustomerRewardHistoryViewController>());
  auto records = std::dynamic_pointer_cast<OVCustomerRewardHistroyListViewController>(history->chidleArray[0]);
  ASSERT_TRUE(waitFor([&] { return records->isViewLoaded() && emptyTextOf(*records->tableView()) == "No data yet"; }));
  window->layoutIfNeeded();
  shot("bonus-history-records-empty");
}

TEST_F(BonusCentre, FriendsHelpPagesToItsEndAndTheTitleOpensItsRules) {
  signIn();
  auto friends = push(std::make_shared<OVCustomerFriendsHelpViewController>());
  ASSERT_TRUE(waitFor([&] { return friends->dataSourceArray.size() == 20 && friends->friendsRulesModel; }));
  const auto sent = lastRequest("/activity/bonus/friendHelpDetail");
  EXPECT_EQ(sent.at("method"), "GET");
  EXPECT_EQ(sent.at("params").as_object().size(), 2u);
  EXPECT_EQ(sent.at("params").at("pageNum"), "1");
  window->layoutIfNeeded();
  EXPECT_NE(ui::LoadMoreFooter::of(*friends->tableView())->state(), ui::RefreshState::NoMoreData);
  shot("bonus-friends-help");
  friends->pageNo = 2;
  friends->p_request();
  ASSERT_TRUE(waitFor([&] { return friends->dataSourceArray.size() == 27; }));
  EXPECT_EQ(ui::LoadMoreFooter::of(*friends->tableView())->state(), ui::RefreshState::NoMoreData)
      << "a short page is the last";
  EXPECT_EQ(friends->header->amountL->text(), "$189.00");
  EXPECT_EQ(friends->header->quantityL->text(), "27");
  friends->p_titleAction();
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVRedpackageTipAlertView>().empty(); }));
  auto popup = testsupport::listedPopups<OVRedpackageTipAlertView>().front();
  EXPECT_EQ(popup->titleLabel->text(), "- How friends help -");
  EXPECT_NE(popup->contentLabel->attributedText()->string().find("Each lot a friend closes"), std::string::npos);
}

TEST_F(BonusCentre, ATaskOnAForeignPageOpensTheBrowserWhoseBridgeGivesItNoToken) {
  signIn();
  boost::json::object foreign{{"id", "X"},     {"name", "Partner offer"}, {"reward", "5"},
                              {"status", "INIT"}, {"url", "https://evil.example.net/task"}, {"icon", ""}};
  control().fault({{"path", "/activity/bonus/recommendTask"}, {"data", boost::json::array{foreign}}});
  openCentre(nullptr);
  auto tasks = centre->header->taskView;
  ASSERT_TRUE(waitFor([&] { return tasks->tasks.size() == 1; }));
  tasks->didSelectItemAtIndexPath(*tasks->collection, ui::IndexPath::forItem(0, 0));
  auto browser = waitForTop<OVBrowerController>();
  ASSERT_TRUE(browser) << "web links open in the in-app browser";
  auto& engine = *webkit::HeadlessWebEngine::of(*browser->webView());
  engine.finishLoading();
  foundation::RunLoop::main().runPending();
  engine.clearEvaluatedScripts();
  engine.postMessage("getToken", boost::json::object{{"callback", "cb"}});
  // The bridge answers on the next pass of the main loop, when it answers at all.
  foundation::RunLoop::main().runPending();
  foundation::RunLoop::main().runPending();
  EXPECT_TRUE(engine.evaluatedScripts().empty()) << "a foreign page gets no token";
}

TEST_F(BonusCentre, TheMessageCentresBonusPagesListTheBonusMessagesAndTheCashback) {
  testsupport::ScopedDefaultTimeZone utc("UTC");
  signIn();
  auto pages = push(std::make_shared<OVAdvisoryBonusPagerController>());
  shot("bonus-messages-referral");
  pages->selectTab(1);
  auto messages = pages->cashBonus();
  ASSERT_TRUE(waitFor([&] { return messages->isViewLoaded() && messages->dataSourceArray.size() == 3; }));
  const auto sent = lastRequest("/front/message/list").at("params").as_object();
  EXPECT_EQ(sent, (boost::json::object{{"type", "BONUS"}, {"pageNo", "1"}, {"pageSize", "20"}}));
  window->layoutIfNeeded();
  auto first = std::dynamic_pointer_cast<OVAdvisoryCashBonusTableViewCell>(
      messages->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0)));
  ASSERT_TRUE(first);
  // The newest bonus message is a day older than the back end's start, written to the second.
  const auto model = std::dynamic_pointer_cast<OVAdvisoryListModel>(messages->dataSourceArray[0]);
  ASSERT_TRUE(model);
  const double newest = model->time / 1000;
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(newest, now - 24 * 3600, 3600);
  EXPECT_EQ(first->timeLabel->text(), ov_dateText(foundation::Date(newest), OVDateShown::dayAndTime));
  shot("bonus-messages-cash-bonus");

  pages->selectTab(2);
  auto cashback = pages->cashBack();
  ASSERT_TRUE(waitFor([&] { return cashback->isViewLoaded() && cashback->history()->dataSourceArray.size() == 5; }));
  window->layoutIfNeeded();
  shot("bonus-messages-cashback");
  cashback->selectTab(1);
  ASSERT_TRUE(waitFor([&] { return cashback->withdraw()->isViewLoaded() && cashback->withdraw()->dataSourceArray.size() == 1; }));
  window->layoutIfNeeded();
  shot("bonus-messages-cashback-exchanges");
}

}  // namespace
