// The all-alerts list's views: the chip strip and master switch, the live section headers, the
// closed tag of a row and the manage-mode bar's count and select-all report.
#include "Foundation/ModelMapping.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/ML/OVMarketsAllWarningModel.h"
#include "MARKETS/VW/OVMarketsWarningAllActionView.h"
#include "MARKETS/VW/OVMarketsWarningAllSectionHeader.h"
#include "MARKETS/VW/OVMarketsWarningAllTableViewCell.h"
#include "MARKETS/VW/OVMarketsWarningAllTopView.h"
#include "UIKit/Lists/ReusableView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "support/MarketQuote.h"

#include <gtest/gtest.h>

namespace {

class WarningAllViews : public testing::Test {
 protected:
  void SetUp() override {
    OVSetLocalizedStringsStandIn({{"Market_Bid", "Bid"}, {"Market_Ask", "Ask"}, {"Btn_Delete", "Delete"},
                                  {"Home_Genius_Filter_All", "All"}});
    OVMarketsManager::sharedInstance().reset();
  }
  void TearDown() override { OVSetLocalizedStringsStandIn({}); }

  template <class T>
  static std::shared_ptr<T> header() {
    return ui::ReusableView::create<T>(T::viewID());
  }
  static std::shared_ptr<OVMarketsSymbolModel> symbol(const std::string& bid, const std::string& ask) {
    auto model = std::make_shared<OVMarketsSymbolModel>();
    model->symbolCode = "XAUUSD";
    model->bid = bid;
    model->ask = ask;
    return model;
  }
};

TEST_F(WarningAllViews, AnEmptyCatalogueGivesTheAllChipAloneChosenWithNoCode) {
  auto top = OVMarketsWarningAllTopView::create();
  ASSERT_EQ(top->dataSource.size(), 1u);
  EXPECT_EQ(top->dataSource[0]->categoryName, "All");
  EXPECT_EQ(top->dataSource[0]->categoryCode, "");
  EXPECT_EQ(top->currentModel, top->dataSource[0]);
  EXPECT_EQ(top->selectIndex, 0);
  EXPECT_EQ(top->frame().height(), 84);
  int taps = 0;
  top->block = [&](const std::shared_ptr<OVMarketsCategorySymbolModel>& c) {
    ++taps;
    EXPECT_EQ(c, top->dataSource[0]);
  };
  top->p_selectChip(0);
  top->p_selectChip(0);
  EXPECT_EQ(taps, 2) << "the chosen chip reports again";
}

TEST_F(WarningAllViews, SetOnNeverReportsAndAFlipReportsOnce) {
  auto top = OVMarketsWarningAllTopView::create();
  std::vector<bool> reports;
  top->statusBlock = [&](bool on) { reports.push_back(on); };
  top->setOn(true);
  top->setOn(false);
  EXPECT_TRUE(reports.empty());
  top->aSwitch->setOn(true);
  top->aSwitch->sendActionsForControlEvents(ui::ControlEventValueChanged);
  EXPECT_EQ(reports, std::vector<bool>{true});
}

TEST_F(WarningAllViews, AHeaderShowsZeroForNoBidNothingForNoAskAndHearsOnlyItsSymbol) {
  auto h = header<OVMarketsWarningAllSectionHeader>();
  EXPECT_EQ(OVMarketsWarningAllSectionHeader::viewHeight(), 38);
  const OVLatestMarketModel tick = testsupport::marketQuote("XAUUSD", "2001.5", "2001.1");
  h->socket_onReceivedLatestQuotation(tick);  // no model yet: nothing
  EXPECT_EQ(h->priceL->text(), "");
  h->setModel(symbol("", ""));
  EXPECT_EQ(h->symbolL->text(), "XAUUSD");
  EXPECT_EQ(h->priceL->text(), "Bid: 0 Ask: ");
  OVLatestMarketModel other = tick;
  other.s = "BTCUSD";
  h->socket_onReceivedLatestQuotation(other);
  EXPECT_EQ(h->priceL->text(), "Bid: 0 Ask: ");
  h->socket_onReceivedLatestQuotation(tick);
  EXPECT_EQ(h->priceL->text(), "Bid: 2001.1 Ask: 2001.5");
}

TEST_F(WarningAllViews, PricesOfAnAnswerThatAreNoPricesShowDashes) {
  OVSetLocalizedStringsStandIn({{"Market_Bid", "Bid"}, {"Market_Ask", "Ask"}, {"Deal_Warning_All_Bid_Increase", "Bid >="}});
  const std::string digits400(400, '9');
  const struct {
    std::string sent;  // as the answer's JSON writes it
    const char* shown;
  } cases[] = {
      {R"("2001.5")", "2001.5"}, {"2001.5", "2001.5"},        {R"(" 2001.5 ")", "2001.5"},
      {R"("NaN")", "--"},        {R"("1e308")", "--"},         {"1e308", "--"},
      {R"("-1")", "--"},         {"-1", "--"},                 {R"("0")", "--"},
      {R"("abc")", "--"},        {"\"" + digits400 + "\"", "--"}, {digits400, "--"},
  };
  auto h = header<OVMarketsWarningAllSectionHeader>();
  auto cell = ui::ReusableView::create<OVMarketsWarningAllTableViewCell>(ui::TableViewCellStyle::Default,
                                                                         OVMarketsWarningAllTableViewCell::cellID());
  for (const auto& c : cases) {
    const std::string answer = R"({"askPrice":)" + c.sent + R"(,"bidPrice":)" + c.sent +
                               R"(,"marketAlarmList":[{"symbolCode":"XAUUSD","compareOperator":"GE","direction":"SELL","price":)" +
                               c.sent + "}]}";
    auto group = foundation::modelFromJsonText<OVMarketsAllWarningModel>(answer);
    ASSERT_TRUE(group) << answer.substr(0, 60);
    ASSERT_EQ(group->u_marketAlarmList().size(), 1u);
    h->setModel(group->toSymbolModel());
    EXPECT_EQ(h->priceL->text(), std::string("Bid: ") + c.shown + " Ask: " + c.shown) << c.sent.substr(0, 20);
    cell->setModel(group->u_marketAlarmList().front());
    EXPECT_EQ(cell->titleL->text(), std::string("Bid >= ") + c.shown) << c.sent.substr(0, 20);
  }
}

TEST_F(WarningAllViews, TheEditHeaderTogglesItsMarkAndReportsEachState) {
  auto h = header<OVMarketsWarningAllEditSectionHeader>();
  h->setModel(symbol("1", "2"));
  std::vector<bool> reports;
  h->block = [&](bool selected) { reports.push_back(selected); };
  h->setSelectFlag(true);
  EXPECT_TRUE(reports.empty());
  EXPECT_TRUE(h->selectedMark->isHighlighted());
  h->tap();
  h->tap();
  EXPECT_EQ(reports, (std::vector<bool>{false, true}));
  EXPECT_TRUE(h->selectFlag());
}

TEST_F(WarningAllViews, OnlyASwitchedOffAlertShowsTheClosedTag) {
  auto cell = ui::ReusableView::create<OVMarketsWarningAllTableViewCell>(ui::TableViewCellStyle::Default,
                                                                         OVMarketsWarningAllTableViewCell::cellID());
  auto alert = std::make_shared<OVMarketsWarningModel>();
  alert->switchFlag = true;
  cell->setModel(alert);
  EXPECT_TRUE(cell->closeL->isHidden());
  alert->switchFlag = false;
  cell->setModel(alert);
  EXPECT_FALSE(cell->closeL->isHidden());
  EXPECT_EQ(OVMarketsWarningAllTableViewCell::rowHeight(), 55);
}

TEST_F(WarningAllViews, TheBarCountsSymbolsAndReportsTheSelectAllStateAsItWas) {
  auto bar = OVMarketsWarningAllActionView::create();
  struct Case {
    int64_t count;
    const char* title;
    bool enabled;
  };
  for (const auto& c : {Case{3, "Delete (3)", true}, Case{0, "Delete", false}, Case{-1, "Delete", false}}) {
    bar->updateSelectCount(c.count);
    EXPECT_EQ(bar->deleteB->titleForState(ui::ControlStateNormal), c.title);
    EXPECT_EQ(bar->deleteB->isEnabled(), c.enabled) << c.count;
  }
  std::vector<bool> reports;
  bar->allSelectBlock = [&](bool was) { reports.push_back(was); };
  bar->allSelectB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  bar->allSelectB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(reports, (std::vector<bool>{false, false}));
  bar->updateAllSelect(true);
  bar->allSelectB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(reports.back(), true);
}

}  // namespace
