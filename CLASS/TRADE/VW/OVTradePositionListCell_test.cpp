// What a position row draws from its model: the rise-or-fall look of price and change, the profit's
// colour and placeholder, stops, the side badge, and the two row heights.
#include "TRADE/VW/OVTradePositionListCell.h"

#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/TradeRowTesting.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVTradePositionModel> position(const char* direction, const char* change, int64_t compare,
                                               const char* profit) {
  auto p = std::make_shared<OVTradePositionModel>();
  p->symbol = "EURUSD";
  p->volume = "0.10";
  p->direction = direction;
  p->openPrice = "1.10000";
  p->currentPrice = "1.10050";
  p->u_priceChange = change;
  p->u_priceCompareResult = compare;
  p->profit = profit;
  p->sl = "1.09000";
  return p;
}

using traderowtest::row;

// Whether the text carries an inline image.
bool hasImage(const ui::AttributedString& text) {
  for (const auto& run : text.runs())
    if (run.attributes.attachment && run.attributes.attachment->image) return true;
  return false;
}

std::optional<ui::Color> colourOfRun(const ui::AttributedString& text, const std::string& part) {
  const size_t at = text.string().find(part);
  for (const auto& run : text.runs())
    if (at != std::string::npos && run.range.location <= at && at < run.range.end()) return run.attributes.foregroundColor;
  return std::nullopt;
}

class PositionRowTest : public testsupport::ManualClockTest {};

TEST_F(PositionRowTest, PriceChangeAndProfitTakeTheirColours) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  struct Case {
    const char* name;
    const char* side;
    const char* change;
    int64_t compare;
    const char* profit;
    ui::Color riseColour;
    bool arrow;
    const char* profitText;
    ui::Color profitColour;
  };
  const Case cases[] = {
      // Figures are text on the white card: the rise and fall colours' text tones.
      {"rising", "BUY", "0.0005", 1, "5", theme.increasePriceTextColor, true, "+$5.00", theme.increasePriceTextColor},
      {"falling", "BUY", "-0.0005", -1, "-5", theme.decreasePriceTextColor, true, "-$5.00", theme.decreasePriceTextColor},
      // A rise loses a sell: the move takes its loss's colour, never a green "+".
      {"rising against a sell", "SELL", "0.0005", 1, "-5", theme.decreasePriceTextColor, true, "-$5.00", theme.decreasePriceTextColor},
      {"falling for a sell", "SELL", "-0.0005", -1, "5", theme.increasePriceTextColor, true, "+$5.00", theme.increasePriceTextColor},
      {"unchanged, zero profit", "BUY", "0", 0, "0", theme.subTitleColor, false, "$0.00", theme.increasePriceTextColor},
      {"unchanged, no profit yet", "SELL", "0", 0, "", theme.subTitleColor, false, "--", theme.increasePriceTextColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cell = row<OVTradePositionListCell>();
    cell->setPositionModel(position(c.side, c.change, c.compare, c.profit));
    const auto& change = *cell->changeLabel->attributedText();
    EXPECT_EQ(colourOfRun(change, c.change), c.riseColour);
    EXPECT_EQ(hasImage(change), c.arrow);
    EXPECT_EQ(colourOfRun(*cell->priceLabel->attributedText(), "1.10050"), c.riseColour);
    EXPECT_EQ(cell->profitLabel->text(), c.profitText);
    EXPECT_EQ(cell->profitLabel->textColor(), c.profitColour);
  }
}

TEST_F(PositionRowTest, TitleStopsAndSideBadge) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = row<OVTradePositionListCell>();
  auto p = position("SELL", "0.0005", 1, "12");
  cell->setPositionModel(p);
  EXPECT_EQ(cell->titleLabel->text(), "EURUSD 0.10 " + OVLocalizedString("Transcation_Message_Lots"));
  EXPECT_EQ(cell->slLabel->attributedText()->string(), OVLocalizedString("Position_SL") + ": 1.09000");
  EXPECT_EQ(cell->tpLabel->attributedText()->string(), OVLocalizedString("Position_TP") + ": --");
  EXPECT_EQ(cell->sideLabel->text(), OVLocalizedString("Deal_Sell"));
  EXPECT_EQ(cell->sideLabel->textColor(),
            OVApplicationThemeManager::textToneOn(theme.decreasePriceColor, theme.decreasePriceColor.withAlpha(0.1)))
      << "the side's text tone on its tint, not the profit";
  EXPECT_EQ(cell->sideLabel->backgroundColor(), theme.decreasePriceColor.withAlpha(0.1));
}

TEST_F(PositionRowTest, ATickedRowsSideBadgeIsAFreshRowsThroughSideAndSchemeChanges) {
  // The badge is kept while nothing it is drawn from changed: each step ends as a new row would.
  auto& theme = OVApplicationThemeManager::sharedManager();
  const uint64_t scheme = theme.selectIndex;
  auto cell = row<OVTradePositionListCell>();
  struct Step {
    const char* direction;
    uint64_t scheme;
  };
  const Step steps[] = {{"SELL", 0}, {"SELL", 0}, {"BUY", 0}, {"BUY", 2}, {"SELL", 2}, {"SELL", 1}, {"", 1}};
  for (const auto& step : steps) {
    theme.updateAndSaveRiseFallSelectIndex(step.scheme);
    auto fresh = row<OVTradePositionListCell>();
    cell->setPositionModel(position(step.direction, "0.0005", 1, "12"));
    fresh->setPositionModel(position(step.direction, "0.0005", 1, "12"));
    SCOPED_TRACE(std::string(step.direction) + " in scheme " + std::to_string(step.scheme));
    EXPECT_EQ(cell->sideLabel->text(), fresh->sideLabel->text());
    EXPECT_EQ(cell->sideLabel->textColor(), fresh->sideLabel->textColor());
    EXPECT_EQ(cell->sideLabel->borderColor(), fresh->sideLabel->borderColor());
    EXPECT_EQ(cell->sideLabel->backgroundColor(), fresh->sideLabel->backgroundColor());
  }
  theme.updateAndSaveRiseFallSelectIndex(scheme);

  // A darker light ground asks the badge's text for a darker tone.
  const ui::Color gray = theme.navigationBackgroundColor_gray;
  theme.navigationBackgroundColor_gray = ui::Color::rgb255(0x70, 0x70, 0x70);
  auto fresh = row<OVTradePositionListCell>();
  cell->setPositionModel(position("SELL", "0.0005", 1, "12"));
  fresh->setPositionModel(position("SELL", "0.0005", 1, "12"));
  EXPECT_EQ(cell->sideLabel->textColor(), fresh->sideLabel->textColor());
  theme.navigationBackgroundColor_gray = gray;
}

TEST_F(PositionRowTest, TheTipRowIsTallerByItsPublishStrip) {
  EXPECT_EQ(OVTradePositionListCell::rowHeight(), 140);
  EXPECT_EQ(OVTradePositionListWithTipCell::rowHeight(), 192);
  auto tip = row<OVTradePositionListWithTipCell>();
  int follows = 0;
  tip->onFollowBlock = [&] { ++follows; };
  tip->tipButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(follows, 1);
  EXPECT_EQ(tip->tipButton->currentTitle(), OVLocalizedString("Position_Publish_Order_Tip"));
}

// Rows stacked as the list stacks them, each kind above the other: every button of a row (its
// publish strip's included) takes a whole touch target, between its neighbours and the next row.
TEST_F(PositionRowTest, EveryButtonOfAListOfRowsTakesAWholeTouchTarget) {
  struct Case {
    const char* name;
    bool firstHasTip, secondHasTip;
  };
  const Case cases[] = {{"plain rows", false, false},
                        {"rows with the publish strip", true, true},
                        {"a plain row above a tip row", false, true},
                        {"a tip row above a plain row", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto screen = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 420});
    double y = 0;
    for (bool tip : {c.firstHasTip, c.secondHasTip}) {
      std::shared_ptr<OVTradePositionListCell> cell;
      if (tip) cell = row<OVTradePositionListWithTipCell>();
      else cell = row<OVTradePositionListCell>();
      cell->setPositionModel(position("BUY", "0.0005", 1, "5"));
      const double h = tip ? OVTradePositionListWithTipCell::rowHeight() : OVTradePositionListCell::rowHeight();
      cell->setFrame({0, y, 375, h});
      screen->addSubview(cell);
      y += h;
    }
    screen->layoutIfNeeded();
    ui::AuditOptions options;
    options.kinds = {ui::AuditKind::TouchTarget};
    for (const auto& f : ui::auditScreen(*screen, options))
      EXPECT_NE(f.viewClass, "Button") << f.text << " " << f.figure;
  }
}

}  // namespace
