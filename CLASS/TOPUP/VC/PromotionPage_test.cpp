// The promotion page as a user drives it on the manual clock: its header's tiers and countdown,
// the amount tiles, the pay-method rows, the bottom bar, the hand-over to the deposit form and
// its leave popup.
#include "TOPUP/VC/OVInitialTopupViewController.h"

#include "Foundation/ModelMapping.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"
#include "TOPUP/VC/OVApplicationTopupViewController.h"
#include "TOPUP/VC/OVInitialTopupQuitAlert.h"
#include "TOPUP/VW/OVApplicationPaymentMethodCell.h"
#include "support/CutLabels.h"
#include "TOPUP/VW/OVInitialTopupBottomView.h"
#include "TOPUP/VW/OVInitialTopupHeaderView.h"
#include "TOPUP/VW/OVInitialTopupStarterCreditView.h"
#include "TOPUP/VW/OVQuickTopupCell.h"
#include "TOPUP/VW/OVQuickTopupGirdCell.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ListedPopups.h"
#include "support/PopupTesting.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const char* kMethods = R"([
  {"id":201,"name":"Card","limitMinMoney":"10","limitMaxMoney":"800","rewardCashback":"1"},
  {"id":202,"name":"Wallet","limitMinMoney":"50","limitMaxMoney":"5000","rewardCashbonus":"2"}])";

std::string promotionJson(const std::string& tiers = R"([{"money":"100","cashBonus":"10","cashback":"2","cashPercent":"10"},
    {"money":"500","cashBonus":"60","cashback":"10","cashPercent":"12"},{"money":"1000","cashBonus":"150","cashback":"20"}])",
                          const std::string& methods = kMethods, bool first = true, const char* history = "[]") {
  return std::string(R"({"title":"First deposit bonus","rule":["One","Two"],"bonusTag":"FIRST_DEPOSIT",
      "description":"Up to #{bonusCap} bonus","cashbackFactor":"0.02","firstDeposit":)") +
         (first ? "true" : "false") +
         R"(,"firstDepositActivityInfo":{"extraCashbackRemainingTime":3000},
      "limitedTimeActivityInfo":{"cashBonusLimit":"100","acquiredCashBonus":"50","startTime":"1700000000000","endTime":"1700600000000"},
      "depositHistory":)" +
         history + R"(,"depositBonus":)" + tiers + R"(,"payMethod":)" + methods + "}";
}

std::shared_ptr<OVApplicationTopupActivityInfoModel> info(const std::string& json) {
  auto model = foundation::modelFromJsonText<OVApplicationTopupActivityInfoModel>(json);
  return model ? std::make_shared<OVApplicationTopupActivityInfoModel>(*model) : nullptr;
}

class PromotionPage : public testsupport::PopupTest {
 protected:
  PromotionPage() {
    OVSetLocalizedStringsStandIn({{"Bonus_CashBack", "Cash back"},
                                  {"Bonus_Cash_Bonus", "Cash bonus"},
                                  {"First_Deposit_Disable_Tip", "Presets only"},
                                  {"First_Deposit_Select_Other_Amount_Tip", "Choose another amount"},
                                  {"WithDraw_Limit", "Limit"}});
  }
  ~PromotionPage() override { OVSetLocalizedStringsStandIn({}); }

  std::shared_ptr<OVInitialTopupViewController> open(const std::string& json) {
    page = std::make_shared<OVInitialTopupViewController>();
    page->setInfoModel(info(json));
    nav = std::make_shared<ui::NavigationController>(page);
    show(nav);
    page->view()->layoutIfNeeded();
    page->tableView()->reloadData();
    page->tableView()->layoutIfNeeded();
    finish();
    return page;
  }
  std::string hud() const {
    auto h = ui::ProgressHUD::forView(*page->view());
    return h && h->label() ? h->label()->text() : std::string();
  }
  std::shared_ptr<OVInitialTopupStarterCreditView> card(size_t i) const {
    return std::dynamic_pointer_cast<OVInitialTopupStarterCreditView>(page->headerView->contentView->viewWithTag(1000 + int64_t(i)));
  }
  void shot(const std::string& name) { EXPECT_TRUE(ui::renderViewToPng(*window, renderPath(name).string(), 2)) << name; }

  std::shared_ptr<OVInitialTopupViewController> page;
  std::shared_ptr<ui::NavigationController> nav;
};

TEST(OVInitialTopupHeaderView, CountdownTexts) {
  struct Case { double seconds; const char* text; };
  for (const Case& c : {Case{3600, "01:00:00"}, Case{3599, "00:59:59"}, Case{3660, "01:01:00"}, Case{60, "00:01:00"},
                        Case{59.5, "00:00:59"}, Case{360000, "100:00:00"}})
    EXPECT_EQ(OVInitialTopupHeaderView::timeString(c.seconds), c.text) << c.seconds;
}

TEST_F(PromotionPage, TheCountdownEndsOnTheFourthTickAndReloadsThePromotion) {
  auto header = OVInitialTopupHeaderView::viewWithInfoModel(info(promotionJson()));
  int ends = 0;
  header->countDownEndBlock = [&] { ++ends; };
  EXPECT_EQ(header->countDownL->text(), "00:00:03") << "the time left shows before the first tick";
  settle();
  EXPECT_EQ(header->countDownL->text(), "00:00:02") << "the first tick comes at once";
  advance(1);
  EXPECT_EQ(header->countDownL->text(), "00:00:01");
  advance(1);
  EXPECT_EQ(header->countDownL->text(), "00:00:00");
  EXPECT_EQ(ends, 0);
  advance(1);
  EXPECT_EQ(ends, 1);
  advance(5);
  EXPECT_EQ(ends, 1) << "nothing restarts it";
}

TEST_F(PromotionPage, TheHeaderSelectsTiersByAmountAndColoursTheCap) {
  auto header = OVInitialTopupHeaderView::viewWithInfoModel(info(promotionJson()));
  std::vector<int64_t> reported;
  header->selectBlock = [&](int64_t i) { reported.push_back(i); };
  header->selectAmount("500.0");
  header->selectAmount("0");
  EXPECT_EQ(reported, (std::vector<int64_t>{1, 0}));
  EXPECT_TRUE(std::dynamic_pointer_cast<OVInitialTopupStarterCreditView>(header->contentView->viewWithTag(1000))->selected());
  EXPECT_EQ(header->promotionL->text(), "Up to $150.00 bonus");
  EXPECT_FALSE(header->cycle) << "no recent deposits, no ticker";
  EXPECT_GE(header->frame().height(), 164);
}

TEST_F(PromotionPage, OpeningChoosesTheFirstTierAndTheBarShowsItsComputedBonus) {
  open(promotionJson());
  ASSERT_TRUE(page->selectModel());
  EXPECT_EQ(page->selectModel()->money, "100");
  EXPECT_EQ(page->selectPayMethodModel()->channelId, 201);
  EXPECT_TRUE(page->infoModel()->u_payMethod[0]->isSelected);
  // 100 × 0.02 + 100 × 1 %
  EXPECT_EQ(page->bottomView->cashBackL->attributedText()->string(), "Cash back: +$3.00");
  EXPECT_EQ(page->bottomView->cashL->text(), "Cash bonus: +$10.00");
  EXPECT_EQ(page->bottomView->amountL->text(), "$100.00");
  EXPECT_TRUE(page->bottomView->depositB->isEnabled());
  shot("promotion-first-deposit.png");
}

TEST_F(PromotionPage, ATierOutsideTheMethodsLimitsMovesToTheFirstMethodThatTakesIt) {
  open(promotionJson());
  card(2)->p_tapAction();  // 1000: the card takes at most 800
  EXPECT_EQ(page->selectModel()->money, "1000");
  EXPECT_EQ(page->selectPayMethodModel()->channelId, 202);
  EXPECT_FALSE(page->infoModel()->u_payMethod[0]->isSelected);
  EXPECT_TRUE(page->infoModel()->u_payMethod[1]->isSelected);
  // 1000 × 0.02 cash back; 150 + 1000 × 2 % cash bonus
  EXPECT_EQ(page->bottomView->cashL->text(), "Cash bonus: +$170.00");
  EXPECT_EQ(page->bottomView->amountL->text(), "$1,000.00");
  auto row = std::dynamic_pointer_cast<OVApplicationPaymentMethodCell>(
      page->cellForRowAtIndexPath(*page->tableView(), ui::IndexPath{1, 1}));
  ASSERT_TRUE(row);
  EXPECT_EQ(row->model()->channelId, 202);
  EXPECT_TRUE(row->model()->isSelected);
}

TEST_F(PromotionPage, RefusalsOfATierAreShown) {
  struct Case { const char* name; std::string json; const char* tip; };
  const Case cases[] = {
      {"presets only", promotionJson(R"([{"money":"100","cashBonus":"10"}])",
                                     R"([{"id":7,"limitMinMoney":"10","limitMaxMoney":"800",
          "amountList":{"amount":["50","70"],"amountInUSD":["50","70"],"currencySymbol":"$","customAmountDisable":true}}])"),
       "Presets only"},
      {"no tiers, every minimum above 0", promotionJson("[]"), "Choose another amount"},
  };
  for (const Case& c : cases) {
    open(c.json);
    EXPECT_EQ(hud(), c.tip) << c.name;
  }
  // The presets-only method's first preset was chosen by the amount cell instead.
  open(cases[0].json);
  ASSERT_TRUE(page->selectModel());
  EXPECT_EQ(page->selectModel()->money, "50");
}

TEST_F(PromotionPage, AmountTiles) {
  open(promotionJson(R"([{"money":"100","cashBonus":"10"}])",
                     R"([{"id":9,"limitMinMoney":"10","limitMaxMoney":"5000","amountList":{"amount":["100","200","300","400"],
                     "amountInUSD":["110","220","330"],"currency":"EUR","currencySymbol":"€"}}])"));
  auto cell = page->depositCell;
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->amountContainer->subviews().size(), 4u);
  EXPECT_TRUE(cell->amountContainer->viewWithTag(1003));
  cell->layoutIfNeeded();
  EXPECT_DOUBLE_EQ(cell->amountContainer->frame().height(), 115);
  EXPECT_EQ(cell->descL->text(), "€100.00 = $110.00");
  auto tile = [&](int64_t i) { return std::dynamic_pointer_cast<OVQuickTopupGirdCell>(cell->amountContainer->viewWithTag(1000 + i)); };
  EXPECT_EQ(tile(0)->amount(), "€100.00");
  EXPECT_TRUE(tile(3)->disabled()) << "no dollar value";
  tile(3)->selectBlock();
  EXPECT_EQ(page->selectModel()->money, "100") << "a disabled tile reports nothing";
  tile(1)->selectBlock();
  EXPECT_EQ(page->selectModel()->money, "220") << "the dollar value, not the shown amount";
  EXPECT_TRUE(tile(1)->selected());
  EXPECT_EQ(cell->bonusL->text(), "Cash bonus: +$10.00 Cash back: +$4.40");
  cell->setModel(cell->model());
  EXPECT_TRUE(tile(1)->selected()) << "the same channel keeps the choice";
}

TEST_F(PromotionPage, PayMethodRowTags) {
  struct Case { const char* bonus; const char* back; const char* tag; };
  auto row = ui::ReusableView::create<OVApplicationPaymentMethodCell>(ui::TableViewCellStyle::Default,
                                                                      OVApplicationPaymentMethodCell::cellID());
  for (const Case& c : {Case{"5.50", "3", "+5.50% Cash bonus"}, Case{"", "1", "+1.00% Cash back"}, Case{"0", "", ""}}) {
    auto m = std::make_shared<OVApplicationPathwayModel>();
    m->limitMinMoney = "10";
    m->limitMaxMoney = "5000";
    m->rewardCashbonus = c.bonus;
    m->rewardCashback = c.back;
    row->setModel(m);
    EXPECT_EQ(row->cashBonusL->text(), c.tag);
    EXPECT_EQ(row->cashBonusL->isHidden(), std::string(c.tag).empty());
    if (std::string(c.tag).empty()) {
      EXPECT_TRUE(row->cashBonusLabelBgView->sublayers().empty()) << "no gradient left";
    }
    EXPECT_EQ(row->limitL->text(), "Limit $10.00 – $5,000.00");
  }
}

// A wide limit beside a long method name: on every screen width both show whole, side by side
// (on the narrowest both shrink a little), clear of the checkbox.
TEST_F(PromotionPage, AWideLimitShowsWholeBesideALongName) {
  struct Case {
    const char* name;
    const char* high;
    const char* limit;
  };
  const Case cases[] = {
      {"Online banking (IDR)", "10000", "Limit $10.00 – $10,000.00"},
      {"Visa / Mastercard", "800000", "Limit $10.00 – $800,000.00"},
      {"E-wallet", "5000", "Limit $10.00 – $5,000.00"},
  };
  for (const double width : {320.0, 375.0, 430.0}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(int(width)));
      auto row = ui::ReusableView::create<OVApplicationPaymentMethodCell>(ui::TableViewCellStyle::Default,
                                                                          OVApplicationPaymentMethodCell::cellID());
      row->setFrame({{0, 0}, {width, 55}});
      auto m = std::make_shared<OVApplicationPathwayModel>();
      m->name = c.name;
      m->limitMinMoney = "10";
      m->limitMaxMoney = c.high;
      row->setModel(m);
      row->layoutIfNeeded();
      EXPECT_EQ(row->limitL->text(), c.limit);
      EXPECT_TRUE(testsupport::showsWholeText(*row->titleL)) << "at " << row->titleL->actualScaleFactor();
      EXPECT_TRUE(testsupport::showsWholeText(*row->limitL)) << "at " << row->limitL->actualScaleFactor();
      EXPECT_LE(row->titleL->frame().maxX(), row->limitL->frame().minX());
      EXPECT_LE(row->limitL->frame().maxX(), row->selectedImageV->frame().minX());
    }
  }
}

// The three words the bar and the method rows show, as the language tables have them.
struct PromotionWords {
  const char* language;
  const char* cashBonus;
  const char* cashBack;
  const char* deposit;
  const char* extra;
  const char* chose;
  const char* tip;
};
constexpr PromotionWords kPromotionWords[] = {
    {"en", "Cash bonus", "Cashback", "Deposit", "Extra", "chose this", "The bonus is credited when the deposit arrives"},
    {"de", "Bargeldbonus", "Cashback", "Einzahlen", "Extra", "haben dies gewählt",
     "Der Bonus wird gutgeschrieben, sobald die Einzahlung eingeht"},
    {"th", "โบนัสเงินสด", "เงินคืน", "ฝากเงิน", "พิเศษ", "เลือกแล้ว", "โบนัสจะเข้าเมื่อเงินฝากเข้าบัญชี"},
    {"ja", "現金ボーナス", "キャッシュバック", "入金", "追加", "人が選択", "ボーナスは入金の着金時に付与されます"},
};
constexpr double kScreenWidths[] = {320, 375, 430};

void useWords(const PromotionWords& words) {
  OVSetLocalizedStringsStandIn({{"Bonus_Cash_Bonus", words.cashBonus},
                                {"Bonus_CashBack", words.cashBack},
                                {"Capital_Deposit", words.deposit},
                                {"First_Deposit_Extra", words.extra},
                                {"First_Deposit_Choose", words.chose},
                                {"First_Deposit_Tip", words.tip},
                                {"WithDraw_Limit", "Limit"}});
}

bool overlap(const ui::Rect& a, const ui::Rect& b) {
  return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// Every language at every width: the amount, its cash bonus and the cash back show whole, none
// runs under the Deposit button or into another, all inside the 54-point bar; the button keeps
// its whole title.
TEST_F(PromotionPage, TheBarsFiguresShowWholeBesideTheButton) {
  struct Tier { const char* money; const char* cash; const char* back; };
  // A wide amount: at 320 points in German the cash bonus takes a line of its own under it.
  const Tier tiers[] = {{"100", "10", "2"}, {"1000", "150", "20"}, {"12345.67", "1500", "0"}, {"12345.67", "1500", "250"}};
  for (const PromotionWords& words : kPromotionWords) {
    useWords(words);
    for (const double width : kScreenWidths) {
      for (const Tier& t : tiers) {
        SCOPED_TRACE(std::string(words.language) + " at " + std::to_string(int(width)) + " for $" + t.money);
        auto bar = OVInitialTopupBottomView::init();
        bar->setFrame({{0, 0}, {width, 54}});
        auto tier = std::make_shared<OVInitialTopupNoviceRechargeModel>();
        tier->money = t.money;
        tier->cashReward = t.cash;
        tier->bonus = t.back;
        bar->setModel(tier);
        bar->layoutIfNeeded();
        EXPECT_TRUE(testsupport::cutLabels(*bar).empty());
        const ui::Rect button = bar->depositB->frame();
        EXPECT_TRUE(testsupport::showsWholeText(*bar->depositB->titleLabel()));
        EXPECT_LE(button.maxX(), width - 20);
        std::vector<std::shared_ptr<ui::Label>> shown{bar->amountL, bar->cashL};
        if (!bar->cashBackL->isHidden()) shown.push_back(bar->cashBackL);
        for (const auto& label : shown) {
          SCOPED_TRACE(label->text());
          EXPECT_TRUE(testsupport::showsWholeText(*label)) << "at " << label->actualScaleFactor();
          EXPECT_LE(label->frame().maxX(), button.minX());
          EXPECT_GE(label->frame().minY(), 0);
          EXPECT_LE(label->frame().maxY(), 54);
          for (const auto& other : shown)
            if (other != label) {
              EXPECT_FALSE(overlap(label->frame(), other->frame())) << other->text();
            }
        }
      }
    }
  }
}

// The header on every screen width and in every language: its note above the tiers shows
// whole (wrapping where it must), and the first tier's badge stays below it.
TEST_F(PromotionPage, TheHeadersNoteShowsWholeAboveTheTiers) {
  for (const PromotionWords& words : kPromotionWords) {
    useWords(words);
    for (const double width : kScreenWidths) {
      SCOPED_TRACE(std::string(words.language) + " at " + std::to_string(int(width)));
      ui::ScopedMainScreen screen({{width, 812}, 3, {44, 0, 34, 0}});
      auto header = OVInitialTopupHeaderView::viewWithInfoModel(info(promotionJson()));
      header->layoutIfNeeded();
      std::shared_ptr<ui::Label> note;
      for (const auto& v : header->contentView->subviews())
        if (auto label = std::dynamic_pointer_cast<ui::Label>(v); label && label->text() == std::string("* ") + words.tip)
          note = label;
      ASSERT_TRUE(note);
      EXPECT_TRUE(testsupport::cutLabels(*note).empty());
      EXPECT_LE(note->frame().maxX(), header->contentView->bounds().width());
      auto first = header->contentView->viewWithTag(1000);
      ASSERT_TRUE(first);
      EXPECT_LE(note->frame().maxY(), first->frame().minY() - 10) << "the badge sits on the tier's top edge";
    }
  }
}

// A tier card (as wide as the screen less 50 points) in every language: the amount beside its
// cash back clear of the checkbox, the cash bonus beside how many chose it, each whole.
TEST_F(PromotionPage, ATierCardsLinesShowWholeSideBySide) {
  struct Tier { const char* money; const char* cash; const char* back; const char* chose; };
  const Tier tiers[] = {{"100", "10", "2", "1280"}, {"1000", "150", "20", "420"}};
  for (const PromotionWords& words : kPromotionWords) {
    useWords(words);
    for (const double width : kScreenWidths) {
      for (const Tier& t : tiers) {
        SCOPED_TRACE(std::string(words.language) + " at " + std::to_string(int(width)) + " for $" + t.money);
        auto card = OVInitialTopupStarterCreditView::init();
        card->setFrame({{0, 0}, {width - 50, 65}});
        auto tier = std::make_shared<OVInitialTopupNoviceRechargeModel>();
        tier->money = t.money;
        tier->cashReward = t.cash;
        tier->bonus = t.back;
        tier->choose = t.chose;
        card->setModel(tier);
        card->layoutIfNeeded();
        EXPECT_TRUE(testsupport::cutLabels(*card).empty());
        for (const auto& label : {card->amountL, card->cashbackL, card->cashL, card->chooseL}) {
          EXPECT_TRUE(testsupport::showsWholeText(*label)) << label->text() << " at " << label->actualScaleFactor();
          EXPECT_LE(label->frame().maxX(), width - 50 - 10) << label->text();
        }
        EXPECT_LE(card->cashbackL->frame().maxX(), card->selectedImageV->frame().minX());
        EXPECT_LE(card->amountL->frame().maxX(), card->cashbackL->frame().minX());
        EXPECT_LE(card->cashL->frame().maxX(), card->chooseL->frame().minX());
      }
    }
  }
}

// A method's description beside its bonus tag, at every width and in every language: it shows
// whole, between the tag and the checkbox.
TEST_F(PromotionPage, AMethodsDescriptionShowsWholeBesideItsTag) {
  for (const PromotionWords& words : kPromotionWords) {
    useWords(words);
    for (const double width : kScreenWidths) {
      for (const char* remark : {"Arrives in minutes", "Instant, 24/7"}) {
        SCOPED_TRACE(std::string(words.language) + " at " + std::to_string(int(width)) + ": " + remark);
        auto row = ui::ReusableView::create<OVApplicationPaymentMethodCell>(ui::TableViewCellStyle::Default,
                                                                            OVApplicationPaymentMethodCell::cellID());
        row->setFrame({{0, 0}, {width, OVApplicationPaymentMethodCell::rowHeight()}});
        auto m = std::make_shared<OVApplicationPathwayModel>();
        m->name = "E-wallet";
        m->limitMinMoney = "50";
        m->limitMaxMoney = "5000";
        m->rewardCashbonus = "2";
        m->remark = remark;
        row->setModel(m);
        row->layoutIfNeeded();
        EXPECT_TRUE(testsupport::cutLabels(*row).empty());
        EXPECT_TRUE(testsupport::showsWholeText(*row->descL)) << "at " << row->descL->actualScaleFactor();
        EXPECT_TRUE(testsupport::showsWholeText(*row->cashBonusL));
        EXPECT_GE(row->descL->frame().minX(), row->cashBonusL->frame().maxX());
        EXPECT_LE(row->descL->frame().maxX(), row->selectedImageV->frame().minX());
      }
    }
  }
}

TEST_F(PromotionPage, TheBarBeforeAnyTierAndItsBonusLines) {
  auto bar = OVInitialTopupBottomView::init();
  EXPECT_EQ(bar->amountL->text(), "$0.00");
  auto tier = std::make_shared<OVInitialTopupNoviceRechargeModel>();
  tier->money = "1234.5";
  tier->cashReward = "0";
  tier->bonus = "0";
  bar->setModel(tier);
  EXPECT_EQ(bar->amountL->text(), "$1,234.50");
  EXPECT_TRUE(bar->cashBackL->isHidden());
  EXPECT_EQ(bar->cashL->text(), "Cash bonus: $0.00");
  bar->setModel(nullptr);
  EXPECT_EQ(bar->amountL->text(), "$1,234.50") << "nil keeps the texts";
}

TEST_F(PromotionPage, DepositHandsOverAndBackAsksBeforeLeaving) {
  open(promotionJson());
  card(1)->p_tapAction();
  page->bottomView->depositB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  finish();
  auto form = std::dynamic_pointer_cast<OVApplicationTopupViewController>(nav->topViewController());
  ASSERT_TRUE(form);
  EXPECT_TRUE(form->isActivityDeposit);
  EXPECT_EQ(form->channelModel()->channelId, 201);
  EXPECT_EQ(form->model()->money, "500");
  EXPECT_EQ(form->model()->cashReward, "60");
  EXPECT_EQ(form->model()->bonus, "15");
  EXPECT_EQ(form->bonusTag, "FIRST_DEPOSIT");
  shot("promotion-deposit-form.png");

  EXPECT_FALSE(form->navigationShouldPopOnBackButton());
  finish();
  auto alerts = testsupport::listedPopups<OVInitialTopupQuitAlert>();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_DOUBLE_EQ(alerts[0]->frame().width(), 282);
  shot("promotion-leave-popup.png");
  alerts[0]->continueB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  finish();
  EXPECT_EQ(nav->topViewController(), form) << "continue keeps the form";

  EXPECT_FALSE(form->navigationShouldPopOnBackButton());
  finish();
  alerts = testsupport::listedPopups<OVInitialTopupQuitAlert>();
  ASSERT_EQ(alerts.size(), 1u);
  alerts[0]->quitB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  finish();
  EXPECT_EQ(nav->topViewController(), page) << "give up pops the form";
}

TEST_F(PromotionPage, TheLimitedTimePageWithItsTicker) {
  open(promotionJson(R"([{"money":"100","cashBonus":"10","cashPercent":"10"},{"money":"500","cashBonus":"60","cashPercent":"12"}])",
                     kMethods, false, R"([{"name":"Kai","money":"500","time":"5"},{"name":"Ann","money":"100","time":"9"}])"));
  ASSERT_TRUE(page->headerView->cycle);
  EXPECT_EQ(page->headerView->cycleIndex(), 0u);
  advance(5);
  EXPECT_EQ(page->headerView->cycleIndex(), 1u);
  EXPECT_FALSE(page->headerView->countDownL) << "no countdown in limited time";
  card(1)->p_tapAction();
  EXPECT_EQ(page->bottomView->cashL->text(), "Cash bonus: +$50.00") << "capped at the 50 left";
  shot("promotion-limited-time.png");
}

}  // namespace
