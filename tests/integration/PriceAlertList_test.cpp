// One symbol's alert list against the simulated back end, opened from the symbol page's alarm
// button: rows from the back end, the live header, a refused switch that springs back, a refused
// delete that puts the row back, the gates of a denied permission and of an off switch. The list
// with its tip is rendered to PNG.
#include "PriceAlertFixture.h"

#include "COMMON/POPUP/OVPopup.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "MARKETS/VC/OVMarketsAddWarningController.h"
#include "MARKETS/VC/OVMarketsAllWarningController.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "MARKETS/VC/OVMarketsWarningController.h"
#include "MARKETS/VW/OVMarketsWarningTableViewCell.h"
#include "Foundation/RunLoop.h"
#include "Foundation/URLPatternRegistry.h"
#include "Foundation/UserDefaults.h"
#include "LAUNCH/NEWBIE/ZUDNewNewbieController.h"
#include "UIKit/Gestures/TouchInjector.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"
#include "support/ListedPopups.h"
#include "support/MarketQuote.h"

namespace {

using resttest::PriceAlertScreen;

class PriceAlertList : public PriceAlertScreen {
 protected:
  void SetUp() override {
    PriceAlertScreen::SetUp();
    foundation::UserDefaults::standardUserDefaults().setBool(true, kQuotationFirstAppearKey);
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterRegisterClasses();
    OVRouter::doRegisterAllDefaultConfigRouters();
    setSwitch(true);
  }
  void TearDown() override {
    setSwitch(true);
    PriceAlertScreen::TearDown();
  }
  static void setSwitch(bool on) {
    OVSwitchManager::sharedManager();
    waitFor([] { return OVSwitchManager::sharedManager().isSetted(); });
    bool done = false;
    OVSwitchManager::updateSwitchForType(200, on, [&](bool) { done = true; });
    waitFor([&] { return done; });
  }
  // Opens EURUSD's page by its link, then its alerts through the alarm button.
  std::shared_ptr<OVMarketsWarningController> openList() {
    EXPECT_TRUE(OVRouter::openURLString("vuvuz://orv/quotation/detail?symbolCode=EURUSD"));
    auto page = std::dynamic_pointer_cast<OVMarketsDetailPagerController>(nav_->topViewController());
    EXPECT_TRUE(page);
    if (!page) return nullptr;
    EXPECT_TRUE(waitFor([&] { return page->symbolModel() != nullptr; }));
    settle();
    page->p_onWarningAction();
    settle();
    auto list = std::dynamic_pointer_cast<OVMarketsWarningController>(nav_->topViewController());
    EXPECT_TRUE(list);
    return list;
  }
  std::shared_ptr<OVMarketsWarningTableViewCell> row(OVMarketsWarningController& list, int64_t index) {
    return std::static_pointer_cast<OVMarketsWarningTableViewCell>(
        list.cellForRowAtIndexPath(*list.tableView(), {0, index}));
  }
};

// A symbol link without a symbol opens nothing: no page of an empty chart and dashes.
TEST_F(PriceAlertList, ASymbolLinkWithoutASymbolOpensNoPage) {
  const auto before = nav_->topViewController();
  for (const char* link : {"vuvuz://orv/quotation/detail", "vuvuz://orv/quotation/detail?symbolCode="}) {
    OVRouter::openURLString(link);
    settle();
    EXPECT_EQ(nav_->topViewController(), before) << link;
  }
}

TEST_F(PriceAlertList, TheAlarmButtonOpensTheSymbolsAlertsWithALiveHeader) {
  addAlert("EURUSD", "1.5");
  auto list = openList();
  ASSERT_TRUE(list);
  ASSERT_TRUE(waitFor([&] { return list->alerts().size() == 1; }));
  EXPECT_EQ(list->header->titleL->text(), "EURUSD");
  EXPECT_FALSE(list->tipView->isShown()) << "permission not asked yet";
  EXPECT_EQ(row(*list, 0)->titleL->text(), OVLocalizedString("Deal_Warning_All_Bid_Increase") + " 1.5");
  EXPECT_TRUE(row(*list, 0)->switchView->isOn());

  const std::string before = list->header->priceL->text();
  list->socket_onReceivedLatestQuotation(testsupport::marketQuote("GBPUSD", "9", "8"));
  EXPECT_EQ(list->header->priceL->text(), before);
  list->socket_onReceivedLatestQuotation(testsupport::marketQuote("EURUSD", "9.00011", "9.00001"));
  EXPECT_NE(list->header->priceL->text().find("9.00001"), std::string::npos);
  EXPECT_EQ(list->model()->bidRiseType, 1);
  settle();
  shot("price-alert-list.png");
}

TEST_F(PriceAlertList, ARefusedSwitchAndARefusedDeleteArePutBackWithTheMessage) {
  addAlert("EURUSD", "1.5");
  auto list = openList();
  ASSERT_TRUE(list);
  ASSERT_TRUE(waitFor([&] { return list->alerts().size() == 1; }));
  control().fault({{"path", "/market/alarm/updateSwitch"}, {"code", 500}, {"msg", "switch refused"}});
  auto cell = row(*list, 0);
  cell->switchView->setOn(false);
  cell->switchView->sendActionsForControlEvents(ui::ControlEventValueChanged);
  EXPECT_FALSE(list->alerts()[0]->switchFlag);
  ASSERT_TRUE(waitFor([&] { return hudText(list->view()) == "switch refused"; }));
  EXPECT_TRUE(list->alerts()[0]->switchFlag);
  EXPECT_TRUE(row(*list, 0)->switchView->isOn());

  control().fault({{"path", "/market/alarm/del"}, {"code", 500}, {"msg", "delete refused"}});
  list->commitEditingStyle(*list->tableView(), ui::TableViewCellEditingStyle::Delete, {0, 0});
  EXPECT_TRUE(list->alerts().empty());
  ASSERT_TRUE(waitFor([&] { return hudText(list->view()) == "delete refused"; }));
  ASSERT_EQ(list->alerts().size(), 1u);
  EXPECT_EQ(alerts("EURUSD").size(), 1u);
}

TEST_F(PriceAlertList, ASwipeOnARowUncoversDeleteAndItsTapDeletesThatAlert) {
  addAlert("EURUSD", "1.5");
  addAlert("EURUSD", "1.7");
  auto list = openList();
  ASSERT_TRUE(list);
  ASSERT_TRUE(waitFor([&] { return list->alerts().size() == 2; }));
  settle();
  const std::string kept = list->alerts()[0]->u_description(), gone = list->alerts()[1]->u_description();
  auto& table = *list->tableView();
  const ui::Rect second = table.rectForRowAtIndexPath({0, 1});
  const ui::Point from = table.convertPointTo({second.maxX() - 40, second.midY()}, window_.get());
  ui::TouchInjector finger(window_->touchDispatcher(),
                          [](double s) { foundation::RunLoop::main().runUntil([] { return false; }, s); });
  finger.pan(from, {from.x - 200, from.y}, 0.4, 0.2);
  settle();
  ASSERT_EQ(table.swipedOpenRow(), (ui::IndexPath{0, 1}));
  shot("price-alert-list-swiped.png");
  ui::ViewPtr action;
  for (auto& v : table.subviews())
    if (auto b = std::dynamic_pointer_cast<ui::Button>(v); b && b->currentTitle() == OVLocalizedString("Btn_Delete")) action = b;
  ASSERT_TRUE(action) << "the action is titled with the delete text";
  finger.tap(*action);
  ASSERT_TRUE(waitFor([&] { return alerts("EURUSD").size() == 1; }));
  ASSERT_EQ(list->alerts().size(), 1u);
  EXPECT_EQ(list->alerts()[0]->u_description(), kept);
  EXPECT_NE(list->alerts()[0]->u_description(), gone);
}

TEST_F(PriceAlertList, ADeniedPermissionShowsTheTipAndKeepsTheEditorShut) {
  addAlert("EURUSD", "1.5");
  centre().setAuthorizationStatus(notifications::AuthorizationStatus::Denied);
  auto list = openList();
  ASSERT_TRUE(list);
  ASSERT_TRUE(waitFor([&] { return list->tipView->isShown() && list->alerts().size() == 1; }));
  settle();
  EXPECT_EQ(list->tipView->frame().height(), 30);
  shot("price-alert-list-tip.png");
  list->tipView->p_closeAction();
  settle();
  EXPECT_FALSE(list->tipView->isShown());

  list->didSelectRowAtIndexPath(*list->tableView(), {0, 0});
  EXPECT_TRUE(waitFor([&] { return hudText(list->view()) == OVLocalizedString("Deal_Warning_Notification_Tip"); }));
  EXPECT_EQ(nav_->topViewController(), list);

  testsupport::clearListedPopups();
  list->p_addWarnings();
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVPopup>().empty(); }));
  EXPECT_EQ(testsupport::listedPopups<OVPopup>().back()->content(), OVLocalizedString("Setting_Notification_Alert_Content"));
}

TEST_F(PriceAlertList, AnOffSwitchIsOfferedOnAppearanceAndOpeningItSendsEnable) {
  setSwitch(false);
  testsupport::clearListedPopups();
  auto list = openList();
  ASSERT_TRUE(list);
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVPopup>().empty(); }));
  auto popup = testsupport::listedPopups<OVPopup>().back();
  EXPECT_EQ(popup->content(), OVLocalizedString("Deal_Warning_Notification_Tip"));
  list->p_addWarnings();
  EXPECT_TRUE(waitFor([&] { return hudText(list->view()) == OVLocalizedString("Deal_Warning_Notification_Tip"); }));

  control().clearRequests();
  popup->actions().back()->press();
  ASSERT_TRUE(waitFor([&] { return hudText(list->view()) == OVLocalizedString("Msg_Successful"); }));
  auto sent = control().requests("/common/switch/updateSwitch");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].at("params").at("type").as_string(), "MARKET_ALARM");
  EXPECT_EQ(sent[0].at("params").at("status").as_string(), "ENABLE");
  EXPECT_TRUE(OVSwitchManager::switchForType(200));

  list->p_addWarnings();
  EXPECT_TRUE(waitFor([&] { return std::dynamic_pointer_cast<OVMarketsAddWarningController>(nav_->topViewController()) != nullptr; }));
}

TEST_F(PriceAlertList, FromThePageToAnEmptyBackEndThroughEveryScreen) {
  auto list = openList();
  ASSERT_TRUE(list);
  list->p_addWarnings();
  std::shared_ptr<OVMarketsAddWarningController> editor;
  ASSERT_TRUE(waitFor([&] {
    editor = std::dynamic_pointer_cast<OVMarketsAddWarningController>(nav_->topViewController());
    return editor != nullptr;
  }));
  settle();
  editor->actionView->mainB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() == list && list->alerts().size() == 1; }));
  EXPECT_EQ(list->alerts()[0]->u_descriptionKey(), std::string("Deal_Warning_All_Bid_Increase"));

  auto cell = row(*list, 0);
  cell->switchView->setOn(false);
  cell->switchView->sendActionsForControlEvents(ui::ControlEventValueChanged);
  ASSERT_TRUE(waitFor([&] {
    auto held = alerts("EURUSD");
    return held.size() == 1 && !held[0]->switchFlag;
  }));

  list->p_openAllWarnings();
  settle();
  auto all = std::dynamic_pointer_cast<OVMarketsAllWarningController>(nav_->topViewController());
  ASSERT_TRUE(all);
  int64_t section = -1;
  ASSERT_TRUE(waitFor([&] {
    for (size_t i = 0; i < all->groups().size(); ++i)
      if (all->groups()[i]->u_symbolCode() == "EURUSD") section = int64_t(i);
    return section >= 0;
  }));
  all->p_onManage();
  all->didSelectRowAtIndexPath(*all->tableView(), {section, 0});
  all->actionView->deleteB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return alerts("EURUSD").empty(); }));
}

}  // namespace
