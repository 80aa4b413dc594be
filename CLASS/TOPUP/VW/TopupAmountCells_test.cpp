// The deposit and first-deposit amount rows: presets, limits, fee, conversion and bonus lines,
// and the display states, driven as the deposit form and a person drive them.
#include "TOPUP/VW/OVApplicationTopupAmountTableViewCell.h"
#include "TOPUP/VW/OVApplicationTopupFirstDepositAmountTableViewCell.h"
#include "TOPUP/VW/OVApplicationTopupFirstDepositCashBackView.h"
#include "TOPUP/VW/OVApplicationTopupGridCell.h"
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"

#include "COMPONENT/INPUT/OVActionDisabledInput.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/ML/OVApplicationPathwayRateModel.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/StaticRows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::shared_ptr<OVApplicationPathwayModel> channel(const char* min, const char* max, const char* commission,
                                                   std::vector<std::string> amounts = {},
                                                   std::vector<std::string> inUsd = {}, const char* symbol = "HK$",
                                                   const char* currency = "HKD") {
  auto c = std::make_shared<OVApplicationPathwayModel>();
  c->channelId = 101;
  c->type = "CREDITCARD";
  c->openType = "CREDITCARD";
  c->limitMinMoney = min;
  c->limitMaxMoney = max;
  c->commission = commission;
  if (!amounts.empty()) {
    c->amountList = std::make_shared<OVApplicationTopupAmountListModel>();
    c->amountList->amount = std::move(amounts);
    c->amountList->amountInUSD = std::move(inUsd);
    c->amountList->currencySymbol = symbol;
    c->amountList->currency = currency;
  }
  return c;
}

std::shared_ptr<OVApplicationPathwayRateModel> rate(const char* currency, const char* value, int64_t digits) {
  auto r = std::make_shared<OVApplicationPathwayRateModel>();
  r->currency = currency;
  r->rate = value;
  r->digits = digits;
  return r;
}

std::shared_ptr<OVInitialTopupNoviceRechargeModel> tier(const char* money, const char* bonus, const char* cash) {
  auto t = std::make_shared<OVInitialTopupNoviceRechargeModel>();
  t->money = money;
  t->bonus = bonus;
  t->cashReward = cash;
  return t;
}

class AmountCells : public testsupport::ControllerTest {
 protected:
  AmountCells() {
    OVSetLocalizedStringsStandIn({{"Remit_Fee", "Fee"},
                                  {"Bonus_CashBack", "Cash back"},
                                  {"Bonus_Cash_Bonus", "Cash bonus"},
                                  {"Deposit_LimitTip", "Out of limits"},
                                  {"Deposit_ActualAmountPaid", "Paid:"},
                                  {"USDT_ConvertUsdt", "USDT:"}});
    show(make("root"));
  }
  ~AmountCells() override { OVSetLocalizedStringsStandIn({}); }

  // A deposit row on the window, with the form's amount as it would hold it.
  std::shared_ptr<OVApplicationTopupAmountTableViewCell> depositRow(const std::shared_ptr<OVApplicationPathwayModel>& c,
                                                                    const std::shared_ptr<OVApplicationPathwayRateModel>& r) {
    auto cell = ui::ReusableView::create<OVApplicationTopupAmountTableViewCell>(
        ui::TableViewCellStyle::Default, OVApplicationTopupAmountTableViewCell::cellID());
    rows->cells = {cell};
    table = testsupport::StaticRows::table(rows, {{0, 0}, {375, 812}});
    window->addSubview(table);
    table->reloadData();
    table->layoutIfNeeded();
    cell->onAmountChangeBlock = [this](const std::optional<std::string>& amount) {
      formAmount = amount;
      reports.push_back(amount.value_or("-"));
    };
    cell->updateChannelModel(c);
    if (r) cell->updateChanneRate(r, c);
    reports.clear();
    return cell;
  }
  static void type(OVApplicationTopupAmountTableViewCell& cell, const std::string& text) {
    auto& field = *cell.inputV()->inputView();
    if (!field.isEditing()) field.beginEditing();
    for (char ch : text) field.insertText(std::string(1, ch));
  }

  std::optional<std::string> formAmount;
  std::vector<std::string> reports;
  std::shared_ptr<testsupport::StaticRows> rows = std::make_shared<testsupport::StaticRows>();
  std::shared_ptr<ui::TableView> table;
};

TEST_F(AmountCells, FeeConversionAndBonusLines) {
  struct Case {
    const char* name;
    std::shared_ptr<OVApplicationPathwayModel> channel;
    std::shared_ptr<OVApplicationPathwayRateModel> rate;
    std::shared_ptr<OVInitialTopupNoviceRechargeModel> firstRecharge;
    const char* typed;
    const char* info;
    const char* amount;
  };
  auto withRewards = [](std::shared_ptr<OVApplicationPathwayModel> c) {
    c->rewardCashback = "5";
    c->rewardCashbonus = "2.5";
    return c;
  };
  const Case cases[] = {
      {"hkd", channel("10", "5000", "2.5"), rate("HKD", "7.8", 2), nullptr, "100",
       "Fee (2.50%): $2.50\n$102.50 = HK$799.50", "HK$799.50"},
      {"no fee, usd", channel("10", "5000", "0"), rate("USD", "1", 2), nullptr, "100", "", "$100.00"},
      {"empty fee", channel("10", "5000", ""), rate("USD", "1", 2), nullptr, "100", "", "$100.00"},
      {"rewards begin with a break", withRewards(channel("10", "5000", "0")), rate("USD", "1", 2), nullptr, "100.01",
       "\n+$5.00 Cash back\n+$2.50 Cash bonus", "$100.01"},
      {"a tier replaces the channel's rewards", withRewards(channel("10", "5000", "0")), rate("USD", "1", 2),
       tier("100", "0", "10"), "100", "\n+$10.00 Cash bonus", "$100.00"},
      {"idr, rounded to the rate's digits", channel("10", "5000", "1.5"), rate("IDR", "15000", 0), nullptr, "33.33",
       "Fee (1.50%): $0.50\n$33.83 = IDR 507,450.00", "IDR 507,450.00"},
      {"the product is not rounded first", channel("10", "5000", "2.5"), rate("HKD", "7.8", 2), nullptr, "100.01",
       "Fee (2.50%): $2.50\n$102.51 = HK$799.58", "HK$799.58"},
      {"half a cent rounds away from zero", channel("10", "5000", "1"), rate("HKD", "7.8", 2), nullptr, "50.5",
       "Fee (1.00%): $0.51\n$51.01 = HK$397.88", "HK$397.88"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cell = depositRow(c.channel, c.rate);
    cell->firstRechargeModel = c.firstRecharge;
    EXPECT_EQ(cell->status(), 0);
    EXPECT_TRUE(cell->infoLabel->isHidden());
    type(*cell, c.typed);
    EXPECT_EQ(formAmount, c.typed);
    EXPECT_EQ(cell->status(), 2);
    EXPECT_EQ(cell->infoLabel->text(), c.info);
    EXPECT_EQ(cell->amountLabel->text(), c.amount);
    EXPECT_EQ(cell->amountNameLabel->text(), "Paid:");
    EXPECT_FALSE(cell->infoLabel->isHidden());
    table->removeFromSuperview();
  }
}

TEST_F(AmountCells, LimitsIncludeTheirEndsAndATopOfZeroSetsNone) {
  struct Case { const char* min; const char* max; const char* typed; int64_t status; bool reported; };
  const Case cases[] = {
      {"10", "5000", "10", 2, true},   {"10", "5000", "5000", 2, true}, {"10", "5000", "9.99", 1, false},
      {"10", "5000", "5000.01", 1, false}, {"10", "0", "99999", 2, true}, {"10", "", "5", 2, true},
      {"10", "0", "5", 2, true},  // no top: the tile and the cell accept below the bottom too
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " in " + c.min + "-" + c.max);
    auto cell = depositRow(channel(c.min, c.max, "2.5"), rate("HKD", "7.8", 2));
    type(*cell, c.typed);
    EXPECT_EQ(cell->status(), c.status);
    EXPECT_EQ(formAmount, c.reported ? std::optional<std::string>(c.typed) : std::nullopt);
    if (c.status == 1) {
      EXPECT_EQ(cell->amountNameLabel->text(), "Out of limits");
      EXPECT_EQ(cell->infoLabel->text(), "");
      EXPECT_TRUE(cell->amountLabel->isHidden());
    }
    table->removeFromSuperview();
  }
}

TEST_F(AmountCells, TheFormsAmountFollowsWhatTheTileShows) {
  auto cell = depositRow(channel("10", "100", "0"), rate("USD", "1", 2));
  type(*cell, "50");
  EXPECT_EQ(formAmount, "50");
  type(*cell, "0");
  EXPECT_EQ(formAmount, std::nullopt) << "500 is out of limits: not the 50 from before";
  EXPECT_EQ(cell->status(), 1);
  auto& field = *cell->inputV()->inputView();
  while (!field.text().empty()) field.deleteBackward();
  EXPECT_EQ(formAmount, std::nullopt);
  EXPECT_EQ(cell->status(), 1) << "an empty text while typing is checked as 0";
  field.endEditing();
  EXPECT_EQ(formAmount, std::nullopt);
}

TEST_F(AmountCells, PresetGridHeightsAndTiles) {
  struct Case { size_t presets; double height; };
  for (const Case& c : {Case{4, 127}, Case{3, 56}, Case{7, 198}, Case{0, 0}}) {
    std::vector<std::string> amounts, dollars;
    for (size_t i = 0; i < c.presets; ++i) {
      amounts.push_back(std::to_string(780 * (i + 1)));
      dollars.push_back(std::to_string(100 * (i + 1)));
    }
    auto cell = depositRow(channel("10", "5000", "0", amounts, dollars), rate("HKD", "7.8", 2));
    table->layoutIfNeeded();
    EXPECT_EQ(cell->gridHeight(), c.height) << c.presets;
    EXPECT_EQ(cell->collection->ui::View::frame().size.height, c.height) << c.presets;
    table->removeFromSuperview();
  }
}

TEST_F(AmountCells, ChoosingAPresetReportsItsDollarValueOnce) {
  auto cell = depositRow(channel("10", "5000", "2.5", {"780", "3900", "7800"}, {"100", "500"}), rate("HKD", "7.8", 2));
  table->layoutIfNeeded();
  auto tileText = [&](int64_t i) {
    auto tile = std::static_pointer_cast<OVApplicationTopupGridCell>(cell->collection->cellForItemAtIndexPath({0, i}));
    return tile ? tile->textL->attributedText().value_or(ui::AttributedString()).string() : std::string("(none)");
  };
  EXPECT_EQ(tileText(0), "HK$780.00\n= $100.00");
  EXPECT_EQ(tileText(2), "HK$7,800.00\n= $1,000.00");
  ui::CollectionView& grid = *cell->collection;
  cell->didSelectItemAtIndexPath(grid, {0, 1});
  EXPECT_EQ(reports, (std::vector<std::string>{"500"}));
  EXPECT_EQ(cell->selectIndex(), 1);
  EXPECT_EQ(cell->inputV()->text(), "500");
  EXPECT_EQ(cell->status(), 2);
  EXPECT_EQ(cell->infoLabel->text(), "Fee (2.50%): $12.50\n$512.50 = HK$3,997.50");
  EXPECT_FALSE(cell->shouldSelectItemAtIndexPath(grid, {0, 2})) << "no dollar value: shown disabled";
  EXPECT_TRUE(std::static_pointer_cast<OVApplicationTopupGridCell>(grid.cellForItemAtIndexPath({0, 2}))->disabled());

  // Typing drops the preset and reports no amount first.
  reports.clear();
  cell->inputV()->p_tapAction();
  EXPECT_EQ(cell->selectIndex(), -1);
  EXPECT_EQ(reports, (std::vector<std::string>{"-"}));
  EXPECT_EQ(cell->status(), 2) << "the preset's text keeps its figures";

  // A new rate clears the choice and the text and goes idle.
  reports.clear();
  cell->updateChanneRate(rate("HKD", "7.8", 2), cell->channelModel());
  EXPECT_EQ(cell->inputV()->text(), "");
  EXPECT_EQ(cell->status(), 0);
  ASSERT_FALSE(reports.empty());
  EXPECT_EQ(reports.back(), "");

  auto dollars = depositRow(channel("10", "5000", "0", {"100", "500"}, {"100", "500"}, "$", "USD"), rate("USD", "1", 2));
  table->layoutIfNeeded();
  auto tile = std::static_pointer_cast<OVApplicationTopupGridCell>(dollars->collection->cellForItemAtIndexPath({0, 0}));
  ASSERT_TRUE(tile);
  EXPECT_EQ(tile->textL->attributedText()->string(), "$100.00") << "one line for dollar presets";
}

TEST_F(AmountCells, ALongPresetShrinksEveryTileOfItsGridToKeepEachLineWhole) {
  auto cell = depositRow(channel("10", "5000", "0", {"780", "39000"}, {"100", "5000"}), rate("HKD", "7.8", 2));
  table->layoutIfNeeded();
  auto tile = [&](int64_t i) {
    auto t = std::static_pointer_cast<OVApplicationTopupGridCell>(cell->collection->cellForItemAtIndexPath({0, i}));
    t->setFrame({{0, 0}, OVApplicationTopupGridCell::itemSize()});
    t->layoutIfNeeded();
    return t;
  };
  const auto shortOne = tile(0), longOne = tile(1);
  ASSERT_TRUE(shortOne && longOne);
  EXPECT_EQ(longOne->textL->attributedText()->string(), "HK$39,000.00\n= $5,000.00");
  const double longSize = longOne->textL->attributedText()->attributesAt(0).font->pointSize;
  EXPECT_LT(longSize, 16);
  EXPECT_DOUBLE_EQ(shortOne->textL->attributedText()->attributesAt(0).font->pointSize, longSize)
      << "one size for the grid, not each tile its own";
  EXPECT_EQ(longOne->textL->lineCount(), 2) << "the amount is not broken over two lines";
}

TEST_F(AmountCells, CryptoChannelsCaptionThePaidAmountInUsdt) {
  auto c = channel("20", "100000", "1");
  c->type = "USDT";
  auto cell = depositRow(c, rate("USD", "1", 2));
  type(*cell, "100");
  EXPECT_EQ(cell->amountNameLabel->text(), "USDT:");
  EXPECT_EQ(cell->infoLabel->text(), "Fee (1.00%): $1.00\n");
}

TEST_F(AmountCells, WithoutARateOnlyTheInformationEmpties) {
  auto cell = depositRow(channel("10", "5000", "2.5"), nullptr);
  type(*cell, "100");
  EXPECT_EQ(formAmount, "100");
  EXPECT_EQ(cell->infoLabel->text(), "");
  EXPECT_EQ(cell->status(), 0);
}

TEST_F(AmountCells, FirstDepositRowShowsTheTierAndItsConversion) {
  struct Case {
    const char* currency;
    const char* rate;
    int64_t digits;
    const char* commission;
    const char* info;
    const char* amount;
  };
  const Case cases[] = {
      {"IDR", "15000", 0, "0", "$100.00 = IDR 1,500,000.00", "IDR 1,500,000.00"},
      {"USD", "1", 2, "0", "", "$100.00"},
      {"HKD", "7.8", 2, "2.5", "Fee (2.50%): $2.50\n$102.50 = HK$799.50", "HK$799.50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currency);
    auto cell = ui::ReusableView::create<OVApplicationTopupFirstDepositAmountTableViewCell>(
        ui::TableViewCellStyle::Default, OVApplicationTopupFirstDepositAmountTableViewCell::cellID());
    cell->setModel(tier("100", "20", "5"));
    EXPECT_EQ(cell->textField->text(), "100");
    EXPECT_FALSE(cell->textField->isEnabled());
    EXPECT_EQ(cell->amountLabel->text(), "") << "nothing before the rate";
    auto ch = channel("10", "5000", c.commission);
    cell->updateChanneRate(rate(c.currency, c.rate, c.digits), ch);
    EXPECT_EQ(cell->infoLabel->text(), c.info);
    EXPECT_EQ(cell->amountLabel->text(), c.amount);
  }
}

TEST_F(AmountCells, PromotionStripTexts) {
  struct Case { std::shared_ptr<OVInitialTopupNoviceRechargeModel> tier; const char* text; };
  const Case cases[] = {
      {tier("100", "20", "5"), "+$20.00 Cash back  +$5.00 Cash bonus"},
      {tier("100", "0", "0"), "  $0.00 Cash bonus"},
      {tier("100", "", ""), ""},
  };
  for (const Case& c : cases) {
    auto strip = OVApplicationTopupFirstDepositCashBackView::init();
    strip->setModel(c.tier);
    EXPECT_EQ(strip->cashBackL->text(), c.text);
  }
  auto strip = OVApplicationTopupFirstDepositCashBackView::init();
  strip->setBonusTag(std::string("Double bonus"));
  EXPECT_EQ(strip->firstDepositL->text(), "Double bonus");
  strip->setBonusTag(std::nullopt);
  EXPECT_EQ(strip->firstDepositL->text(), "");
}

}  // namespace
