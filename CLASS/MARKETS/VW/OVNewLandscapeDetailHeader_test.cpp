// The landscape chart's header: the change line against the previous close, the bid and ask
// colours by their own moves, the day figures, the aligned columns and the switchable symbol.
#include "MARKETS/VW/OVNewLandscapeDetailHeader.h"

#include "MARKETS/ML/OVMarketsSymbolDetailModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "support/ControllerTesting.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

class LandscapeHeader : public testsupport::ControllerTest {
 protected:
  void SetUp() override {
    OVSetLocalizedStringsStandIn({{"Deal_Today_Open", "Open"}, {"Deal_Yesterday_Close", "Previous close"},
                                  {"Deal_Setting_Max", "High"}, {"Deal_Setting_Min", "Low"},
                                  {"Market_Bid", "Bid"}, {"Market_Ask", "Ask"}});
    OVApplicationThemeManager::applyDefaultTheme();
  }
  void TearDown() override { OVSetLocalizedStringsStandIn({}); }
  static std::shared_ptr<OVMarketsSymbolModel> symbol(const std::string& bid, const std::string& ask = "1.08510") {
    auto m = std::make_shared<OVMarketsSymbolModel>();
    m->symbolCode = "EURUSD", m->desc = "Euro vs US Dollar", m->bid = bid, m->ask = ask;
    return m;
  }
  static std::shared_ptr<OVMarketsSymbolDetailModel> day(const std::string& c) {
    auto d = std::make_shared<OVMarketsSymbolDetailModel>();
    d->c = c, d->o = "1.08100", d->h = "1.09000", d->l = "1.07000";
    return d;
  }
};

TEST_F(LandscapeHeader, TheChangeLineComparesTheBidWithThePreviousClose) {
  struct Case {
    const char* name;
    std::optional<std::string> previousClose;  // none: no day figures yet
    std::string bid;
    int64_t scale;
    std::string line;
    int64_t rise;
  };
  const std::vector<Case> cases = {
      {"rise", "1.08000", "1.08500", 5, "+0.00500 +0.46%", 1},
      {"fall", "1.08000", "1.07500", 5, "-0.00500 -0.46%", 2},
      {"unchanged", "1.08000", "1.08000", 5, "0.00000 0.00%", 0},
      {"no day figures yet", std::nullopt, "1.08500", 5, "0.00000 0.00%", 0},
      {"previous close 0: the change is the bid, no percentage", "0", "1.08500", 5, "+1.08500 0.00%", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto header = OVNewLandscapeDetailHeader::initWithCanChange(true);
    if (c.previousClose) header->updateSymbolDetail(day(*c.previousClose));
    header->updateSymbolModel(symbol(c.bid), c.scale);
    EXPECT_EQ(header->offsetL->text(), c.line);
    EXPECT_EQ(header->offsetL->textColor(), OVMarketsUtil::textColorWithRise(c.rise));
    EXPECT_EQ(header->currentPriceL->textColor(), OVMarketsUtil::textColorWithRise(c.rise));
    EXPECT_EQ(header->currentPriceL->text(), c.bid);
    EXPECT_EQ(header->titleL->text(), "EURUSD");
    EXPECT_EQ(header->descL->text(), "Euro vs US Dollar");
  }
}

TEST_F(LandscapeHeader, DayFiguresArrivingAfterThePriceRewriteTheChangeLineAtOnce) {
  auto header = OVNewLandscapeDetailHeader::initWithCanChange(true);
  header->updateSymbolModel(symbol("1.07500"), 5);
  EXPECT_EQ(header->offsetL->text(), "0.00000 0.00%");
  header->updateSymbolDetail(day("1.08000"));
  EXPECT_EQ(header->offsetL->text(), "-0.00500 -0.46%");
  EXPECT_EQ(header->offsetL->textColor(), OVMarketsUtil::textColorWithRise(2));
  EXPECT_EQ(header->currentPriceL->textColor(), OVMarketsUtil::textColorWithRise(2));
}

TEST_F(LandscapeHeader, BidAndAskTakeTheColourOfTheirOwnLastMoveAndTheDayFiguresShowAsGiven) {
  auto header = OVNewLandscapeDetailHeader::initWithCanChange(true);
  header->updateSymbolDetail(day("1.08000"));
  auto m = symbol("1.08500");
  m->bidRiseType = 1, m->askRiseType = 0;
  header->updateSymbolModel(m, 5);
  m->askRiseType = 2;  // a quote that only moved the ask down
  header->updateSymbolModel(m, 5);
  EXPECT_EQ(header->bid->priceL->textColor(), OVMarketsUtil::textColorWithRise(1));
  EXPECT_EQ(header->ask->priceL->textColor(), OVMarketsUtil::textColorWithRise(2));
  EXPECT_EQ(header->bid->price, "1.08500");
  EXPECT_EQ(header->ask->price, "1.08510");
  EXPECT_EQ(header->open->price, "1.08100");
  EXPECT_EQ(header->close->price, "1.08000");
  EXPECT_EQ(header->high->price, "1.09000");
  EXPECT_EQ(header->low->price, "1.07000");
  header->updateSymbolDetail(nullptr);
  EXPECT_EQ(header->open->price, "1.08100") << "nil keeps the figures";
}

TEST_F(LandscapeHeader, BothFiguresOfAColumnAreAsWideAsItsLongerTitlePlus66AndLineUp) {
  auto header = OVNewLandscapeDetailHeader::initWithCanChange(true);
  header->layoutIfNeeded();
  EXPECT_EQ(header->frame(), (ui::Rect{0, 0, 812, 44}));
  const auto measured = [&](const OVNewLandscapeDetailHeaderAlignLabelView& v) {
    return v.titleL->intrinsicContentSize().width;
  };
  struct Pair {
    const char* name;
    std::shared_ptr<OVNewLandscapeDetailHeaderAlignLabelView> top, bottom;
  };
  for (const Pair& p : {Pair{"open/close", header->open, header->close}, Pair{"high/low", header->high, header->low},
                        Pair{"bid/ask", header->bid, header->ask}}) {
    SCOPED_TRACE(p.name);
    const double longer = std::max(measured(*p.top), measured(*p.bottom));
    EXPECT_NEAR(p.top->frame().size.width, longer + 66, 1.0);
    EXPECT_EQ(p.top->frame().size.width, p.bottom->frame().size.width);
    EXPECT_EQ(p.top->frame().maxX(), p.bottom->frame().maxX());
    EXPECT_EQ(p.top->frame().size.height, 19);
    EXPECT_EQ(p.top->frame().minY(), 3);
    EXPECT_EQ(p.bottom->frame().maxY(), 41);
    EXPECT_EQ(p.top->priceL->frame().minX(), p.bottom->priceL->frame().minX()) << "values start at one x";
    EXPECT_EQ(p.top->titleL->frame().maxX(), p.bottom->titleL->frame().maxX()) << "colons end at one x";
  }
  EXPECT_EQ(header->bid->frame().maxX(), header->closeB->frame().minX() - 25);
  EXPECT_EQ(header->high->frame().maxX(), header->bid->frame().minX() - 15);
  EXPECT_EQ(header->open->frame().maxX(), header->high->frame().minX() - 15);
  EXPECT_EQ(header->closeB->frame().size, (ui::Size{44, 44}));
}

TEST_F(LandscapeHeader, OnlyASwitchableHeaderReportsTapsOnTheSymbol) {
  for (bool canChange : {true, false}) {
    SCOPED_TRACE(canChange);
    auto header = OVNewLandscapeDetailHeader::initWithCanChange(canChange);
    int changes = 0, closes = 0;
    header->changeBlock = [&] { ++changes; };
    header->closeBlock = [&] { ++closes; };
    header->updateSymbolModel(symbol("1.08500"), 5);
    window->addSubview(header);
    header->layoutIfNeeded();
    testsupport::TouchDriver touch(window, clock());
    touch.tap(*header->titleL);
    advance(0.5);
    EXPECT_EQ(changes, canChange ? 1 : 0);
    EXPECT_EQ(header->changeImageView->isHidden(), !canChange);
    EXPECT_EQ(header->currentPriceL->frame().minX(), header->changeImageView->frame().maxX() + 15);
    header->closeB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    advance(0.5);
    EXPECT_EQ(closes, 1);
    header->removeFromSuperview();
  }
}

}  // namespace
