#include "MARKETS/VW/OVMarketsHungPriceCell.h"
#include "MARKETS/VW/OVMarketsPriceCell.h"
#include "MARKETS/VW/OVMarketsSLCell.h"
#include "MARKETS/VW/OVMarketsVolumeCell.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <gtest/gtest.h>

namespace {

template <class T>
std::shared_ptr<T> row() {
  return ui::ReusableView::create<T>(ui::TableViewCellStyle::Default, T::cellID());
}

struct Names {
  Names() {
    OVSetLocalizedStringsStandIn({{"Deal_TakeProfit", "TP"}, {"Deal_StopLoss", "SL"}, {"Deal_Margin", "Margin"},
                                  {"Capital_FreeMargin", "Free"}, {"Deal_Expected_Profit", "Profit"},
                                  {"Deal_Expected_Loss", "Loss"}});
  }
  ~Names() { OVSetLocalizedStringsStandIn({}); }
};

OVMarketsSLUpdate quote(int64_t side, bool takeProfit) {
  OVMarketsSLUpdate u;
  u.ask = "1.10020";
  u.bid = "1.10000";
  u.side = side;
  u.isTakProfit = takeProfit;
  u.limitLevel = "0.00050";
  u.step = "0.00001";
  u.priceScale = 5;
  u.lots = "1";
  u.contractSize = "100000";
  u.rate = "1";
  return u;
}

}  // namespace

TEST(OVMarketsVolumeCell, PresetsAndReports) {
  Names names;
  auto cell = row<OVMarketsVolumeCell>();
  std::vector<std::string> told;
  cell->setOnLotChangedBlock([&](const std::string& t) { told.push_back(t); });
  cell->updateLots("0.01", "0.01", 2, "0.01", "0.5", {"0.01", "0.1", "1"});
  EXPECT_TRUE(told.empty()) << "configuring reports nothing";
  EXPECT_EQ(cell->digigtalView()->textField->text(), "0.01");
  EXPECT_EQ(cell->valuesBtnArray[3]->titleForState(0).value_or(""), "");
  cell->valuesBtnArray[3]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(told.empty()) << "the fourth button has no preset";
  cell->valuesBtnArray[2]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(told, std::vector<std::string>{"1"}) << "a preset above the maximum is still reported";
  cell->digigtalView()->p_onMinusAction();
  EXPECT_EQ(told.size(), 2u) << "every stepper change once";

  cell->setOptionsArray({"1", "2", "3", "4", "5"});
  EXPECT_EQ(cell->valuesBtnArray[3]->titleForState(0).value_or(""), "4") << "five presets: four buttons";

  cell->updateMargin("12.5", "");
  EXPECT_EQ(cell->infoLabel->text(), "Margin: $12.50\nFree: --");
}

TEST(OVMarketsVolumeCell, StepperStartsWithTheTicketDefaults) {
  auto cell = row<OVMarketsVolumeCell>();
  const auto& stepper = cell->digigtalView();
  EXPECT_EQ(stepper->defaultValue, "0.01");
  EXPECT_EQ(stepper->step, "0.1");
  EXPECT_EQ(stepper->decimalPlaces, 2u);
  EXPECT_EQ(stepper->minValue, "0.01");
  EXPECT_EQ(stepper->maxValue, "40");
}

TEST(OVMarketsStopRows, BoundsHintsAndResults) {
  Names names;
  struct Case {
    const char* what;
    int64_t side;
    bool takeProfit;
    const char* caption;
    const char* min;
    const char* max;  // nullptr: no upper limit
  };
  const Case cases[] = {
      {"buy take-profit above the bid", 0, true, "TP ≥ 1.10050", "1.10050", nullptr},
      {"sell take-profit below the ask", 1, true, "TP ≤ 1.09970", "0", "1.09970"},
      {"sell stop-loss above the ask", 1, false, "SL ≥ 1.10070", "1.10070", nullptr},
      {"buy stop-loss below the bid", 0, false, "SL ≤ 1.09950", "0", "1.09950"},
  };
  for (const auto& c : cases) {
    auto cell = row<OVMarketsStopLossExpandTableViewCell>();
    cell->updateAsk(quote(c.side, c.takeProfit));
    EXPECT_EQ(cell->nameLabel->text(), c.caption) << c.what;
    EXPECT_EQ(cell->limitView->minValue, c.min) << c.what;
    if (c.max) EXPECT_EQ(cell->limitView->maxValue, c.max) << c.what;
    else EXPECT_GT(OVMarketsUtil::compare(cell->limitView->maxValue, "1000000000"), 0) << c.what;
    EXPECT_EQ(cell->limitView->defaultValue, c.min == std::string("0") ? c.max : c.min) << c.what;
    EXPECT_TRUE(cell->mySwitch->isOn());
  }
}

TEST(OVMarketsStopRows, ExpectedResult) {
  Names names;
  auto cell = row<OVMarketsStopLossExpandTableViewCell>();
  auto u = quote(0, true);
  u.settingValue = "1.10220";
  cell->updateAsk(u);
  EXPECT_EQ(cell->limitView->textField->text(), "1.10220");
  EXPECT_EQ(cell->infoLabel->text(), "Profit: +$200.00") << "0.00200 x 100000";

  u.settingValue = "";
  cell->updateAsk(u);
  EXPECT_EQ(cell->limitView->textField->text(), "") << "not set: the placeholder shows";

  auto pending = quote(0, false);
  pending.isPending = true;
  cell->updateAsk(pending);
  EXPECT_EQ(cell->infoLabel->text(), "Loss: --") << "no pending price yet";
  EXPECT_EQ(cell->nameLabel->text(), "SL ≤ 1.09950") << "bound from the market price";
  pending.pendingPrice = "1.2";
  cell->updateAsk(pending);
  EXPECT_EQ(cell->nameLabel->text(), "SL ≤ 1.19950") << "both prices are the pending price";
}

TEST(OVMarketsStopRows, BoundNeverBelowZero) {
  Names names;
  auto cell = row<OVMarketsStopLossExpandTableViewCell>();
  auto u = quote(0, false);
  u.bid = "0.0003";
  u.limitLevel = "0.0005";
  u.priceScale = 4;
  cell->updateAsk(u);
  EXPECT_EQ(cell->limitView->maxValue, "0");
  EXPECT_EQ(cell->nameLabel->text(), "SL ≤ 0");
}

TEST(OVMarketsStopRows, FoldedRowOnlyNamesItself) {
  Names names;
  auto cell = row<OVMarketsSLCell>();
  cell->mySwitch->setOn(true);
  cell->updateAsk(quote(0, true));
  EXPECT_EQ(cell->nameLabel->text(), "TP");
  EXPECT_TRUE(cell->mySwitch->isOn()) << "the switch stays as the owner set it";
  EXPECT_FALSE(cell->limitView);
  std::vector<bool> told;
  cell->setOnSwitchChangeBlock([&](bool on) { told.push_back(on); });
  cell->mySwitch->setOn(false);
  cell->mySwitch->sendActionsForControlEvents(ui::ControlEventValueChanged);
  EXPECT_EQ(told, std::vector<bool>{false});
}

TEST(OVMarketsHungPriceCell, ForwardsEveryChangeAndCentresTheBandBySide) {
  auto cell = row<OVMarketsHungPriceCell>();
  cell->limitView->p_onAddAction();  // no block: only the text changes
  EXPECT_EQ(cell->limitView->textField->text(), "10000000");
  std::vector<std::string> told;
  cell->setOnValueChangeBlock([&](const std::string& t) { told.push_back(t); });
  cell->limitView->updateLatest("", "0.0001", "0.001", 4);
  cell->updateAsk("1.2000", "1.1000", 1);
  EXPECT_EQ(cell->limitView->latestPrice, "1.1000");
  cell->updateAsk("1.2000", "1.1000", 0);
  EXPECT_EQ(cell->limitView->latestPrice, "1.2000");
  cell->limitView->textField->setText("");
  cell->limitView->p_onMinusAction();
  EXPECT_EQ(told, std::vector<std::string>{"1.199"});
}

TEST(OVMarketView, ReportsKindAndSide) {
  auto view = OVMarketView::create();
  std::vector<std::pair<bool, int64_t>> told;
  view->onSideChangeBlock = [&](bool pending, int64_t side) { told.push_back({pending, side}); };
  auto symbol = std::make_shared<OVMarketsSymbolModel>();
  symbol->symbolCode = "EURUSD";
  symbol->syncAsk("1.10020", "1.10000");
  view->updateSymbolAskAndBid(symbol, 1, "0.00001");
  EXPECT_EQ(view->bView->priceLabel->text(), "1.10000");
  EXPECT_EQ(view->aView->priceLabel->text(), "1.10020");
  EXPECT_TRUE(view->bView->selected);
  EXPECT_FALSE(view->aView->selected);
  view->aView->p_onTap();
  EXPECT_FALSE(view->bView->selected);
  view->p_onTabSelected(1);
  EXPECT_EQ(told, (std::vector<std::pair<bool, int64_t>>{{false, 0}, {true, 0}}));
  view->setIsPending(true);
  EXPECT_EQ(told.size(), 2u) << "setting the kind reports nothing";
}
