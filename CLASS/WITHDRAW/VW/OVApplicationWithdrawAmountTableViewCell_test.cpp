// The withdrawal amount row: the withdrawable amount from the capital, the tip line, the limit
// and available checks, the all-amount button and the form's fee figures.
#include "WITHDRAW/VW/OVApplicationWithdrawAmountTableViewCell.h"

#include "COMPONENT/INPUT/OVActionDisabledInput.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVTradeCapitalModel> capital(const char* balance, const char* freeMargin, const char* credit) {
  auto c = std::make_shared<OVTradeCapitalModel>();
  c->balance = balance;
  c->freeMargin = freeMargin;
  c->creadit = credit;
  return c;
}

class WithdrawAmountRow : public testsupport::ControllerTest {
 protected:
  WithdrawAmountRow() {
    OVSetLocalizedStringsStandIn({{"WithDraw_LimitTip", "Within limits please"},
                                  {"WithDraw_Amout_MaxLimtErrorMsg", "More than available"},
                                  {"WithDraw_Limit", "Limit "},
                                  {"Remit_Fee", "Fee"},
                                  {"Bonus_Cash_Bonus", "Cash bonus"},
                                  {"WithDraw_RiskAmount_Unavailable", "is held back"},
                                  {"WithDraw_AllWithdrawal", "All"}});
    show(make("root"));
    useCapital(nullptr);
    cell = ui::ReusableView::create<OVApplicationWithdrawAmountTableViewCell>(
        ui::TableViewCellStyle::Default, OVApplicationWithdrawAmountTableViewCell::cellID());
    cell->setFrame({{0, 0}, {375, 260}});
    window->addSubview(cell);
    cell->setCustomAmountBlock([this](const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& tier) {
      formAmount = tier ? std::optional<std::string>(tier->money) : std::nullopt;
      ++reports;
    });
    cell->reloadBlock = [this] { ++reloads; };
  }
  ~WithdrawAmountRow() override {
    useCapital(nullptr);
    OVSetLocalizedStringsStandIn({});
  }
  void useCapital(std::shared_ptr<OVTradeCapitalModel> c) {
    OVTradeAccountManager::shardManager().capitalModel = c;
    if (cell) cell->onMTAccountManagerCapitalChanged(c);
  }
  void type(const std::string& text) {
    auto& field = *cell->input->inputView();
    if (!field.isEditing()) field.beginEditing();
    for (char ch : text) field.insertText(std::string(1, ch));
  }

  std::shared_ptr<OVApplicationWithdrawAmountTableViewCell> cell;
  std::optional<std::string> formAmount;
  int reports = 0;
  int reloads = 0;
};

TEST_F(WithdrawAmountRow, AvailableIsTheSmallerOfBalanceAndFreeMarginLessCreditLessTheRisk) {
  struct Case { const char* balance; const char* freeMargin; const char* credit; std::optional<std::string> risk;
                const char* available; const char* label; };
  const Case cases[] = {
      {"1000", "800", "100", "50", "650", "$650.00"},
      {"1000", "2000", "0", std::nullopt, "1000", "$1,000.00"},
      {"1000", "2000", "0", "", "1000", "$1,000.00"},
      {"100", "50", "100", "0", "0", "$0.00"},  // below 0 counts as 0
      {"", "", "", std::nullopt, "0", "$0.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.balance) + "/" + c.freeMargin + "/" + c.credit + "/" + c.risk.value_or("(none)"));
    cell->handleDepositDesc(std::nullopt, c.risk);
    useCapital(capital(c.balance, c.freeMargin, c.credit));
    EXPECT_EQ(cell->avaiableAmount(), c.available);
    EXPECT_EQ(cell->avaiableAmountLabel->text(), c.label);
    EXPECT_EQ(cell->input->max2(), c.available);
  }
  useCapital(nullptr);
  EXPECT_EQ(cell->avaiableAmount(), "0") << "no capital yet";
}

TEST_F(WithdrawAmountRow, HeldBackCashBonusLineAndItsTap) {
  int taps = 0;
  cell->checkReasonBlock = [&] { ++taps; };
  useCapital(capital("1000", "800", "100"));
  cell->handleDepositDesc(std::string(""), std::string("50"));
  ASSERT_TRUE(cell->cashBonusLabel->attributedText());
  const ui::AttributedString& line = *cell->cashBonusLabel->attributedText();
  EXPECT_EQ(line.string().find(">>"), std::string::npos) << "a drawn chevron, not typed arrows";
  EXPECT_EQ(line.string().rfind("Cash bonus: $50.00 is held back ", 0), 0u) << line.string();
  ASSERT_FALSE(line.runs().empty());
  const auto& last = line.runs().back().attributes.attachment;
  ASSERT_TRUE(last && last->image) << "the line ends in the chevron";
  cell->p_onCheckReasonAction();
  EXPECT_EQ(taps, 1);
  cell->handleDepositDesc(std::nullopt, std::string("0"));
  EXPECT_EQ(cell->cashBonusLabel->text(), "");
}

TEST_F(WithdrawAmountRow, ANoticeNeverReplacesAStandingErrorUntilReset) {
  EXPECT_EQ(cell->errorTipLabel->text(), "Within limits please");
  cell->updateTip("Limit exceeded", 2);
  cell->handleDepositDesc(std::string("Withdrawals arrive in 1-3 days"), std::nullopt);
  EXPECT_EQ(cell->tipString(), "Limit exceeded");
  EXPECT_EQ(cell->tipType(), 2u);
  cell->reset();
  EXPECT_EQ(cell->errorTipLabel->text(), "Withdrawals arrive in 1-3 days");
  EXPECT_EQ(cell->tipType(), 1u);
  cell->updateTip("plain", 0);
  EXPECT_EQ(cell->tipString(), "Withdrawals arrive in 1-3 days") << "a lower kind is ignored";
  EXPECT_GT(reloads, 0);
}

TEST_F(WithdrawAmountRow, AmountsAreCheckedExactlyAgainstLimitsAndTheAvailableAmount) {
  struct Case { const char* min; const char* max; const char* balance; const char* typed; bool valid; const char* tip; };
  const Case cases[] = {
      {"10", "500000", "200000.00", "200000.01", false, "More than available"},
      {"10", "500000", "200000.00", "200000.00", true, ""},
      {"10", "500000", "200000.00", "9.99", false, "Within limits please"},
      {"10", "100", "200000.00", "100.01", false, "Within limits please"},
      {"10", "0", "200000.00", "150000", true, ""},  // a top of 0 sets none
      {"10", "", "200000.00", "150000", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " max " + c.max);
    cell->reset();
    useCapital(capital(c.balance, c.balance, "0"));
    cell->updateMin(std::string(c.min), std::string(c.max));
    cell->input->setText(c.typed);
    EXPECT_EQ(cell->checkIsValidInputValue(), c.valid);
    EXPECT_EQ(cell->errorTipLabel->text(), c.tip);
  }
  cell->input->setText("");
  EXPECT_FALSE(cell->checkIsValidInputValue());
}

TEST_F(WithdrawAmountRow, TypedAmountsWithATopOfZeroAreReportedUpToTheAvailableAmount) {
  useCapital(capital("5000", "5000", "0"));
  cell->updateMin(std::string("10"), std::string("0"));
  EXPECT_EQ(cell->input->inputView()->placeholder(), "Limit $10.00");
  type("4000");
  EXPECT_EQ(formAmount, "4000");
  type("0");  // 40000, above the available 5000
  EXPECT_EQ(formAmount, std::nullopt);
  EXPECT_EQ(cell->errorTipLabel->text(), "More than available");
}

TEST_F(WithdrawAmountRow, AllWritesTheAvailableAmountRoundedDown) {
  struct Case { const char* freeMargin; const char* written; };
  for (const Case& c : {Case{"650.005", "650.00"}, Case{"650.999", "650.99"}, Case{"-20", "0.00"}, Case{"12", "12.00"}}) {
    SCOPED_TRACE(c.freeMargin);
    useCapital(capital("1000", c.freeMargin, "0"));
    cell->updateMin(std::string("0"), std::string("0"));
    cell->p_onAllAction();
    EXPECT_EQ(cell->input->text(), c.written);
    EXPECT_EQ(formAmount, c.written);
    EXPECT_TRUE(cell->checkIsValidInputValue()) << "the button's own value always passes";
  }
  cell->updateMin(std::string("10"), std::string("0"));
  useCapital(capital("1000", "-20", "0"));
  cell->p_onAllAction();
  EXPECT_FALSE(cell->checkIsValidInputValue()) << "0.00 fails a minimum above 0";
}

TEST_F(WithdrawAmountRow, ATouchBesideTheWordAllStillWritesTheAmount) {
  // The field under the word takes every touch that misses its button.
  useCapital(capital("1000", "650", "0"));
  cell->updateMin(std::string("0"), std::string("0"));
  cell->layoutIfNeeded();
  const ui::Rect word = cell->allButton->titleLabel()->convertRectTo(cell->allButton->titleLabel()->bounds(), window.get());
  const ui::Rect field = cell->input->convertRectTo(cell->input->bounds(), window.get());
  testsupport::TouchDriver finger(window->touchDispatcher(), clock());
  const struct {
    const char* name;
    ui::Point at;
    const char* written;
  } cases[] = {
      {"at the field's start", {field.minX() + 20, field.midY()}, ""},
      {"on the word", {word.midX(), word.midY()}, "650.00"},
      {"left of the word and low in the field", {word.minX() - 8, field.maxY() - 4}, "650.00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    cell->input->setText("");
    finger.tap(c.at);
    settle();
    EXPECT_EQ(cell->input->text(), c.written);
  }
}

TEST_F(WithdrawAmountRow, FeeBoxesShowMoneyOrDashes) {
  struct Case { const char* fee; const char* actual; const char* feeText; const char* actualText; };
  for (const Case& c : {Case{"2.5", "97.5", "$2.50", "$97.50"}, Case{"--", "--", "--", "--"},
                        Case{"NaN", "NaN", "--", "--"}, Case{"", "abc", "--", "--"}, Case{"0", "100", "$0.00", "$100.00"}}) {
    cell->updateFee(c.fee, c.actual);
    EXPECT_EQ(cell->feeView->titleLabel()->text(), c.feeText) << c.fee;
    EXPECT_EQ(cell->realAmountView->titleLabel()->text(), c.actualText) << c.actual;
  }
  // A rule's fixed part is named, so the caption adds up to the fee shown above it.
  const std::pair<const char*, const char*> captions[] = {
      {"", "Fee 1.5%($)"}, {"0", "Fee 1.5%($)"}, {"0.00", "Fee 1.5%($)"}, {"2", "Fee 1.5% + $2.00"}, {"abc", "Fee 1.5%($)"}};
  for (const auto& [fixed, caption] : captions) {
    cell->setFeeRate(std::string("1.5"), fixed);
    EXPECT_EQ(cell->feeView->valueLabel()->text(), caption) << "fixed part '" << fixed << "'";
  }
  cell->setFeeRate(std::string("1.5"));
  cell->setFeeRate(std::nullopt, "2");
  EXPECT_EQ(cell->feeView->valueLabel()->text(), "Fee 1.5%($)");
}

TEST_F(WithdrawAmountRow, LimitsNeedBothEndsAndTileErrorsNameTheirCause) {
  cell->updateMin(std::string("10"), std::nullopt);
  EXPECT_EQ(cell->min(), "0");
  EXPECT_EQ(cell->input->inputView()->placeholder(), "");
  cell->updateMin(std::string("10"), std::string("5000"));
  EXPECT_EQ(cell->input->inputView()->placeholder(), "Limit $10.00 – $5,000.00") << "written as the channel list writes it";

  useCapital(capital("100", "100", "0"));
  cell->input->setText("150");
  cell->handleError(true);
  EXPECT_EQ(cell->errorTipLabel->text(), "More than available");
  cell->reset();
  cell->input->setText("5");
  cell->handleError(true);
  EXPECT_EQ(cell->errorTipLabel->text(), "Within limits please");
  cell->handleError(false);
  EXPECT_EQ(cell->tipType(), 0u);
}

}  // namespace
