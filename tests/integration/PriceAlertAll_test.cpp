// Every alert of the user against the simulated back end, opened from a symbol's alert list:
// the first request asks for all categories, a stale chip answer is dropped, manage mode selects
// whole symbols and deletes them together, a refused swipe delete and a refused master switch
// are put back. Both modes are rendered to PNG.
#include "PriceAlertFixture.h"

#include "HOME/OTHER/OVSwitchManager.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/VC/OVMarketsAllWarningController.h"
#include "MARKETS/VC/OVMarketsWarningController.h"
#include "UIKit/Lists/TableView.h"

namespace {

using resttest::PriceAlertScreen;

class PriceAlertAll : public PriceAlertScreen {
 protected:
  void SetUp() override {
    PriceAlertScreen::SetUp();
    clearAlerts("GBPUSD");
    auto& markets = OVMarketsManager::sharedInstance();
    markets.reset();
    waitFor([&] { return !markets.categorySymbolList().empty(); });
  }
  void TearDown() override {
    clearAlerts("GBPUSD");
    PriceAlertScreen::TearDown();
  }
  // Opens the list of `symbol`, then all alerts from its navigation-bar button.
  std::shared_ptr<OVMarketsAllWarningController> openAll() {
    auto model = std::make_shared<OVMarketsSymbolModel>();
    model->symbolCode = "EURUSD";
    auto list = std::make_shared<OVMarketsWarningController>();
    list->setModel(model);
    nav_->pushViewController(list, false);
    settle();
    control().clearRequests();
    list->p_openAllWarnings();
    settle();
    auto all = std::dynamic_pointer_cast<OVMarketsAllWarningController>(nav_->topViewController());
    EXPECT_TRUE(all);
    return all;
  }
  std::shared_ptr<OVMarketsAllWarningModel> group(OVMarketsAllWarningController& all, const std::string& symbol) {
    for (const auto& g : all.groups())
      if (g->u_symbolCode() == symbol) return g;
    return nullptr;
  }
  int64_t sectionOf(OVMarketsAllWarningController& all, const std::string& symbol) {
    for (size_t i = 0; i < all.groups().size(); ++i)
      if (all.groups()[i]->u_symbolCode() == symbol) return int64_t(i);
    return -1;
  }
};

TEST_F(PriceAlertAll, TheFirstRequestAsksForAllAndAStaleChipAnswerIsDropped) {
  addAlert("EURUSD", "1.5");
  addAlert("GBPUSD", "1.5");
  auto all = openAll();
  ASSERT_TRUE(all);
  ASSERT_TRUE(waitFor([&] { return group(*all, "EURUSD") && group(*all, "GBPUSD"); }));
  auto sent = control().requests("/market/alarm/allAlarm");
  ASSERT_FALSE(sent.empty());
  EXPECT_EQ(sent[0].at("query").as_string(), "") << "no categoryCode for the all chip";

  control().fault({{"path", "/market/alarm/allAlarm"}, {"hold", true}});
  const auto& chips = all->topView->dataSource;
  int64_t metals = -1, forex = -1;
  for (size_t i = 0; i < chips.size(); ++i) {
    if (chips[i]->categoryCode == "METALS") metals = int64_t(i);
    if (chips[i]->categoryCode == "FOREX") forex = int64_t(i);
  }
  ASSERT_GE(metals, 0);
  ASSERT_GE(forex, 0);
  all->topView->p_selectChip(metals);
  all->topView->p_selectChip(forex);
  waitFor([] { return false; }, 0.3);
  control().clearFaults();
  EXPECT_EQ(control().releaseOne("/market/alarm/allAlarm", 1), 1);  // forex first
  ASSERT_TRUE(waitFor([&] { return all->groups().size() == 2 && group(*all, "EURUSD"); }));
  EXPECT_EQ(control().releaseOne("/market/alarm/allAlarm", 0), 1);  // then the stale metals answer
  waitFor([] { return false; }, 0.5);
  EXPECT_TRUE(group(*all, "EURUSD") && group(*all, "GBPUSD")) << "the metals answer was dropped";
  EXPECT_EQ(all->topView->currentModel->categoryCode, "FOREX");
  settle();
  shot("price-alert-all.png");
}

TEST_F(PriceAlertAll, ManageModeSelectsWholeSymbolsAndDeletesTheirAlertsTogether) {
  addAlert("EURUSD", "1.5");
  addAlert("EURUSD", "1.6");
  addAlert("GBPUSD", "1.5");
  auto all = openAll();
  ASSERT_TRUE(all);
  ASSERT_TRUE(waitFor([&] { return group(*all, "EURUSD") && group(*all, "GBPUSD"); }));
  all->p_onManage();
  EXPECT_TRUE(all->editingFlag());
  EXPECT_FALSE(all->actionView->deleteB->isEnabled());
  control().clearRequests();
  all->p_delete();
  waitFor([] { return false; }, 0.3);
  EXPECT_TRUE(control().requests("/market/alarm/del").empty()) << "nothing chosen sends nothing";

  const int64_t eur = sectionOf(*all, "EURUSD");
  all->didSelectRowAtIndexPath(*all->tableView(), {eur, 1});
  EXPECT_TRUE(group(*all, "EURUSD")->u_selectFlag);
  EXPECT_EQ(all->actionView->deleteB->titleForState(ui::ControlStateNormal),
            OVLocalizedString("Btn_Delete") + " (1)") << "the bar counts symbols, not alerts";
  settle();
  shot("price-alert-all-manage.png");

  all->p_delete();
  ASSERT_TRUE(waitFor([&] { return !group(*all, "EURUSD"); }));
  EXPECT_TRUE(alerts("EURUSD").empty()) << "the back end holds none";
  EXPECT_EQ(alerts("GBPUSD").size(), 1u);
  EXPECT_TRUE(all->editingFlag());
  EXPECT_EQ(all->actionView->deleteB->titleForState(ui::ControlStateNormal), OVLocalizedString("Btn_Delete"));

  // Select all, then a tap on a selected select-all clears every symbol.
  all->actionView->allSelectB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  for (const auto& g : all->groups()) EXPECT_TRUE(g->u_selectFlag);
  EXPECT_TRUE(all->actionView->allSelectB->isSelected());
  all->actionView->allSelectB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  for (const auto& g : all->groups()) EXPECT_FALSE(g->u_selectFlag);
}

TEST_F(PriceAlertAll, ARefusedSwipeDeleteAndARefusedMasterSwitchArePutBack) {
  addAlert("GBPUSD", "1.5");
  addAlert("GBPUSD", "1.6");
  auto all = openAll();
  ASSERT_TRUE(all);
  ASSERT_TRUE(waitFor([&] { return group(*all, "GBPUSD") != nullptr; }));
  auto gbp = group(*all, "GBPUSD");
  const std::string second = gbp->u_marketAlarmList()[1]->id;
  control().fault({{"path", "/market/alarm/del"}, {"code", 500}, {"msg", "delete refused"}});
  all->commitEditingStyle(*all->tableView(), ui::TableViewCellEditingStyle::Delete, {sectionOf(*all, "GBPUSD"), 1});
  EXPECT_EQ(gbp->u_marketAlarmList().size(), 1u);
  ASSERT_TRUE(waitFor([&] { return hudText(all->view()) == "delete refused"; }));
  ASSERT_EQ(gbp->u_marketAlarmList().size(), 2u);
  EXPECT_EQ(gbp->u_marketAlarmList()[1]->id, second);

  control().clearFaults();
  const bool before = OVSwitchManager::switchForType(200);
  control().fault({{"path", "/common/switch/updateSwitch"}, {"code", 500}, {"msg", "switch refused"}});
  all->topView->aSwitch->setOn(!before);
  all->topView->aSwitch->sendActionsForControlEvents(ui::ControlEventValueChanged);
  ASSERT_TRUE(waitFor([&] { return all->topView->on() == before && all->topView->aSwitch->isOn() == before; }));
  control().clearFaults();
}

}  // namespace
