// The deposit road's views on their own, on the manual clock: the channel row with its bonus
// countdown, the selected-channel row, the chooser sheet, the capital cell, the completion prompt,
// the safe-trading notice and the crypto guide row.
#include "TOPUP/VW/OVApplicationDepositChannelListCell.h"
#include "TOPUP/VW/OVApplicationPathwaySheetView.h"
#include "TOPUP/VW/OVApplicationTopupBinanceTableViewCell.h"
#include "TOPUP/VW/OVApplicationTopupCapitalTableViewCell.h"
#include "TOPUP/VW/OVApplicationTopupH5ResultConfirmView.h"
#include "TOPUP/VW/OVApplicationTopupPaxyWayTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationTradingSafeAlert.h"

#include "ACCOUNT/ML/OVTradeCapitalModel.h"
#include "COMMON/POPUP/OVApplicationTYPopupView.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/Timer.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "support/CutLabels.h"
#include "support/ListedPopups.h"
#include "support/PopupTesting.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

std::shared_ptr<OVApplicationPathwayModel> depositChannel(const char* cashbonus, const char* cashback,
                                                         std::string deadline) {
  auto c = std::make_shared<OVApplicationPathwayModel>();
  c->name = "Card";
  c->limitMinMoney = "10";
  c->limitMaxMoney = "5000";
  c->commission = "1.5";
  c->rewardCashbonus = cashbonus;
  c->rewardCashback = cashback;
  c->cashbonusDeadline = deadline;
  c->cashbackDeadline = deadline;
  return c;
}

class ChannelViews : public testsupport::PopupTest {
 protected:
  ChannelViews() {
    OVSetLocalizedStringsStandIn({{"WithDraw_Limit", "Limit"},
                                  {"Remit_Fee", "Fee"},
                                  {"Bonus_CashBack", "cash back"},
                                  {"Bonus_Cash_Bonus", "Cash bonus"},
                                  {"Demo_Account_Expired_In_Days", "%@ days left"},
                                  {"Deposit_Channel_Open_Time", "Open"},
                                  {"Trading_Safety_Alert_Deposit_Title", "Deposit safely"},
                                  {"Trading_Safety_Alert_Draw_Title", "Withdraw safely"}});
    OVTradeAccountManager::shardManager().capitalModel.reset();
  }
  ~ChannelViews() override { OVSetLocalizedStringsStandIn({}); }

  std::shared_ptr<OVApplicationDepositChannelListCell> row() {
    auto cell = ui::ReusableView::create<OVApplicationDepositChannelListCell>(
        ui::TableViewCellStyle::Default, OVApplicationDepositChannelListCell::cellID());
    cell->setFrame({{0, 0}, {375, 130}});
    window->addSubview(cell);
    return cell;
  }
  // A deadline `seconds` from now, as the server writes it.
  std::string in(double seconds) const {
    return std::to_string(static_cast<long long>(std::llround((now() + seconds) * 1000)));
  }
  double now() const { return const_cast<ChannelViews*>(this)->clock().secondsSince1970(); }
};

TEST_F(ChannelViews, TheBadgeShowsDaysOrARunningCountdownFromTheDeadline) {
  struct Case {
    const char* name;
    double ahead;          // seconds to the deadline; NAN: no deadline
    bool badge;            // the badge shows
    const char* countdown;  // the countdown's text at once ("" when it is collapsed or hidden)
    bool timer;
  };
  const Case cases[] = {
      {"2 days 23 hours", 255600, true, "70:59:59", true},
      {"3 days 5 hours", 3 * 86400 + 5 * 3600, true, "3 days left", false},
      {"passed", -10, false, "", false},
      {"no deadline", NAN, true, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto cell = row();
    cell->setChannelModel(depositChannel("5.50", "0", std::isnan(c.ahead) ? std::string() : in(c.ahead)));
    settle();
    EXPECT_EQ(!cell->cashContainer->isHidden(), c.badge);
    if (c.badge) {
      EXPECT_EQ(cell->cashBonusL->text(), "+5.50% Cash bonus");
    }
    EXPECT_EQ(cell->countdownLabel->isHidden() ? std::string() : cell->countdownLabel->text(), c.countdown);
    EXPECT_EQ(cell->hasTimer(), c.timer);
    // The title rises above the logo's centre exactly while the badge shows.
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->titleLabel->center().y < cell->logoImageView->center().y - 5, c.badge);
  }
}

TEST_F(ChannelViews, TheCountdownFollowsTheClockEvenAfterASuspensionAndEnds) {
  auto cell = row();
  cell->setChannelModel(depositChannel("0", "2.50", in(5)));
  settle();
  EXPECT_EQ(cell->cashBonusL->text(), "+2.50% cash back");
  EXPECT_EQ(cell->countdownLabel->text(), "00:00:04");
  advance(1);
  EXPECT_EQ(cell->countdownLabel->text(), "00:00:03");
  // Suspended: the wall clock moves on while no tick fires.
  clock().setSecondsSince1970(clock().secondsSince1970() + 2);
  advance(1);
  EXPECT_EQ(cell->countdownLabel->text(), "00:00:00");
  advance(1);
  EXPECT_TRUE(cell->cashContainer->isHidden()) << "at zero the badge goes";
  EXPECT_TRUE(cell->cashBonusL->isHidden());
}

TEST_F(ChannelViews, AReusedRowStopsTheOldCountdownBeforeTheNewBadge) {
  auto cell = row();
  cell->setChannelModel(depositChannel("5", "0", in(3600)));
  settle();
  ASSERT_TRUE(cell->hasTimer());
  cell->setChannelModel(depositChannel("0", "0", ""));
  EXPECT_FALSE(cell->hasTimer());
  EXPECT_TRUE(cell->cashContainer->isHidden());
  advance(5);
  EXPECT_TRUE(cell->cashContainer->isHidden()) << "no tick of the old channel shows its badge again";
}

TEST_F(ChannelViews, RowTextsForDepositAndWithdrawalChannels) {
  struct Case {
    const char* commission;
    const char* tag;
    const char* showPeriod;
    const char* fee;
    bool hot;
  };
  for (const Case& c : {Case{"1.5", "HOT deal", "09:00-18:00", "Fee 1.50%", true}, Case{"", "new", "", "Fee 0.00%", false},
                        Case{"0", "", "", "Fee 0.00%", false}}) {
    SCOPED_TRACE(c.commission);
    auto channel = depositChannel("0", "0", "");
    channel->commission = c.commission;
    channel->tag = c.tag;
    channel->showPeriod = c.showPeriod;
    auto cell = row();
    cell->setChannelModel(channel);
    EXPECT_EQ(cell->feeLabel->text(), c.fee);
    EXPECT_EQ(cell->limitLabel->text(), "Limit $10.00 – $5,000.00");
    EXPECT_EQ(!cell->tagImageView->isHidden(), c.hot);
    EXPECT_EQ(cell->openTimeLabel->isHidden(), std::string(c.showPeriod).empty());
    if (*c.showPeriod) {
      EXPECT_EQ(cell->openTimeLabel->text(), std::string("Open: ") + c.showPeriod);
    }
  }
  auto draw = std::make_shared<OVApplicationWithdrawChannelModel>();
  draw->commission = "1.5";
  draw->bottom = "50";
  draw->top = "0";
  draw->tag = "hot";
  auto cell = row();
  cell->setDrawChannelModel(draw);
  EXPECT_EQ(cell->feeLabel->text(), "Fee 1.5") << "a withdrawal fee is shown as the server writes it";
  EXPECT_EQ(cell->limitLabel->text(), "Limit ≥ $50.00") << "a top of 0 is no maximum";
  EXPECT_FALSE(cell->tagImageView->isHidden());
}

// A long channel name beside a long (German) fee shrinks to fit the narrowest screen instead of
// losing its currency ("Visa / Mastercard (H…"); at 375 points it keeps its size.
TEST_F(ChannelViews, ALongChannelNameShrinksBeforeItIsCut) {
  OVSetLocalizedStringsStandIn({{"WithDraw_Limit", "Limit"}, {"Remit_Fee", "Gebühr"}});
  for (const double width : {320.0, 375.0}) {
    auto channel = depositChannel("0", "5", in(3600));
    channel->name = "Visa / Mastercard (HKD)";
    channel->commission = "2.5";
    channel->tag = "HOT";
    auto cell = row();
    cell->setFrame({{0, 0}, {width, 130}});
    cell->setChannelModel(channel);
    cell->layoutIfNeeded();
    const auto& title = *cell->titleLabel;
    EXPECT_TRUE(testsupport::showsWholeText(title)) << width << " points wide, at " << title.actualScaleFactor();
    EXPECT_LE(title.frame().maxX(), cell->feeLabel->frame().minX()) << width;
    if (width == 375) {
      EXPECT_GT(title.actualScaleFactor(), 0.9);
    }
  }
}

// A long bonus badge under the name (German, a running countdown) keeps clear of the fee, from the
// narrowest screen to the widest, and shows whole with its countdown.
TEST_F(ChannelViews, TheBonusBadgeStopsBeforeTheFee) {
  OVSetLocalizedStringsStandIn(
      {{"Remit_Fee", "Gebühr"}, {"Bonus_CashBack", "Cashback"}, {"Bonus_Cash_Bonus", "Bargeldbonus"}});
  struct Case {
    const char* cashbonus;
    const char* cashback;
    const char* badge;
  };
  const Case cases[] = {{"10", "0", "+10.00% Bargeldbonus"}, {"0", "5", "+5.00% Cashback"}};
  for (const double width : {320.0, 375.0, 430.0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.badge) + " at " + std::to_string(int(width)));
      auto channel = depositChannel(c.cashbonus, c.cashback, in(86400));
      channel->name = "USDT";
      channel->commission = "1";
      auto cell = row();
      cell->setFrame({{0, 0}, {width, 130}});
      cell->setChannelModel(channel);
      cell->layoutIfNeeded();
      EXPECT_EQ(cell->cashBonusL->text(), c.badge);
      ASSERT_FALSE(cell->countdownLabel->isHidden());
      const ui::Rect badge = cell->cashContainer->frame(), fee = cell->feeLabel->frame();
      EXPECT_TRUE(badge.maxX() <= fee.minX() || badge.minY() >= fee.maxY())
          << "badge " << badge.minX() << "…" << badge.maxX() << " fee " << fee.minX() << "…" << fee.maxY();
      EXPECT_TRUE(testsupport::showsWholeText(*cell->cashBonusL)) << "at " << cell->cashBonusL->actualScaleFactor();
      EXPECT_TRUE(testsupport::showsWholeText(*cell->countdownLabel));
      EXPECT_TRUE(testsupport::showsWholeText(*cell->feeLabel));
    }
  }
}

TEST_F(ChannelViews, TheSelectedChannelRowShowsLimitsOnlyForDepositChannels) {
  auto cell = ui::ReusableView::create<OVApplicationTopupPaxyWayTableViewCell>(
      ui::TableViewCellStyle::Default, OVApplicationTopupPaxyWayTableViewCell::cellID());
  cell->setChannelModel(depositChannel("0", "0", ""));
  EXPECT_EQ(cell->limitLabel->text(), "Limit $10.00 – $5,000.00");
  EXPECT_FALSE(cell->limitLabel->isHidden());
  auto draw = std::make_shared<OVApplicationWithdrawChannelModel>();
  draw->name = "Bank";
  cell->setDrawChannelModel(draw);
  EXPECT_EQ(cell->channelLabel->text(), "Bank");
  EXPECT_TRUE(cell->limitLabel->isHidden());
}

TEST_F(ChannelViews, TheSheetReportsOnlyOnConfirm) {
  struct Case {
    const char* name;
    size_t channels;
    int64_t given;
    int tapRow;  // -1: none
    bool confirm;
    std::optional<int64_t> reported;
  };
  const Case cases[] = {
      {"confirm untouched", 3, 1, -1, true, 1},
      {"confirm after a tap", 3, 1, 2, true, 2},
      {"empty list", 0, 4, -1, true, 4},
      {"closed", 3, 1, 2, false, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::shared_ptr<OVApplicationPathwayModel>> list;
    for (size_t i = 0; i < c.channels; ++i) list.push_back(depositChannel("0", "0", ""));
    auto sheet = OVApplicationPathwaySheetView::init();
    sheet->handleChannels(list, c.given);
    std::optional<int64_t> reported;
    sheet->setSelectIndexBlock([&](int64_t index) { reported = index; });
    sheet->ov_showSheetPopupOn(root);
    finish();
    EXPECT_EQ(sheet->table->numberOfRowsInSection(0), int64_t(c.channels));
    if (c.tapRow >= 0) sheet->didSelectRowAtIndexPath(*sheet->table, ui::IndexPath{0, c.tapRow});
    if (c.confirm) {
      tap(*sheet->confirmButton);
    } else {
      tap(*sheet->closeButton);
    }
    finish();
    EXPECT_EQ(reported, c.reported);
    testsupport::clearListedPopups();
  }
}

TEST_F(ChannelViews, TheCapitalCellShowsZerosWithoutCapitalAndFollowsChanges) {
  std::weak_ptr<OVApplicationTopupCapitalTableViewCell> gone;
  {
    auto cell = ui::ReusableView::create<OVApplicationTopupCapitalTableViewCell>(
        ui::TableViewCellStyle::Default, OVApplicationTopupCapitalTableViewCell::cellID());
    EXPECT_EQ(cell->totalProfitView->titleLabel()->text(), "0.00");
    EXPECT_EQ(cell->totalEquityView->titleLabel()->text(), "0.00");
    EXPECT_EQ(cell->marginLevelView->titleLabel()->text(), "0.00%");
    struct Case {
      const char* profit;
      const char* equity;
      const char* level;
      const char* profitText;
      const char* levelText;
    };
    for (const Case& c : {Case{"-12.5", "987.5", "250.1", "-$12.50", "250.10%"}, Case{"40", "1040", "0", "$40.00", "0.00%"},
                          Case{"0", "1000", "", "$0.00", "0.00%"}}) {
      SCOPED_TRACE(c.profit);
      auto capital = std::make_shared<OVTradeCapitalModel>();
      capital->floatProfitLoss = c.profit;
      capital->equity = c.equity;
      capital->marginLevel = c.level;
      cell->onMTAccountManagerCapitalChanged(capital);
      EXPECT_EQ(cell->totalProfitView->titleLabel()->text(), c.profitText);
      EXPECT_EQ(cell->marginLevelView->titleLabel()->text(), c.levelText);
      EXPECT_EQ(cell->totalProfitView->titleLabel()->textColor(), OVMarketsUtil::currencyColor(std::string(c.profit), OVMarketsUtil::priceTextColors()));
    }
    EXPECT_NE(OVMarketsUtil::currencyColor(std::string("-1")), OVMarketsUtil::currencyColor(std::string("1")));
    if (const char* dir = std::getenv("VUVUZ_RENDER_DIR")) {  // a picture of the last figures, to look at
      cell->setFrame({0, 0, 375, 110});
      cell->layoutIfNeeded();
      EXPECT_TRUE(ui::renderViewToPng(*cell, std::string(dir) + "/deposit-capital-cell.png", 2));
    }
    gone = cell;
  }
  EXPECT_TRUE(gone.expired()) << "the manager must not keep a cell alive";
  OVTradeAccountManager::shardManager().handleLoginStateChanged();  // tells every listener; none is left
}

TEST_F(ChannelViews, ThePromptIsCentredAtEightyPercentAndClosesThroughItsButtons) {
  struct Case {
    const char* name;
    bool withBlock;
    size_t button;  // 0 "not yet", 1 "done"
    int runs;
  };
  for (const Case& c : {Case{"done", true, 1, 1}, Case{"not yet", true, 0, 0}, Case{"done without a block", false, 1, 0}}) {
    SCOPED_TRACE(c.name);
    int runs = 0;
    auto parent = root->view();
    auto prompt = OVApplicationTopupH5ResultConfirmView::showAlertViewOnParentView(
        parent, c.withBlock ? std::function<void()>([&] { ++runs; }) : nullptr);
    settle();
    ASSERT_EQ(prompt->superview(), parent);
    auto card = prompt->alertView();
    ASSERT_TRUE(card);
    EXPECT_DOUBLE_EQ(card->bounds().size.width, parent->bounds().size.width * 0.8);
    EXPECT_DOUBLE_EQ(card->center().x, parent->bounds().size.width / 2);
    EXPECT_DOUBLE_EQ(card->center().y, parent->bounds().size.height / 2);
    prompt->show(parent);  // shown twice: still one overlay
    EXPECT_EQ(std::count(parent->subviews().begin(), parent->subviews().end(), prompt), 1);
    advance(1);
    card->buttons()[c.button]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    advance(1);
    settle();
    EXPECT_EQ(runs, c.runs);
    EXPECT_FALSE(prompt->superview()) << "either button closes it";
    prompt->hide();  // not shown: nothing happens
    EXPECT_FALSE(prompt->superview());
  }
}

TEST_F(ChannelViews, TheSafeNoticeTakesItsWordingAtCreation) {
  struct Case {
    std::shared_ptr<OVApplicationTradingSafeAlert> alert;
    const char* first;
  };
  for (const Case& c : {Case{OVApplicationTradingSafeAlert::initWithType(false), "Deposit safely"},
                        Case{OVApplicationTradingSafeAlert::initWithType(true), "Withdraw safely"},
                        Case{OVApplicationTradingSafeAlert::init(), "Withdraw safely"}}) {
    const std::string header = c.alert->titleLable->attributedText() ? c.alert->titleLable->attributedText()->string() : "";
    EXPECT_EQ(header.substr(0, header.find('\n')), c.first);
    EXPECT_DOUBLE_EQ(c.alert->frame().size.width, 300);
  }
  // Customer service without an action only closes the notice; with one it runs after closing.
  int served = 0;
  for (bool withBlock : {false, true}) {
    auto alert = OVApplicationTradingSafeAlert::initWithType(false);
    if (withBlock) alert->serviceBlock = [&] { ++served; };
    alert->ov_showAlertPopupOn(root);
    finish();
    tap(*alert->serviceButton);
    finish();
    EXPECT_TRUE(testsupport::listedPopups<OVApplicationTradingSafeAlert>().empty());
  }
  EXPECT_EQ(served, 1);
}

TEST_F(ChannelViews, TheCryptoGuideButtonsRunOnlyTheActionsSet) {
  auto cell = ui::ReusableView::create<OVApplicationTopupBinanceTableViewCell>(
      ui::TableViewCellStyle::Default, OVApplicationTopupBinanceTableViewCell::cellID());
  cell->buyButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  cell->videoButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  int buys = 0, videos = 0;
  cell->buyBlock = [&] { ++buys; };
  cell->videoBlock = [&] { ++videos; };
  cell->buyButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(buys, 1);
  EXPECT_EQ(videos, 0);
}


// The icon sits 10 points left of the video title, the pair centred in the button, and the
// title keeps its whole text.
TEST_F(ChannelViews, TheCryptoGuideVideoTitleShowsWholeBesideItsIcon) {
  auto cell = ui::ReusableView::create<OVApplicationTopupBinanceTableViewCell>(
      ui::TableViewCellStyle::Default, OVApplicationTopupBinanceTableViewCell::cellID());
  cell->setFrame({{0, 0}, {375, 200}});
  cell->layoutIfNeeded();
  auto& button = *cell->videoButton;
  button.layoutIfNeeded();
  const ui::Rect icon = button.imageView()->frame();
  const ui::Rect title = button.titleLabel()->frame();
  EXPECT_TRUE(testsupport::showsWholeText(*button.titleLabel()));
  EXPECT_NEAR(title.minX() - icon.maxX(), 10, 0.5);
  EXPECT_NEAR(icon.minX(), button.bounds().width() - title.maxX(), 0.5) << "the pair is centred";
}

}  // namespace
