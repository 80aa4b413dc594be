// The card block against the trading-account manager, whose callbacks arrive as queued main-queue
// tasks: which card each account state gets, when the block rebuilds and tells its host, and the
// sign-out. Requests go to a closed local port.
#include "ACCOUNT/VW/OVTradeAccountView.h"

#include "ACCOUNT/VW/OVTradeDemoAccountCard.h"
#include "ACCOUNT/VW/OVTradeLiveAccountCard.h"
#include "ACCOUNT/VW/OVTradeNoneAccountCard.h"
#include "support/CardTesting.h"

#include <gtest/gtest.h>

namespace {

using testsupport::account;
using Card = OVTradeAccountView::Card;
using cardtesting::FakeTradeAccountManager;

constexpr int64_t kTenDays = 864000;  // seconds, as the server counts

OVTradeAccountModel withTime(OVTradeAccountModel a, int64_t secondsLeft, bool expired = false) {
  a.timeLeftBeforeExpire = secondsLeft;
  a.expired = expired;
  return a;
}

class TradeAccountViewTest : public cardtesting::CardTest {};

TEST_F(TradeAccountViewTest, EachAccountStateGetsItsCard) {
  struct Case {
    const char* name;
    std::vector<OVTradeAccountModel> accounts;
    std::optional<std::string> kyc;  // the identity record's status; none: no record
    Card card;
  };
  const auto demo = account("D1", "DEMO");
  const auto live = account("L1", "LIVE");
  const Case cases[] = {
      {"no account", {}, std::nullopt, Card::NoAccount},
      {"demo expiring in ten days exactly", {withTime(demo, kTenDays)}, std::nullopt, Card::DemoInfo},
      {"demo one second short of ten days", {withTime(demo, kTenDays - 1)}, std::nullopt, Card::DemoExpiredAndInfo},
      {"demo without a time left", {withTime(demo, 0)}, std::nullopt, Card::DemoExpiredAndInfo},
      {"demo expired", {withTime(demo, kTenDays, true)}, std::nullopt, Card::DemoExpiredAndInfo},
      {"live without a usable account", {account("", "LIVE")}, std::nullopt, Card::None},
      {"live expired", {withTime(live, kTenDays, true)}, std::nullopt, Card::LiveExpired},
      {"live expired, identity open", {withTime(live, 0, true)}, "PENDING_REVIEW", Card::LiveExpiredKyc},
      {"live expiring", {withTime(live, kTenDays - 1)}, std::nullopt, Card::LiveExpired},
      {"live expiring, identity open", {withTime(live, kTenDays - 1)}, "REJECTED", Card::LiveExpiredKyc},
      {"live without a time left", {withTime(live, 0)}, std::nullopt, Card::Live},
      {"live ten days exactly", {withTime(live, kTenDays)}, std::nullopt, Card::Live},
      {"live, identity record of another status", {withTime(live, 0)}, "SOMETHING", Card::LiveKyc},
      {"live, identity approved", {withTime(live, 0)}, "APPROVED", Card::Live},
      // The demo account is current while the live one is reviewed: demo money under a demo title.
      {"live under review beside a demo", {withTime(demo, kTenDays), testsupport::reviewing(live)}, "PENDING_REVIEW",
       Card::DemoInfo},
      {"live under review beside an ending demo", {withTime(demo, 60), testsupport::reviewing(live)}, std::nullopt,
       Card::DemoExpiredAndInfo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fake.set(c.accounts, c.kyc);
    auto block = OVTradeAccountView::initWithNavController(nullptr);
    EXPECT_EQ(block->card(), c.card);
    const ui::ViewPtr& shown = block->contentView();
    EXPECT_EQ(shown != nullptr, c.card != Card::None);
    if (c.card == Card::None) {
      EXPECT_EQ(block->frame().height(), 0);
    }
    if (c.card == Card::NoAccount) {
      EXPECT_TRUE(std::dynamic_pointer_cast<OVTradeNoneAccountCard>(shown));
    }
    if (c.card == Card::DemoInfo) {
      EXPECT_TRUE(std::dynamic_pointer_cast<OVTradeDemoAccountInfoCard>(shown));
    }
    if (c.card == Card::LiveExpiredKyc) {
      EXPECT_TRUE(std::dynamic_pointer_cast<OVTradeLiveAccountExpiredKycCard>(shown));
    }
    if (shown) {
      EXPECT_GT(block->frame().height(), 100);
      EXPECT_EQ(shown->frame(), block->bounds());
    }
    settle();
  }
}

TEST_F(TradeAccountViewTest, RebuildsOnlyForAnotherPairOrAnotherCard) {
  fake.set({withTime(account("D1", "DEMO"), kTenDays * 2)}, std::nullopt);
  auto block = OVTradeAccountView::initWithNavController(nullptr);
  int resizes = 0;
  block->setOnStatusStyleChangeBlock([&](OVTradeAccountView&) { ++resizes; });
  const ui::ViewPtr first = block->contentView();
  EXPECT_EQ(resizes, 0) << "the first build is measured by the host itself";

  fake.refresh();  // same pair, same card
  EXPECT_EQ(block->contentView(), first);
  EXPECT_EQ(resizes, 0);

  // The demo starts expiring while the tab is open: the current-account report changes card.
  fake.set({withTime(account("D1", "DEMO"), 3600)}, std::nullopt);
  fake.listRefresh();
  EXPECT_EQ(block->card(), Card::DemoExpiredAndInfo);
  EXPECT_EQ(resizes, 1);

  // A live account opened: a new pair.
  fake.set({withTime(account("D1", "DEMO"), 3600), account("L1", "LIVE")}, "APPROVED");
  fake.refresh();
  EXPECT_EQ(block->card(), Card::Live);
  EXPECT_EQ(block->style(), 2);
  EXPECT_EQ(block->openInfoStyle(), 3);
  EXPECT_EQ(resizes, 2);
}

TEST_F(TradeAccountViewTest, SignOutShowsTheNoAccountCardOnce) {
  fake.set({account("L1", "LIVE")}, "APPROVED");
  auto block = OVTradeAccountView::initWithNavController(nullptr);
  int resizes = 0;
  block->setOnStatusStyleChangeBlock([&](OVTradeAccountView&) { ++resizes; });
  ASSERT_EQ(block->card(), Card::Live);
  fake.signOut();
  EXPECT_EQ(block->card(), Card::NoAccount);
  EXPECT_EQ(resizes, 1);
}

}  // namespace
