// The change, grid and trend rows: what a fill shows, when a tick flashes, and where the tiles
// and boxes stand.
#include "MARKETS/VW/OVMarketsSymbolListStyleChangeCell.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleGridCell.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleLineCell.h"

#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "MARKETS/VW/OVMarketsLineView.h"
#include "MARKETS/VW/QuoteRowTesting.h"
#include "UIKit/ColorContrast.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace quoterowtest;

class QuoteRowStylesTest : public RowTest {};

std::shared_ptr<OVMarketsSymbolModel> eurusd() {
  return symbol(R"({"symbolCode":"EURUSD","desc":"Euro vs US Dollar","ask":"1.08532","bid":"1.08520",
                    "tickSize":"0.00001","yc":"1.08000","priceScale":5,"t":1704204309000,
                    "selectKlineCache":[{"c":"1.0850"},{"c":"1.0856"},{"c":"1.0852"}]})");
}

TEST_F(QuoteRowStylesTest, ChangeRowFlashesOnlyWhenTheShownBidChanges) {
  struct Step {
    const char* name;
    const char* ask;
    const char* bid;
    bool shining;
    double rise, fall;  // overlay opacity right after the fill
  };
  const Step steps[] = {
      {"first fill, not moved yet", nullptr, nullptr, true, 0, 0},
      {"bid up", "1.08540", "1.08530", true, 1, 0},
      {"only the ask moves", "1.08550", "1.08530", true, 0, 0},
      {"bid down", "1.08550", "1.08510", true, 0, 1},
      {"flash off", "1.08560", "1.08540", false, 0, 0},
  };
  auto row = makeRow<OVMarketsSymbolListStyleChangeCell>();
  auto model = eurusd();
  for (const auto& st : steps) {
    SCOPED_TRACE(st.name);
    OVMaketsSettingManager::shared().shining = st.shining;
    if (st.bid) model->syncAsk(st.ask, st.bid, true);
    row->setSymbolModel(model);
    EXPECT_DOUBLE_EQ(row->riseGradient->presentationAlpha(), st.rise);
    EXPECT_DOUBLE_EQ(row->fallGradient->presentationAlpha(), st.fall);
    EXPECT_EQ(row->bidLabel->text(), model->bid);
    advance(0.25);
    EXPECT_LT(row->riseGradient->presentationAlpha() + row->fallGradient->presentationAlpha(), 1) << "fading";
    advance(0.25);
    EXPECT_DOUBLE_EQ(row->riseGradient->presentationAlpha(), 0) << "gone after half a second";
    EXPECT_DOUBLE_EQ(row->fallGradient->presentationAlpha(), 0);
  }
  EXPECT_EQ(row->timeLabel->text(), model->u_quoteTimeText());
}

TEST_F(QuoteRowStylesTest, ChangeRowColoursTheChangeBoxBySignAndGreysAClosedBid) {
  struct Case {
    const char* json;
    ui::Color box;
    bool closed;
  };
  const Case cases[] = {
      {R"({"symbolCode":"A","bid":"1.1","yc":"1.0","priceScale":2,"tradeOpen":true})", theme().increasePriceColor, false},
      {R"({"symbolCode":"A","bid":"0.9","yc":"1.0","priceScale":2,"tradeOpen":true})", theme().decreasePriceColor, false},
      {R"({"symbolCode":"A","bid":"1.0","yc":"1.0","priceScale":2,"tradeOpen":true})", hex("BEBEBE"), false},
      {R"({"symbolCode":"A","bid":"1.1","yc":"1.0","priceScale":2,"bidRiseType":1,"tradeOpen":false})", theme().increasePriceColor,
       true},
  };
  for (const auto& c : cases) {
    auto row = makeRow<OVMarketsSymbolListStyleChangeCell>();
    row->setSymbolModel(symbol(c.json));
    EXPECT_EQ(row->chgLabel->backgroundColor(), c.box) << c.json;
    EXPECT_EQ(row->chgLabel->textColor(), theme().themeTextColor) << c.json;
    EXPECT_EQ(!row->closeImageView->isHidden(), c.closed) << c.json;
    if (c.closed) {
      EXPECT_EQ(row->bidLabel->textColor(), theme().subTitleColor_new) << c.json;
    }
  }
  // The bid and its time stay readable on the tint the row flashes to.
  for (const auto& [rise, tint] : {std::pair{1, hex("DDFFEE")}, std::pair{2, hex("FFE2E1")}}) {
    auto row = makeRow<OVMarketsSymbolListStyleChangeCell>();
    row->setSymbolModel(symbol(R"({"symbolCode":"A","bid":"1.1","yc":"1.0","priceScale":2,"tradeOpen":true,"bidRiseType":)" +
                               std::to_string(rise) + "}"));
    EXPECT_GE(ui::contrastRatio(row->bidLabel->textColor(), tint), ui::kTextContrast) << rise;
    EXPECT_GE(ui::contrastRatio(row->timeLabel->textColor(), tint), ui::kTextContrast) << rise;
  }
  EXPECT_EQ(OVMarketsSymbolListStyleChangeCell::gradientColorWithColor(hex("00B15F")), hex("DDFFEE"));
  EXPECT_EQ(OVMarketsSymbolListStyleChangeCell::gradientColorWithColor(hex("F9453F")), hex("FFE2E1"));
  EXPECT_EQ(OVMarketsSymbolListStyleChangeCell::gradientColorWithColor(hex("4479FC")), hex("D9E3FF"));
  EXPECT_EQ(OVMarketsSymbolListStyleChangeCell::gradientColorWithColor(hex("123456")), theme().backgroundColor);
}

TEST_F(QuoteRowStylesTest, GridTilesStandInThirdsAndOnlyTheTickedTileFlashes) {
  auto row = makeRow<OVMarketsSymbolListStyleGridCell>();
  auto a = eurusd(), b = symbol(R"({"symbolCode":"XAUUSD","bid":"2320.50","ask":"2320.80","tradeOpen":true})"),
       c = symbol(R"({"symbolCode":"BTCUSD","bid":"67120.00","ask":"67145.00","tradeOpen":false})");
  row->setSymbolArray(std::vector{a, b, c});
  row->layoutIfNeeded();
  const double w = 325.0 / 3;
  const double lefts[] = {15, 15 + w + 10, 15 + 2 * (w + 10)};
  const std::shared_ptr<OVMarketsSymbolListStyleGridView> tiles[] = {row->view0, row->view1, row->view2};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(tiles[i]->frame().minX(), lefts[i], 1e-6) << i;
    EXPECT_NEAR(tiles[i]->frame().size.width, w, 1e-6) << i;
    EXPECT_EQ(tiles[i]->frame().minY(), 10);
    EXPECT_EQ(tiles[i]->frame().size.height, 124);
    EXPECT_NEAR(tiles[i]->lineView->frame().size.width, w - 24, 1e-6);
    EXPECT_EQ(tiles[i]->lineView->frame().maxY(), 114);
  }
  EXPECT_FALSE(row->view2->closedImageView->isHidden());
  EXPECT_TRUE(row->view2->chgLabel->isHidden());
  EXPECT_EQ(row->view2->offsetLabel->textColor(), theme().subTitleColor_new_lighter);
  advance(1);

  b->syncAsk("2321.00", "2320.70", true);  // a tick of the middle symbol
  row->setSymbolArray(std::vector{a, b, c});
  EXPECT_DOUBLE_EQ(row->view1->riseGrandientView->presentationAlpha(), 1);
  EXPECT_EQ(row->view1->riseGrandientView->borderColor(), theme().increasePriceColor);
  for (const auto& label : {row->view1->offsetLabel, row->view1->chgLabel})
    EXPECT_GE(ui::contrastRatio(label->textColor(), hex("DDFFEE")), ui::kTextContrast) << label->text() << " on the flash";
  for (const auto& calm : {row->view0, row->view2}) {
    EXPECT_DOUBLE_EQ(calm->riseGrandientView->presentationAlpha(), 0);
    EXPECT_DOUBLE_EQ(calm->fallGrandientView->presentationAlpha(), 0);
  }
  advance(0.5);
  EXPECT_DOUBLE_EQ(row->view1->riseGrandientView->presentationAlpha(), 0);

  row->setSymbolArray(std::vector{a, b});
  EXPECT_FALSE(row->view1->isHidden());
  EXPECT_TRUE(row->view2->isHidden());
  row->setSymbolArray(std::vector<std::shared_ptr<OVMarketsSymbolModel>>{});
  EXPECT_TRUE(row->view0->isHidden());
  row->setSymbolArray(std::nullopt);
  EXPECT_TRUE(row->view0->isHidden()) << "a missing list keeps the visibility";
  EXPECT_EQ(row->view0->titleLabel->text(), "");
}

TEST_F(QuoteRowStylesTest, AGridTilesPriceAndChangeReadOnTheTintOfTheirFlash) {
  const struct {
    const char* name;
    const char* before;  // the bid before the tick (1.08520 to start), against a close of 1.08000
    const char* bid;
    const char* tint;
  } cases[] = {{"a rise", nullptr, "1.08600", "DDFFEE"},
               {"a fall", nullptr, "1.07400", "FFE2E1"},
               {"up on the day, a falling tick", nullptr, "1.08020", "FFE2E1"},
               {"down on the day, a rising tick", "1.07400", "1.07980", "DDFFEE"}};
  for (const auto& c : cases) {
    auto row = makeRow<OVMarketsSymbolListStyleGridCell>();
    auto model = eurusd();
    model->tradeOpen = true;
    row->setSymbolArray(std::vector{model});
    if (c.before) model->syncAsk("1.08700", c.before, true);
    model->syncAsk("1.08700", c.bid, true);
    row->setSymbolArray(std::vector{model});
    for (const auto& label : {row->view0->offsetLabel, row->view0->chgLabel})
      EXPECT_GE(ui::contrastRatio(label->textColor(), hex(c.tint)), ui::kTextContrast)
          << c.name << ": " << label->text() << " on " << c.tint;
  }
}

TEST_F(QuoteRowStylesTest, TrendRowTintsTheBoxesAndSignsTheChange) {
  struct Case {
    const char* name;
    const char* ask;
    const char* bid;
    const char* change;
    ui::Color askBox, bidBox, changeColor;
  };
  // From ask 1.08532 / bid 1.08520 against a previous close of 1.08000.
  const Case cases[] = {
      {"both up", "1.08540", "1.08530", "+0.00530", hex("EEF9F4"), hex("EEF9F4"), theme().increasePriceTextColor},
      {"ask up, bid down to the close", "1.08540", "1.08000", "0.00000", hex("EEF9F4"), hex("F9EFEF"),
       theme().subTitleColor_new_lighter},
      {"bid below the close", "1.07990", "1.07980", "-0.00020", hex("F9EFEF"), hex("F9EFEF"),
       theme().decreasePriceTextColor},
  };
  ASSERT_EQ(theme().increasePriceColor, hex("00B15F")) << "the tints below are those of the default scheme";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto row = makeRow<OVMarketsSymbolListStyleLineCell>();
    auto m = eurusd();
    m->tradeOpen = true;
    m->syncAsk(c.ask, c.bid, true);
    row->setSymbolModel(m);
    EXPECT_EQ(row->askLabel->backgroundColor(), c.askBox);
    EXPECT_EQ(row->bidLabel->backgroundColor(), c.bidBox);
    EXPECT_EQ(row->chgLabel->text(), std::string(c.change) + " " + m->u_amplitude());
    EXPECT_EQ(row->chgLabel->textColor(), c.changeColor);
    ASSERT_TRUE(row->bidLabel->attributedText());
    EXPECT_EQ(row->bidLabel->attributedText()->string(), OVLocalizedString("Market_Bid") + "\n" + c.bid);
    for (const auto& box : {row->askLabel, row->bidLabel})
      for (const auto& run : box->attributedText()->runs()) {
        if (run.attributes.foregroundColor) {
          EXPECT_GE(ui::contrastRatio(*run.attributes.foregroundColor, box->backgroundColor()), ui::kTextContrast)
              << "a price reads on its tinted box";
        }
      }
    EXPECT_EQ(row->lineView->drawnPoints().size(), 3u);
    EXPECT_EQ(row->lineView->lineShapeLayer->strokeColor(),
              OVMarketsUtil::compare(c.bid, "1.08000") < 0 ? theme().decreasePriceColor : theme().increasePriceColor);
  }
  auto row = makeRow<OVMarketsSymbolListStyleLineCell>();
  EXPECT_EQ(row->askLabel->frame(), (ui::Rect{375 - 15 - 75, 40, 75, 38}));
  EXPECT_EQ(row->bidLabel->frame(), (ui::Rect{375 - 30 - 150, 40, 75, 38}));
  EXPECT_EQ(row->lineView->frame(), (ui::Rect{15, 40, 150, 38}));
  auto closed = eurusd();
  closed->tradeOpen = false;
  row->setSymbolModel(closed);
  EXPECT_EQ(row->askLabel->backgroundColor(), theme().backgroundColor_new);
  EXPECT_FALSE(row->closeImageView->isHidden());
}

TEST_F(QuoteRowStylesTest, ALongPressOnAnyRowOpensTheSellTicketOfItsSymbol) {
  auto change = makeRow<OVMarketsSymbolListStyleChangeCell>();
  auto grid = makeRow<OVMarketsSymbolListStyleGridCell>();
  auto trend = makeRow<OVMarketsSymbolListStyleLineCell>();
  change->setSymbolModel(eurusd());
  grid->setSymbolArray(std::vector{symbol(R"({"symbolCode":"XAUUSD"})"), symbol(R"({"symbolCode":"AAPL"})")});
  trend->setSymbolModel(symbol(R"({"symbolCode":"BTCUSD"})"));
  struct Press {
    ui::ViewPtr root;
    ui::ViewPtr at;
  };
  const Press presses[] = {{change, change->titleLabel}, {grid, grid->view1}, {trend, trend->chgLabel}};
  for (const auto& press : presses) {
    testsupport::TouchDriver finger(press.root, clock());
    finger.longPress(*press.at);
  }
  const auto tickets = testsupport::listedPopups<OVHomeQuickTranscationView>();
  ASSERT_EQ(tickets.size(), 3u);
  const char* codes[] = {"EURUSD", "AAPL", "BTCUSD"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(tickets[i]->symbolModel->symbolCode, codes[i]);
    EXPECT_EQ(tickets[i]->submitModel->side, 1);
    EXPECT_EQ(tickets[i]->submitModel->lots, "0.01");
    EXPECT_EQ(tickets[i]->version, "new");
  }
}

}  // namespace
