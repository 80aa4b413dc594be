// Copy trading end to end against the simulated broker, as the demo user: Follow a published
// EURUSD order on the Home tab's list, ask for no more tips, copy 0.02 lots with a stop-loss, see
// the position on the Trade tab and the copy held by the back end; then publish a position from
// the Trade tab and find it first in the published-order list.
#include "RestFixture.h"

#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/OVMasterManager.h"
#include "FOLLOW/VC/OVMasterFollowController.h"
#include "FOLLOW/VW/OVMasterHomeFollowCell.h"
#include "FOLLOW/VW/OVMasterFollowView.h"
#include "Foundation/UserDefaults.h"
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "HOME/OTHER/OVHomeAlertManager.h"
#include "HOME/VC/OVHomeController.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "MARKETS/VW/OVMarketsVolumeCell.h"
#include "USER/MENU/OVApplicationOptionsManager.h"
#include "TRADE/VC/OVTradeController.h"
#include "TRADE/VC/OVTradePositionController.h"
#include "TRADE/VW/OVTradePositionListCell.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Switch.h"

namespace copytradingendtoend {

using resttest::RestTest;

class CopyTradingEndToEnd : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({{"Btn_No_Nore_Tip", "Don't remind me again"}, {"Genius_Publish", "Publish"},
                                  {"Genius_Publish_Success", "Published"}});
    ui::Application::sharedApplication().resetForTesting();
    OVApplicationOptionsManager::resetForTesting();
    OVHomeAlertManager::sharedManager().resetForTesting();
    OVFrontConfigManager::resetForTesting();
    foundation::UserDefaults::standardUserDefaults().removeObjectForKey(kGeniusFollowAlertKey);
    OVHomeQuickTranscationView::contractFailureCount() = 0;
    window = std::make_shared<ui::Window>();
  }
  void TearDown() override {
    for (const auto& p : testsupport::listedPopups<OVBasePopup>()) p->ov_dismissPopup();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); });
    testsupport::clearListedPopups();
    navigation.reset();
    home.reset();
    root.reset();
    window.reset();
    OVHomeAlertManager::sharedManager().resetForTesting();
    ui::Application::sharedApplication().resetForTesting();
    OVCustomerManager::sharedManager().logout();
    m().reset();
    OVFrontConfigManager::resetForTesting();
    foundation::UserDefaults::standardUserDefaults().removeObjectForKey(kGeniusFollowAlertKey);
    foundation::RunLoop::main().runPending();
    RestTest::TearDown();
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }
  static void settle() { foundation::RunLoop::main().runUntil([] { return false; }, 0.6); }
  static void tap(ui::Button& button) { button.sendActionsForControlEvents(ui::ControlEventTouchUpInside); }
  static std::shared_ptr<OVPopup> alert() {
    auto list = testsupport::listedPopups<OVPopup>();
    return list.empty() ? nullptr : list.back();
  }
  static void press(const std::string& title) {
    for (const auto& button : alert()->buttons())
      if (button->currentTitle() == title) return tap(*button);
    ADD_FAILURE() << "no button " << title;
  }
  template <class T>
  static OVResponse mine(bool published) {
    return answer([&](OVCompletionClosure d) {
      return OVMasterNetwork::geniusMyOrderListWithModelClass(OVModelClass::of<T>(), published, 1, 20, d);
    });
  }

  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> navigation;
  std::shared_ptr<OVHomeController> home;
  std::shared_ptr<OVApplicationRootViewController> root;
};

TEST_F(CopyTradingEndToEnd, CopyFromTheHomeListThenPublishFromTheTradeTab) {
  m();  // listening before the session starts, as at launch
  logIn();
  ASSERT_TRUE(waitFor([] { return !m().accountList.empty(); }));
  home = std::make_shared<OVHomeController>();
  navigation = std::make_shared<ui::NavigationController>(home);
  window->setRootViewController(navigation);
  window->makeKeyAndVisible();
  ASSERT_TRUE(waitFor([this] { return !home->follow()->dataSourceArray.empty(); }));

  // The first published order is a EURUSD buy; its row's Follow button starts the copy.
  auto& list = *home->follow();
  const auto order = std::dynamic_pointer_cast<OVMasterFollowListModel>(list.dataSourceArray[0]);
  ASSERT_TRUE(order);
  ASSERT_EQ(order->symbol, "EURUSD");
  auto row = std::dynamic_pointer_cast<OVMasterHomeFollowCell>(list.cellForRowAtIndexPath(*list.tableView(), {0, 0}));
  ASSERT_TRUE(row);
  ASSERT_FALSE(row->followB->isHidden());
  tap(*row->followB);
  ASSERT_TRUE(waitFor([] { return alert() != nullptr; }));
  press("Don't remind me again");
  ASSERT_TRUE(waitFor([] {
    auto sheets = testsupport::listedPopups<OVMasterFollowView>();
    return !sheets.empty() && sheets.front()->symbolInfo && !sheets.front()->symbolModel->ask.empty();
  }));
  EXPECT_TRUE(foundation::UserDefaults::standardUserDefaults().boolForKey(kGeniusFollowAlertKey));
  auto sheet = testsupport::listedPopups<OVMasterFollowView>().front();
  settle();
  window->layoutIfNeeded();
  sheet->table->layoutIfNeeded();

  // 0.02 lots and a stop-loss, as the rows report the user's edits.
  sheet->lotsCell->onLotChangedBlock("0.02");
  if (!sheet->submitModel->enableStopLoss) {
    sheet->stopLossCell->mySwitch->setOn(true);
    sheet->stopLossCell->onSwitchChangeBlock(true);
    settle();
  }
  ASSERT_TRUE(sheet->submitModel->stopLoss);
  const std::string stopLoss = *sheet->submitModel->stopLoss;
  sheet->table->layoutIfNeeded();
  tap(*sheet->actionB);
  ASSERT_TRUE(waitFor([] { return control().requests("/trade/order/open").size() == 1; }));
  const auto params = lastRequest("/trade/order/open").at("params").as_object();
  EXPECT_EQ(params.at("copyId"), boost::json::value(order->followOrderId));
  EXPECT_EQ(params.at("volume"), "0.02");
  EXPECT_EQ(params.at("sl"), boost::json::value(stopLoss));

  const OVResponse copies = mine<OVMasterFollowListModel>(false);
  const auto copied = copies.models<OVMasterFollowListModel>();
  ASSERT_EQ(copied.size(), 1u) << "the back end holds one copy";
  EXPECT_EQ(copied[0]->followOrderId, order->followOrderId);

  // The Trade tab shows the copy, offered for publishing; its tip publishes it.
  navigation.reset();
  home.reset();
  root = OVApplicationRootViewController::create();
  window->setRootViewController(root);
  window->makeKeyAndVisible();
  root->selectWithTabItemTag(kOVTabTagTrade);
  foundation::RunLoop::main().runPending();
  auto& stack = dynamic_cast<ui::NavigationController&>(*root->selectedViewController());
  auto& trade = dynamic_cast<OVTradeController&>(*stack.viewControllers().front());
  auto& page = dynamic_cast<OVTradePositionController&>(*trade.chidleArray[0]);
  std::shared_ptr<OVTradePositionListWithTipCell> copyRow;
  ASSERT_TRUE(waitFor([&] {
    window->layoutIfNeeded();
    for (const auto& cell : page.tableView()->visibleCells())
      if (auto tip = std::dynamic_pointer_cast<OVTradePositionListWithTipCell>(cell);
          tip && tip->positionModel() && tip->positionModel()->volume == "0.02")
        copyRow = tip;
    return copyRow != nullptr;
  })) << "the copied position on the Trade tab";
  const std::string orderId = std::to_string(copyRow->positionModel()->orderId);
  tap(*copyRow->tipButton);
  ASSERT_TRUE(alert());
  press("Publish");
  ASSERT_TRUE(waitFor([] { return control().requests("/follow/order/publishOrder").size() == 1; }));
  EXPECT_EQ(lastRequest("/follow/order/publishOrder").at("params").at("openOrderId"), boost::json::value(orderId));

  const OVResponse feed = answer([](OVCompletionClosure d) {
    return OVMasterNetwork::followListWithModelClass(OVModelClass::of<OVMasterFollowListModel>(), "", "", 1, 20, d);
  });
  const auto orders = feed.models<OVMasterFollowListModel>();
  ASSERT_FALSE(orders.empty());
  EXPECT_EQ(orders[0]->followOrderId, "FU" + orderId) << "the published position leads the list";
  EXPECT_EQ(orders[0]->volume(), "0.02");
}

}  // namespace copytradingendtoend
