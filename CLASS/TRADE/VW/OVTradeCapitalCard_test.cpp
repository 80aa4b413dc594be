// The capital card against the trading-account manager's state: placeholders without capital, the
// margin warning's icon and sheet, the badge and deposit button by account status, and its height.
#include "TRADE/VW/OVTradeCapitalCard.h"

#include "COMMON/POPUP/OVApplicationCommonTextSheetView.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "support/CardTesting.h"
#include "support/ListedPopups.h"

#include <gtest/gtest.h>

namespace {

using testsupport::account;

std::shared_ptr<OVTradeCapitalModel> capital(const char* level) {
  auto c = std::make_shared<OVTradeCapitalModel>();
  c->equity = "2500";
  c->floatProfitLoss = "-12.5";
  c->margin = "100";
  c->freeMargin = "2400";
  c->marginLevel = level;
  return c;
}

std::shared_ptr<OVTradePositionModel> position() {
  auto p = std::make_shared<OVTradePositionModel>();
  p->orderId = 1;
  p->symbol = "EURUSD";
  return p;
}

// Whether the view shows the named picture (each load of a name is a new image of the same pixels).
bool shows(const ui::ImagePtr& shown, const char* name) {
  const ui::ImagePtr expected = ui::Image::named(name);
  if (!shown || !expected || shown->pixelWidth() != expected->pixelWidth() ||
      shown->pixelHeight() != expected->pixelHeight())
    return false;
  for (int y = 0; y < shown->pixelHeight(); ++y)
    for (int x = 0; x < shown->pixelWidth(); ++x)
      if (shown->pixel(x, y) != expected->pixel(x, y)) return false;
  return true;
}

class CapitalCardTest : public cardtesting::CardTest {
 protected:
  CapitalCardTest() {
    testsupport::clearListedPopups();
    window = std::make_shared<ui::Window>();
    window->setRootViewController(std::make_shared<ui::ViewController>());
    window->makeKeyAndVisible();
  }
  ~CapitalCardTest() override {
    testsupport::clearListedPopups();
    m().setPositionArray({});
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }
  static std::vector<std::string> values(const OVTradeCapitalCard& card) {
    return {card.equityLabel->text(), card.totalProfitView->valueLabel()->text(), card.marginView->valueLabel()->text(),
            card.freeMarginView->valueLabel()->text(), card.marginLevelView->valueLabel()->text()};
  }
  std::shared_ptr<ui::Window> window;
};

TEST_F(CapitalCardTest, WithoutCapitalEveryFigureIsAPlaceholderAndTheButtonsHide) {
  fake.set({account("L1", "LIVE")}, std::nullopt);
  auto card = OVTradeCapitalCard::create();
  EXPECT_EQ(values(*card), std::vector<std::string>(5, "-- --"));
  EXPECT_FALSE(card->rechargeButton->isHidden()) << "the status is applied after the placeholders";

  fake.capital(capital("2500"));
  EXPECT_EQ(values(*card), (std::vector<std::string>{"$2,500.00", "-$12.50", "$100.00", "$2,400.00", "2500.00%"}));
  fake.capital(nullptr);  // an expired demo account or a sign-out
  EXPECT_EQ(values(*card), std::vector<std::string>(5, "-- --"));
  EXPECT_TRUE(card->rechargeButton->isHidden());
  fake.listRefresh();
  EXPECT_FALSE(card->rechargeButton->isHidden()) << "the status announcement brings it back";
}

TEST_F(CapitalCardTest, FiguresReplacingPlaceholdersOfTheSameLengthKeepTheirFullSize) {
  fake.set({account("L1", "LIVE")}, std::nullopt);
  auto card = OVTradeCapitalCard::create();
  card->layoutIfNeeded();
  auto empty = std::make_shared<OVTradeCapitalModel>();  // a new demo account: "$0.00", no level
  empty->equity = empty->freeMargin = "100000";
  empty->floatProfitLoss = empty->margin = empty->marginLevel = "0";
  fake.capital(empty);
  card->layoutIfNeeded();
  EXPECT_EQ(card->marginLevelView->valueLabel()->text(), "--") << "no margin held: no level, never a stop-out's 0%";
  for (OVTitleValueImageView* figure :
       {card->totalProfitView.get(), card->marginView.get(), card->freeMarginView.get(), card->marginLevelView.get()}) {
    SCOPED_TRACE(figure->valueLabel()->text());
    figure->layoutIfNeeded();
    EXPECT_EQ(figure->valueLabel()->actualScaleFactor(), 1.0);
  }
}

TEST_F(CapitalCardTest, MarginLevelBelowAHundredWithPositionsWarns) {
  struct Case {
    const char* level;
    bool positions;
    const char* shown;
    bool warning;
  };
  const Case cases[] = {
      {"100", true, "100.00%", false}, {"99.99", true, "99.99%", true}, {"99.99", false, "99.99%", false},
      {"0", true, "0.00%", true},      {"", true, "0.00%", true},       {"", false, "0.00%", false},
  };
  fake.set({account("L1", "LIVE")}, std::nullopt);
  auto card = OVTradeCapitalCard::create();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.level) + (c.positions ? " with positions" : " without positions"));
    m().setPositionArray(c.positions ? OVTradePositionList{position()} : OVTradePositionList{});
    fake.capital(capital(c.level));
    EXPECT_EQ(card->marginLevelView->valueLabel()->text(), c.shown);
    EXPECT_TRUE(shows(card->marginLevelView->titleImageView->image(),
                      c.warning ? "icon_trade_warning" : "icon_trade_question"));

    testsupport::clearListedPopups();
    card->marginLevelView->titleImageBlock();
    auto sheets = testsupport::listedPopups<OVApplicationCommonTextSheetView>();
    ASSERT_EQ(sheets.size(), 1u);
    EXPECT_EQ(sheets[0]->title, c.warning ? OVLocalizedString("Trade_Total_Margin_NotEnough")
                                          : OVLocalizedString("Capital_MarginLevel"));
    EXPECT_EQ(sheets[0]->buttonTitle, OVLocalizedString(c.warning ? "Capital_Deposit" : "Btn_IKnow"));
  }
}

TEST_F(CapitalCardTest, TheSheetIsChosenAtTapTimeAndTheWarningIconStaysOverPlaceholders) {
  fake.set({account("L1", "LIVE")}, std::nullopt);
  auto card = OVTradeCapitalCard::create();
  m().setPositionArray({position()});
  fake.capital(capital("150"));
  m().capitalModel->marginLevel = "80";  // dropped since the last redraw
  card->marginLevelView->titleImageBlock();
  auto sheets = testsupport::listedPopups<OVApplicationCommonTextSheetView>();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0]->title, OVLocalizedString("Trade_Total_Margin_NotEnough"));

  fake.capital(capital("80"));
  fake.capital(nullptr);
  EXPECT_TRUE(shows(card->marginLevelView->titleImageView->image(), "icon_trade_warning"));
}

TEST_F(CapitalCardTest, BadgeAndDepositButtonFollowTheAccountStatus) {
  struct Case {
    const char* name;
    std::vector<OVTradeAccountModel> accounts;
    bool badge, button;
  };
  const Case cases[] = {
      {"no account", {}, false, false},
      {"demo only", {account("D1", "DEMO")}, true, true},
      {"live", {account("L1", "LIVE")}, false, true},
      {"live under review beside a demo", {account("D1", "DEMO"), account("L1", "LIVE", true)}, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.set(c.accounts, std::nullopt);
    auto card = OVTradeCapitalCard::create();
    EXPECT_EQ(!card->demoMarkLabel->isHidden(), c.badge);
    EXPECT_EQ(!card->demoMarkImageView->isHidden(), c.badge);
    EXPECT_EQ(!card->rechargeButton->isHidden(), c.button);
  }
}

TEST_F(CapitalCardTest, HeightGrowsWithTheTopSafeArea) {
  for (double top : {20.0, 44.0, 59.0}) {
    ui::Screen::Metrics spec;
    spec.portraitSafeArea = {top, 0, 34, 0};
    ui::Screen::setMainScreen(spec);
    auto card = OVTradeCapitalCard::create();
    EXPECT_EQ(card->frame().height(), 192 + (top - 20)) << top;
    EXPECT_EQ(card->frame().width(), 375);
  }
  ui::Screen::setMainScreen({});
}

}  // namespace
