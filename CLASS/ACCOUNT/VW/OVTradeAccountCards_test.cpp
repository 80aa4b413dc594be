// The account cards on their own: the opening-bonus countdown on the manual clock, the expiry
// texts, the figures and their mask, the identity panel; and each card drawn as a picture (into
// VUVUZ_RENDER_DIR when set).
#include "ACCOUNT/VW/OVTradeAccountView.h"
#include "ACCOUNT/VW/OVTradeDemoAccountCard.h"
#include "ACCOUNT/VW/OVTradeKYCView.h"
#include "ACCOUNT/VW/OVTradeLiveAccountCard.h"
#include "ACCOUNT/VW/OVTradeNoneAccountCard.h"
#include "CATEGORY/NSString+Common.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Drawing/Snapshot.h"
#include "support/CardTesting.h"
#include "support/RenderPath.h"
#include "support/WelcomeBonus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <limits>

namespace {

using testsupport::account;

std::shared_ptr<OVTradeCapitalModel> capital(const char* equity, const char* profit, const char* level,
                                             const char* bonus = "") {
  auto c = std::make_shared<OVTradeCapitalModel>();
  c->equity = equity;
  c->floatProfitLoss = profit;
  c->marginLevel = level;
  c->margin = "100";  // a level is shown only while margin is held
  c->cashBonusBalance = bonus;
  return c;
}

class AccountCardsTest : public cardtesting::CardTest {
 protected:
  AccountCardsTest() {
    OVSetLocalizedStringsStandIn({{"Mine_Open_Account_CountDown_Text", "%@|%@"},
                                  {"Bonus_Cash_Bonus", "Cash bonus"},
                                  {"Demo_Account_Expired_In_Days", "%@ days"},
                                  {"Demo_Account_Expired_In_Hours", "%@ hours"},
                                  {"Coupons_Status_Timeout", "Expired"},
                                  {"Live_Account_Expired", "Live expired"},
                                  {"Live_Account_Expired_In_Days", "%@ live days"},
                                  {"Mine_Complete_Get_Bonus", "Complete it to get %@"}});
  }
  static std::string text(const ui::Label& label) {
    return label.attributedText() ? label.attributedText()->string() : label.text();
  }
  void registeredAt(double secondsSince1970) {
    foundation::UserDefaults::standardUserDefaults().setObject(std::to_string(secondsSince1970),
                                                               appendUserID("kRegisterSuccessTimeKey"));
  }
};

TEST_F(AccountCardsTest, CountdownStartsFromTheRegistrationAndRepeats) {
  struct Case {
    const char* name;
    std::optional<double> registeredAgo;  // seconds; none: nothing stored
    const char* firstTick;
  };
  const Case cases[] = {{"10 s ago", 10, "47:59:49"},      {"48 h ago", 48 * 3600, "47:59:59"},
                        {"49 h ago", 49 * 3600, "46:59:59"}, {"10 s ahead", -10, "48:00:09"},
                        {"nothing stored", std::nullopt, "47:59:59"}};
  const double now = clock().secondsSince1970();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    foundation::UserDefaults::standardUserDefaults().removeObjectForKey(appendUserID("kRegisterSuccessTimeKey"));
    if (c.registeredAgo) registeredAt(now - *c.registeredAgo);
    auto card = OVTradeBaseAccountCard::create<OVTradeNoneAccountCard>();
    EXPECT_EQ(text(*card->infoLabel), "48:00:00|$0.00 Cash bonus") << "drawn once before the start";
    settle();
    EXPECT_EQ(text(*card->infoLabel), std::string(c.firstTick) + "|$0.00 Cash bonus");
  }
  auto card = OVTradeBaseAccountCard::create<OVTradeNoneAccountCard>();
  settle();
  advance(1);
  EXPECT_EQ(text(*card->infoLabel).substr(0, 8), "47:59:58");
  card->setCount(0);
  card->handleTimer();
  EXPECT_EQ(text(*card->infoLabel).substr(0, 8), "48:00:00");
}

TEST_F(AccountCardsTest, AStoredTimeThatIsNoUsableNumberCountsAsNoneStored) {
  struct Case {
    const char* name;
    foundation::DefaultsValue stored;
  };
  const Case cases[] = {{"NaN", std::numeric_limits<double>::quiet_NaN()},
                        {"infinity", std::numeric_limits<double>::infinity()},
                        {"minus infinity", -std::numeric_limits<double>::infinity()},
                        {"too far ahead for any clock", 1e300},
                        {"too far back for any clock", -1e300},
                        {"text NaN", std::string("nan")},
                        {"text infinity", std::string("inf")},
                        {"words", std::string("yesterday")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    foundation::UserDefaults::standardUserDefaults().setObject(c.stored, appendUserID("kRegisterSuccessTimeKey"));
    auto card = OVTradeBaseAccountCard::create<OVTradeNoneAccountCard>();
    settle();
    EXPECT_EQ(text(*card->infoLabel), "47:59:59|$0.00 Cash bonus");
    EXPECT_EQ(card->count(), OVTradeBaseAccountCard::kCycleSeconds - 1);
  }
  foundation::UserDefaults::standardUserDefaults().removeObjectForKey(appendUserID("kRegisterSuccessTimeKey"));
}

TEST_F(AccountCardsTest, CountdownShowsTheLiveOpeningBonusAndMarksTheClock) {
  testsupport::knownWelcomeBonus().openAccountCashBonus = "100.00";
  const ui::AttributedString line = OVTradeBaseAccountCard::countdownLineWithCount(172800);
  EXPECT_EQ(line.string(), "48:00:00|$100.00 Cash bonus");
  ASSERT_FALSE(line.runs().empty());
  EXPECT_EQ(line.runs().front().range, (ui::TextRange{0, 8}));
  EXPECT_EQ(line.runs().front().attributes.foregroundColor, ui::Color::fromHex("FF902A"));
}

TEST_F(AccountCardsTest, DemoExpiryLabelCountsDaysThenHours) {
  struct Case {
    int64_t secondsLeft;
    bool expired;
    std::optional<std::string> text;  // none: the label keeps its text
  };
  const Case cases[] = {{864000, false, std::nullopt}, {863999, false, "10 days"}, {86400, false, "2 days"},
                        {86399, false, "24 hours"},     {3601, false, "2 hours"},    {3600, false, "1 hours"},
                        {0, false, "1 hours"},          {-5, false, "1 hours"},      {864000, true, "Expired"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.secondsLeft);
    auto demo = account("D1", "DEMO");
    demo.timeLeftBeforeExpire = c.secondsLeft;
    demo.expired = c.expired;
    fake.set({demo}, std::nullopt);
    EXPECT_EQ(OVTradeDemoAccountExpiredCard::expiryTextForCurrentAccount(), c.text);
  }
  // A new card shows its days at once, although the report it would wait for came before it.
  auto demo = account("D1", "DEMO");
  demo.timeLeftBeforeExpire = 5 * 86400;
  fake.set({demo}, std::nullopt);
  auto card = OVTradeBaseAccountCard::create<OVTradeDemoAccountExpiredAndInfoCard>();
  EXPECT_EQ(card->expiredLabel->text(), "6 days");
  demo.timeLeftBeforeExpire = 7200;
  fake.set({demo}, std::nullopt);
  fake.listRefresh();
  EXPECT_EQ(card->expiredLabel->text(), "3 hours");
}

TEST_F(AccountCardsTest, LiveExpiryCountsWholeDaysOnce) {
  const std::pair<int64_t, int64_t> cases[] = {{1, 1}, {86399999, 1}, {86400000, 2}, {-1, 1}};
  for (const auto& [ms, days] : cases) EXPECT_EQ(OVTradeLiveAccountExpiredCard::expiryDaysForTimeLeft(ms), days) << ms;
  auto live = account("L1", "LIVE");
  live.timeLeftBeforeExpire = 86400 * 3;
  fake.set({live}, std::nullopt);
  EXPECT_EQ(OVTradeBaseAccountCard::create<OVTradeLiveAccountExpiredCard>()->expiredLabel->text(), "4 live days");
  live.expired = true;
  fake.set({live}, std::nullopt);
  EXPECT_EQ(OVTradeBaseAccountCard::create<OVTradeLiveAccountExpiredCard>()->expiredLabel->text(), "Live expired");
}

TEST_F(AccountCardsTest, FiguresWithoutCapitalAndUnderTheMask) {
  auto expired = account("D1", "DEMO");
  expired.expired = true;
  fake.set({expired}, std::nullopt);
  auto lapsed = OVTradeBaseAccountCard::create<OVTradeDemoAccountInfoCard>();
  EXPECT_EQ(lapsed->totalEquityView->valueLabel()->text(), "-- --");
  EXPECT_EQ(lapsed->profitView->valueLabel()->text(), "-- --");
  EXPECT_EQ(lapsed->levelView->valueLabel()->text(), "-- --");

  fake.set({account("D1", "DEMO")}, std::nullopt);
  auto card = OVTradeBaseAccountCard::create<OVTradeDemoAccountInfoCard>();
  EXPECT_EQ(card->totalEquityView->valueLabel()->text(), "$0.00");
  EXPECT_EQ(card->profitView->valueLabel()->text(), "$0.00");
  EXPECT_EQ(card->levelView->valueLabel()->text(), "--") << "no margin held: no level, never a stop-out's 0%";

  card->eyeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  fake.capital(capital("1234.5", "-20", "350.12"));
  EXPECT_EQ(card->totalEquityView->valueLabel()->text(), "****");
  EXPECT_EQ(card->levelView->valueLabel()->text(), "****");
  card->eyeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(card->totalEquityView->valueLabel()->text(), "$1,234.50");
  EXPECT_EQ(card->profitView->valueLabel()->text(), "-$20.00");
  EXPECT_EQ(card->levelView->valueLabel()->text(), "350.12%");
}

TEST_F(AccountCardsTest, LiveCashBonusFollowsTheCapitalAndTheMask) {
  fake.set({account("L1", "LIVE")}, "APPROVED");
  OVTradeAccountManager::shardManager().capitalModel = capital("10", "0", "0", "5");
  auto card = OVTradeBaseAccountCard::create<OVTradeLiveAccountCard>();
  EXPECT_EQ(card->cashBonusView->valueLabel()->text(), "--") << "until the first report";
  EXPECT_EQ(card->totalEquityView->valueLabel()->text(), "$10.00");
  card->eyeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(card->cashBonusView->valueLabel()->text(), "****");
  card->eyeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(card->cashBonusView->valueLabel()->text(), "--");
  fake.capital(capital("10", "0", "0", "12.3"));
  EXPECT_EQ(card->cashBonusView->valueLabel()->text(), "$12.30");
  fake.capital(nullptr);
  EXPECT_EQ(card->cashBonusView->valueLabel()->text(), "--");
  card->p_cashBonusAction();  // no rule tips: nothing to show, nothing fails
}

TEST_F(AccountCardsTest, IdentityPanelByStatus) {
  struct Case {
    const char* status;
    const char* bonus;
    const char* reason;
    bool button;
    std::string subtitle;  // empty: hidden
  };
  const Case cases[] = {{"", "20", "", true, "Complete it to get $20.00 Cash bonus"},
                        {"PENDING_REVIEW", "20", "", false, "Complete it to get $20.00 Cash bonus"},
                        {"REJECTED", "20", "", true, ""},
                        {"REJECTED", "", "Blurred photo", true, "Blurred photo"},
                        {"", "0.00", "", true, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.status) + "/" + c.bonus);
    fake.set({account("L1", "LIVE")}, c.status);
    OVTradeAccountManager::shardManager().kycInfo->bonus = c.bonus;
    OVTradeAccountManager::shardManager().kycInfo->rejectReason = c.reason;
    auto panel = OVTradeKYCView::create();
    EXPECT_EQ(!panel->button->isHidden(), c.button);
    EXPECT_EQ(panel->subtitleLabel->isHidden(), c.subtitle.empty());
    if (!c.subtitle.empty()) {
      EXPECT_EQ(text(*panel->subtitleLabel), c.subtitle);
    }
  }
  // The bonus text is orange and underlined.
  fake.set({account("L1", "LIVE")}, "");
  OVTradeAccountManager::shardManager().kycInfo->bonus = "20";
  auto panel = OVTradeKYCView::create();
  const auto& runs = panel->subtitleLabel->attributedText()->runs();
  bool marked = false;
  for (const auto& run : runs)
    if (run.attributes.underline == ui::UnderlineStyle::Single &&
        run.attributes.foregroundColor == ui::Color::fromHex("FF902A"))
      marked = true;
  EXPECT_TRUE(marked);
}

// Where a picture goes: the folder in VUVUZ_RENDER_DIR, else the test's temporary folder.
TEST_F(AccountCardsTest, EveryCardDraws) {
  OVSetLocalizedStringsStandIn({});
  testsupport::knownWelcomeBonus().openAccountCashBonus = "100.00";
  auto demo = account("D1", "DEMO");
  auto live = account("L1", "LIVE");
  auto ending = [](OVTradeAccountModel a, int64_t s) {
    a.timeLeftBeforeExpire = s;
    return a;
  };
  struct Case {
    const char* file;
    std::vector<OVTradeAccountModel> accounts;
    std::optional<std::string> kyc;
  };
  const Case cases[] = {
      {"card-none.png", {}, std::nullopt},
      {"card-demo-info.png", {ending(demo, 20 * 86400)}, std::nullopt},
      {"card-demo-expired-info.png", {ending(demo, 5 * 86400)}, std::nullopt},
      {"card-live.png", {live}, "APPROVED"},
      {"card-live-kyc.png", {live}, ""},
      {"card-live-expired.png", {ending(live, 3 * 86400)}, "APPROVED"},
      {"card-live-expired-kyc.png", {ending(live, 3 * 86400)}, "REJECTED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    fake.set(c.accounts, c.kyc);
    if (c.kyc) OVTradeAccountManager::shardManager().kycInfo->bonus = "20";
    OVTradeAccountManager::shardManager().capitalModel =
        c.accounts.empty() ? nullptr : capital("102345.67", "-12.5", "1234.56", "25");
    auto block = OVTradeAccountView::initWithNavController(nullptr);
    settle();
    block->layoutIfNeeded();
    auto picture = ui::snapshot(*block, 2);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->writePng(renderPath(c.file).string()));
  }
}

}  // namespace
