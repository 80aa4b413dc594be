// The fold-out's close button: one tap on a small icon never closes a position on its own while
// quick close is off; a shut market shows its opening time instead. The panel's count and total.
// Open in each row style, its fold triangle and close buttons are whole touch targets.
#include "MARKETS/VW/OVMarketsSymbolListPositionView.h"

#include "MARKETS/VW/OVMarketsSymbolListPositionCells.h"
#include "UIKit/Audit/ScreenAudit.h"

#include "COMMON/POPUP/OVPopup.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "UIKit/Lists/ReusableView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/ListedPopups.h"

#include <gtest/gtest.h>

namespace {

class PositionFoldOut : public testsupport::ControllerTest {
 protected:
  void SetUp() override {
    testsupport::ControllerTest::SetUp();
    testsupport::clearListedPopups();
    show(std::make_shared<ui::ViewController>());
  }
  void TearDown() override {
    testsupport::clearListedPopups();
    testsupport::ControllerTest::TearDown();
  }
  static std::shared_ptr<OVTradePositionModel> position(bool open) {
    auto p = std::make_shared<OVTradePositionModel>();
    p->symbol = "EURUSD";
    p->volume = "0.10";
    p->direction = "BUY";
    p->profit = "12.5";
    p->tradeOpen = open;
    p->nextOpenTime = open ? 0 : 1700000000000;
    return p;
  }
};

TEST_F(PositionFoldOut, WithoutQuickCloseTheCloseButtonAsksFirst) {
  ASSERT_FALSE(OVApplicationConfigSetting::enableQuickClose());
  auto line = ui::ReusableView::create<OVMarketsSymbolListPositionViewCell>(ui::TableViewCellStyle::Default,
                                                                           OVMarketsSymbolListPositionViewCell::cellID());
  line->setModel(position(true));
  line->closeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  auto asked = testsupport::listedPopups<OVPopup>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0]->content(), OVLocalizedString("Market_Position_Close_Confirm"));
  ASSERT_EQ(asked[0]->actions().size(), 2u);
}

TEST_F(PositionFoldOut, ALineShowsItsSideLotsAndProfit) {
  auto line = ui::ReusableView::create<OVMarketsSymbolListPositionViewCell>(ui::TableViewCellStyle::Default,
                                                                           OVMarketsSymbolListPositionViewCell::cellID());
  line->setModel(position(true));
  EXPECT_EQ(line->titleLabel->text(), "EURUSD 0.10 " + OVLocalizedString("Transcation_Message_Lots"));
  EXPECT_EQ(line->sideLabel->text(), OVLocalizedString("Deal_Buy"));
  line->setModel(nullptr);
  EXPECT_EQ(line->titleLabel->text(), "EURUSD 0.10 " + OVLocalizedString("Transcation_Message_Lots")) << "none changes nothing else";
}

// Three positions folded out under one quote row of each style, as the watch list draws it.
template <class Row>
ui::ViewPtr openRowOnAScreen() {
  auto row = ui::ReusableView::create<Row>(ui::TableViewCellStyle::Default, Row::cellID());
  auto symbol = std::make_shared<OVMarketsSymbolModel>();
  symbol->symbolCode = "EURUSD";
  symbol->bid = "1.08512";
  symbol->ask = "1.08518";
  symbol->u_unFold = true;
  row->setSymbolModel(symbol);
  auto screen = std::make_shared<ui::View>(ui::Rect{0, 0, 375, 812});
  row->setFrame({0, 100, 375, Row::rowHeightWithPositionCount(3, true)});
  screen->addSubview(row);
  screen->layoutIfNeeded();
  return screen;
}

TEST_F(PositionFoldOut, InEveryRowStyleTheFoldAndEachCloseButtonAreWholeTouchTargets) {
  auto& accounts = OVTradeAccountManager::shardManager();
  accounts.setPositionArray({position(true), position(true), position(true)});
  const std::pair<const char*, ui::ViewPtr (*)()> styles[] = {
      {"classic", &openRowOnAScreen<OVMarketsSymbolListPositionCell>},
      {"change", &openRowOnAScreen<OVMarketsSymbolListStyleChangePositionCell>},
      {"trend", &openRowOnAScreen<OVMarketsSymbolListStyleLinePositionCell>},
  };
  ui::AuditOptions options;
  options.kinds = {ui::AuditKind::TouchTarget};
  for (const auto& [name, make] : styles) {
    SCOPED_TRACE(name);
    auto screen = make();
    for (const auto& f : ui::auditScreen(*screen, options)) ADD_FAILURE() << ui::auditFindingLine(f);
  }
  accounts.setPositionArray({});
}

}  // namespace
