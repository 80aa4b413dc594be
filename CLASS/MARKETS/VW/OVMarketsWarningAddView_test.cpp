// The alert editor's form: what a new and an existing alert start with, the stepper's decimals
// from the quote, and what each choice writes into the record.
#include "MARKETS/VW/OVMarketsWarningAddView.h"

#include "UIKit/Views/TextField.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::shared_ptr<OVMarketsSymbolModel> symbolQuote(const std::string& bid, const std::string& ask,
                                            const std::string& tickSize = "0.00001", int32_t scale = 0) {
  auto model = std::make_shared<OVMarketsSymbolModel>();
  model->symbolCode = "EURUSD";
  model->bid = bid;
  model->ask = ask;
  model->tickSize = tickSize;
  model->priceScale = scale;
  return model;
}

std::string fieldText(OVMarketsWarningAddView& form) { return form.priceEditView()->textField->text(); }

TEST(WarningAddView, ANewAlertStartsOnBidAtOrAboveOnceWithTheSnapshotBid) {
  auto form = OVMarketsWarningAddView::create();
  form->setModel(symbolQuote("1.10001", "1.10011"));
  EXPECT_TRUE(form->benchmarkBid->selectFlag());
  EXPECT_FALSE(form->benchmarkAsk->selectFlag());
  EXPECT_TRUE(form->directionMore->selectFlag());
  EXPECT_TRUE(form->remindOnce->selectFlag());
  EXPECT_TRUE(form->remindEveryTime->isHidden());
  EXPECT_EQ(fieldText(*form), "1.10001");
  EXPECT_EQ(form->warningModel()->price, "1.10001");
  EXPECT_EQ(form->warningModel()->symbolCode, "EURUSD");
  EXPECT_EQ(form->titleL->text(), "EURUSD");
  EXPECT_EQ(form->frame().height(), 320);
}

TEST(WarningAddView, DecimalsComeFromThePriceScaleElseTheTickSize) {
  struct Case {
    const char* tickSize;
    int32_t scale;
    uint64_t decimals;
  };
  const uint64_t standing = OVNumberEditView::create()->decimalPlaces;
  for (const auto& c : {Case{"0.00010", 0, 4}, Case{"0.5", 0, 1}, Case{"1.0", 0, 0}, Case{"0.00010", 3, 3},
                        Case{"5", 0, standing}, Case{"", 0, standing}}) {
    auto form = OVMarketsWarningAddView::create();
    form->setModel(symbolQuote("1", "2", c.tickSize, c.scale));
    EXPECT_EQ(form->priceEditView()->decimalPlaces, c.decimals) << c.tickSize << " scale " << c.scale;
  }
}

TEST(WarningAddView, ChoosingASideTakesThatSidesSnapshotPriceOverATypedOne) {
  auto form = OVMarketsWarningAddView::create();
  form->setModel(symbolQuote("1.1", "1.2"));
  form->priceEditView()->textField->setText("1.5");
  form->priceEditView()->textFieldDidTextValueChanged();
  EXPECT_EQ(form->warningModel()->price, "1.5");
  form->benchmarkAsk->tap();
  EXPECT_EQ(form->warningModel()->direction, "BUY");
  EXPECT_EQ(form->warningModel()->price, "1.2");
  EXPECT_FALSE(form->benchmarkBid->selectFlag());
  form->benchmarkBid->tap();
  EXPECT_EQ(form->warningModel()->direction, "SELL");
  EXPECT_EQ(fieldText(*form), "1.1");
  EXPECT_EQ(form->warningModel()->price, "1.1");

  form->priceEditView()->textField->setText("1.7");
  form->priceEditView()->textFieldDidTextValueChanged();
  form->benchmarkBid->tap();  // already chosen: nothing changes
  EXPECT_EQ(form->warningModel()->price, "1.7");

  form->directionLess->tap();
  form->remindPerDay->tap();
  EXPECT_EQ(form->warningModel()->compareOperator, "LE");
  EXPECT_EQ(form->warningModel()->alarmType, "DAY_ONCE");
  EXPECT_FALSE(form->directionMore->selectFlag());
  EXPECT_FALSE(form->remindOnce->selectFlag());
}

TEST(WarningAddView, AnExistingAlertShowsItsOwnChoicesAndPrice) {
  auto form = OVMarketsWarningAddView::create();
  form->setModel(symbolQuote("1.1", "1.2"));
  auto alert = std::make_shared<OVMarketsWarningModel>();
  alert->id = "7";
  alert->direction = "SELL";
  alert->compareOperator = "LE";
  alert->alarmType = "EVERY_ONCE";
  alert->price = "1.2";
  alert->symbolCode = "EURUSD";
  form->setWarningModel(alert);
  EXPECT_EQ(form->warningModel(), alert);
  EXPECT_EQ(fieldText(*form), "1.2");
  EXPECT_TRUE(form->benchmarkBid->selectFlag());
  EXPECT_TRUE(form->directionLess->selectFlag());
  EXPECT_FALSE(form->directionMore->selectFlag());
  // Every time is not offered, so neither visible frequency is chosen and the record keeps it.
  EXPECT_FALSE(form->remindOnce->selectFlag());
  EXPECT_FALSE(form->remindPerDay->selectFlag());
  EXPECT_EQ(alert->alarmType, "EVERY_ONCE");
  EXPECT_EQ(alert->price, "1.2");
}

TEST(WarningAddView, PricesOfTheAnswerThatAreNoPricesAreNeitherShownNorTakenUp) {
  OVSetLocalizedStringsStandIn({{"Deal_Waring_Reference_Price", "Reference"}, {"Market_Bid", "Bid"}, {"Market_Ask", "Ask"}});
  for (const std::string& sent : std::vector<std::string>{"NaN", "1e308", "-1", "abc", std::string(400, '9')}) {
    auto form = OVMarketsWarningAddView::create();
    form->setModel(symbolQuote(sent, sent));
    EXPECT_EQ(form->priceL->text(), "Reference: Bid: -- Ask: --") << sent.substr(0, 20);
    EXPECT_EQ(fieldText(*form), "") << sent.substr(0, 20);
    EXPECT_EQ(form->warningModel()->price, "") << "nothing to send back";
    auto alert = std::make_shared<OVMarketsWarningModel>();
    alert->price = sent;
    form->setWarningModel(alert);
    EXPECT_EQ(fieldText(*form), "") << sent.substr(0, 20);
  }
  OVSetLocalizedStringsStandIn({});
}

TEST(WarningAddView, MinusStopsAtTheMinimumAndASnapshotWithoutBidLeavesNoPrice) {
  auto form = OVMarketsWarningAddView::create();
  form->setModel(symbolQuote("0.01", "0.02", "0.01"));
  form->priceEditView()->p_onMinusAction();
  EXPECT_EQ(form->warningModel()->price, "0.01");
  auto bare = OVMarketsWarningAddView::create();
  bare->setModel(symbolQuote("", "", "0.01"));
  EXPECT_EQ(fieldText(*bare), "");
  EXPECT_EQ(bare->warningModel()->price, "");
}

}  // namespace
