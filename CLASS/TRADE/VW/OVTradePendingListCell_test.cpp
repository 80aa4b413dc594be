// What a pending-order card draws from its order: side by direction (anything but "BUY" sells),
// the current price's colour by its last move, stops or "--", the buttons' blocks, and the height.
#include "TRADE/VW/OVTradePendingListCell.h"

#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/VW/TradeRowTesting.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UIKit/ColorContrast.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

class PendingRowTest : public testsupport::ManualClockTest {};

TEST_F(PendingRowTest, TheCardShowsTheOrderAsItCame) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  struct Case {
    const char* direction;
    int64_t rise;
    const char *sl, *tp;
    std::string side;
    ui::Color sideColour, priceColour;
    std::string slText, tpText;
  } cases[] = {
      // The current price is text on the white card: the rise and fall text tones, grey unmoved.
      {"BUY", 1, "1.07000", "", OVLocalizedString("Deal_Buy"), theme.increasePriceColor, theme.increasePriceTextColor,
       ": 1.07000", ": --"},
      {"SELL", 2, "", "1.09000", OVLocalizedString("Deal_Sell"), theme.decreasePriceColor, theme.decreasePriceTextColor,
       ": --", ": 1.09000"},
      {"OTHER", 0, "", "", OVLocalizedString("Deal_Sell"), theme.decreasePriceColor, theme.subTitleColor,
       ": --", ": --"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.direction);
    auto p = std::make_shared<OVTradePendingModel>();
    p->symbol = "EURUSD";
    p->volume = "0.10";
    p->direction = c.direction;
    p->pendingPrice = "1.08000";
    p->currentPrice = "1.0850";
    p->u_RiseType = c.rise;
    p->sl = c.sl;
    p->tp = c.tp;
    auto cell = traderowtest::row<OVTradePendingListCell>();
    cell->setPendingModel(p);
    EXPECT_EQ(cell->titleLabel->text(), "EURUSD 0.10 " + OVLocalizedString("Transcation_Message_Lots"));
    EXPECT_EQ(cell->sideLabel->text(), c.side);
    EXPECT_EQ(cell->sideLabel->textColor(), OVApplicationThemeManager::textToneOn(c.sideColour, c.sideColour.withAlpha(0.1)))
        << "the side's text tone on its own tint";
    EXPECT_EQ(cell->sideLabel->backgroundColor(), c.sideColour.withAlpha(0.1));
    EXPECT_EQ(cell->pendingPriceView->titleLabel()->text(), "1.08000");
    EXPECT_EQ(cell->currentPriceView->titleLabel()->text(), "1.0850") << "shown as held, no digits added";
    EXPECT_EQ(cell->currentPriceView->titleLabel()->textColor(), c.priceColour);
    EXPECT_GE(ui::contrastRatio(c.priceColour, theme.backgroundColor), ui::kTextContrast) << "readable on the card";
    EXPECT_EQ(cell->slLabel->attributedText()->string(), OVLocalizedString("Position_SL") + c.slText);
    EXPECT_EQ(cell->tpLabel->attributedText()->string(), OVLocalizedString("Position_TP") + c.tpText);
    cell->setPendingModel(nullptr);
    EXPECT_EQ(cell->titleLabel->text(), "EURUSD 0.10 " + OVLocalizedString("Transcation_Message_Lots")) << "none keeps the labels";
  }
}

TEST_F(PendingRowTest, ButtonsRunTheirBlocksAndTheRowIs163High) {
  EXPECT_EQ(OVTradePendingListCell::rowHeight(), 163);
  auto cell = traderowtest::row<OVTradePendingListCell>();
  int cancels = 0, edits = 0;
  cell->closeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  cell->setOnClosePendingBlock([&] { ++cancels; });
  cell->setOnUpdatePendingBlock([&] { ++edits; });
  cell->closeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  cell->settingButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(edits, 1);
  EXPECT_EQ(cell->settingButton->currentTitle(), OVLocalizedString("Btn_Update"));
  EXPECT_EQ(cell->closeButton->currentTitle(), OVLocalizedString("Position_Close"));
}

}  // namespace
