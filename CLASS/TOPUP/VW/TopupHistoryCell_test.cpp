// What the funds record row shows for a deposit and for a withdrawal: texts, the status text a
// deposit blanks, the status colours of both variants, the bank and card text, and a reused row
// that keeps nothing of its earlier order; the withdrawal row with Undo.
#include "TOPUP/VW/OVTopupHistoryTableViewCell.h"
#include "TOPUP/VW/OVApplicationWithdrawUndoCell.h"

#include "NETWORK/OVModelClass.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVTopupHistoryModel.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"
#include "support/DeviceTimeZone.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

std::shared_ptr<OVTopupHistoryTableViewCell> row() {
  return ui::ReusableView::create<OVTopupHistoryTableViewCell>(ui::TableViewCellStyle::Default,
                                                               OVTopupHistoryTableViewCell::cellID());
}

std::shared_ptr<OVTopupHistoryModel> deposit(const char* status, const char* money = "100") {
  auto m = std::make_shared<OVTopupHistoryModel>();
  m->channelName = "USDT";
  m->orderMoney = money;
  m->orderTime = 1700000000000;
  m->orderStatus = status;
  m->orderStatusName = "Shown";
  m->orderNo = "DP4001";
  return m;
}

std::shared_ptr<OVApplicationWithdrawRecordModel> withdrawal(const char* status) {
  auto m = std::make_shared<OVApplicationWithdrawRecordModel>();
  m->bankName = "Bank";
  m->cardNo = "1234567890";
  m->withdrawMoney = "1234.5";
  m->createTime = 1700000000000;
  m->status = status;
  m->orderStatusName = "Shown";
  m->withdrawNo = "WD1";
  return m;
}

class TopupHistoryCell : public ::testing::Test {
 protected:
  TopupHistoryCell() { OVSetLocalizedStringsStandIn({{"Record_OrderNo", "Order No."}, {"Home_Genius_Filter_Time", "Time"}}); }
  ~TopupHistoryCell() override { OVSetLocalizedStringsStandIn({}); }
  testsupport::DeviceTimeZone utc{"UTC"};
};

TEST_F(TopupHistoryCell, DepositStatusTextAndColourFollowTheStatusNumber) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Color subtitle = theme.subTitleColor, success = *ui::Color::fromHex("00B15F"),
                  red = ui::Color::rgba(1, 0, 0);
  // The text is the app's word for the status (the stand-in table gives its key), not the server's
  // "Shown", so the row reads as the order's result page does.
  struct Case {
    const char* status;
    const char* text;
    ui::Color colour;
  };
  const Case cases[] = {
      {"ORDER", "Record_Status_NO_TRANSFER", subtitle},
      {"", "Record_Status_NO_TRANSFER", subtitle},
      {"WAIT", "Recharge_History_StatusReview", subtitle},
      {"VERIFY_PASS", "Record_Status_VERIFY_PASS", subtitle},
      {"SUCCESS", "Record_Status_SUCCESS", success},
      {"TIMEOUT", "Record_Status_TIMEOUT", red},
      {"FAIL", "Record_Status_VERIFY_REJECT", red},
      {"CANCEL", "Record_Status_USER_CANCEL", red},
      {"REFUNDED", "Record_Status_REFUNDED", subtitle},
      {"PROCESSING", "WithDraw_Step_Dealing", subtitle},
      {"LOST", "", subtitle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    auto cell = row();
    cell->setRechargeHistoryModel(deposit(c.status));
    EXPECT_EQ(cell->statusLabel->text(), c.text);
    EXPECT_EQ(cell->statusLabel->textColor(), theme.textToneOn(c.colour, ui::Color::whiteColor())) << "as a tone that reads on the row";
  }
  auto cell = row();
  cell->setRechargeHistoryModel(deposit("SUCCESS", "1234.5"));
  EXPECT_EQ(cell->nameLabel->text(), "USDT");
  EXPECT_EQ(cell->amountLable->text(), "$1,234.50");
  EXPECT_EQ(cell->timeLabel->text(), "11/14/2023, 10:13\u00a0PM");
  EXPECT_EQ(cell->orderNumberLabel->text(), "DP4001");
  EXPECT_EQ(cell->orderNumberTextLabel->text(), "Order No.");
  EXPECT_EQ(cell->timeTextLabel->text(), "Time");
  cell->setRechargeHistoryModel(deposit("SUCCESS", ""));
  EXPECT_EQ(cell->amountLable->text(), "--");
  EXPECT_DOUBLE_EQ(OVTopupHistoryTableViewCell::rowHeight(), 115);
}

TEST_F(TopupHistoryCell, WithdrawalAlwaysShowsItsStatusInRedOrGreen) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const std::pair<const char*, ui::Color> cases[] = {
      {"ORDER", theme.greenColor},    {"WAIT", theme.greenColor},     {"VERIFY_PASS", theme.greenColor},
      {"SUCCESS", theme.greenColor},  {"TIMEOUT", theme.redColor},    {"FAIL", theme.redColor},
      {"CANCEL", theme.redColor},     {"REFUNDED", theme.redColor},   {"PROCESSING", theme.greenColor},
      {"LOST", theme.greenColor},
  };
  for (const auto& [status, colour] : cases) {
    SCOPED_TRACE(status);
    auto cell = row();
    cell->setDrawModel(withdrawal(status));
    EXPECT_EQ(cell->statusLabel->text(), "Shown");
    EXPECT_EQ(cell->statusLabel->textColor(), theme.textToneOn(colour, ui::Color::whiteColor()));
    EXPECT_EQ(cell->amountLable->text(), "$1,234.50");
    EXPECT_EQ(cell->orderNumberLabel->text(), "WD1");
    EXPECT_EQ(cell->timeLabel->text(), "11/14/2023, 10:13\u00a0PM");
  }
}

TEST(OVApplicationWithdrawRecordModel, BankAndCardTextTakesTheCardsLastFour) {
  struct Case {
    const char* bank;
    const char* card;
    const char* shown;
  };
  const Case cases[] = {{"Bank", "1234567890", "Bank (7890)"}, {"Bank", "123", "Bank (123)"}, {"", "1234567890", "7890"},
                        {"Bank", "12345", "Bank (2345)"},      {"Bank", "1234", "Bank (1234)"}};
  for (const Case& c : cases) {
    OVApplicationWithdrawRecordModel m;
    m.bankName = c.bank;
    m.cardNo = c.card;
    EXPECT_EQ(m.u_bankNameCardNoString(), c.shown) << c.bank << " " << c.card;
  }
}

TEST_F(TopupHistoryCell, AReusedRowShowsNothingOfItsEarlierOrder) {
  auto cell = row();
  cell->setDrawModel(withdrawal("FAIL"));
  auto blank = deposit("LOST");
  blank->orderNo = "DP9";
  cell->setRechargeHistoryModel(blank);
  EXPECT_EQ(cell->nameLabel->text(), "USDT");
  EXPECT_EQ(cell->orderNumberLabel->text(), "DP9");
  EXPECT_EQ(cell->statusLabel->text(), "");
  EXPECT_EQ(cell->statusLabel->textColor(), OVApplicationThemeManager::sharedManager().subTitleColor);
}

TEST_F(TopupHistoryCell, ALongChannelNameKeepsItsTextWhileTheAmountShortens) {
  auto cell = row();
  auto record = deposit("SUCCESS", "123456789.5");
  record->channelName = "Online banking via partner (IDR)";
  cell->setRechargeHistoryModel(record);
  cell->setFrame({{0, 0}, {320, OVTopupHistoryTableViewCell::rowHeight()}});
  cell->layoutIfNeeded();
  const auto& name = *cell->nameLabel;
  const auto& amount = *cell->amountLable;
  EXPECT_GE(name.frame().width() + 0.5, name.intrinsicContentSize().width);
  EXPECT_LT(amount.frame().width(), amount.intrinsicContentSize().width);
  EXPECT_LE(name.frame().maxX() + 15, amount.frame().minX() + 0.5);
}

TEST(OVTopupHistoryModel, MapsTheRecordKeysAndLeavesMissingOnesEmpty) {
  const auto rows = OVModelClass::modelsOf<OVTopupHistoryModel>(OVModelClass::of<OVTopupHistoryModel>().map(boost::json::parse(
      R"([{"orderNo":"DP1","orderMoney":"12.5","orderTime":1700000000000,"orderStatus":"SUCCESS",
          "orderStatusName":"Successful","channelName":"USDT","payChannel":"103"},{"orderNo":"DP2"}])")));
  ASSERT_EQ(rows.size(), 2u);
  const auto& full = *rows[0];
  EXPECT_EQ(full.orderMoney, "12.5");
  EXPECT_DOUBLE_EQ(full.orderTime, 1700000000000);
  EXPECT_EQ(full.orderStatusName, "Successful");
  EXPECT_EQ(full.payChannel, "103");
  const auto& bare = *rows[1];
  EXPECT_EQ(bare.orderStatus, "");
  EXPECT_DOUBLE_EQ(bare.orderTime, 0);
  EXPECT_EQ(bare.channelName, "");
}

TEST_F(TopupHistoryCell, TheUndoRowPutsUndoLevelWithTheStatusAndHandsOnlyTheTap) {
  OVSetLocalizedStringsStandIn({{"Withdrawal_History_Undo", "Undo"}});
  auto cell = ui::ReusableView::create<OVApplicationWithdrawUndoCell>(ui::TableViewCellStyle::Default,
                                                                      OVApplicationWithdrawUndoCell::cellID());
  EXPECT_EQ(OVApplicationWithdrawUndoCell::rowHeight(), 130);
  EXPECT_EQ(cell->classRowHeight(), 130);
  cell->setDrawModel(withdrawal("WAIT"));
  cell->setFrame({0, 0, 375, 130});
  cell->layoutIfNeeded();
  const double x = OVApplicationThemeManager::sharedManager().xPadding;
  const auto button = cell->undoButton()->frame(), status = cell->statusLabel->frame();
  EXPECT_EQ(cell->undoButton()->currentTitle(), "Undo");
  EXPECT_DOUBLE_EQ(button.size.width, 68);
  EXPECT_DOUBLE_EQ(button.size.height, 25);
  EXPECT_DOUBLE_EQ(button.origin.x + button.size.width, 375 - x);
  EXPECT_DOUBLE_EQ(status.origin.x, x) << "the status moves to the left";
  EXPECT_DOUBLE_EQ(status.origin.y + status.size.height, 130 - 15);
  EXPECT_DOUBLE_EQ(button.origin.y + button.size.height / 2, status.origin.y + status.size.height / 2);

  cell->undoButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);  // no block yet: nothing
  int taps = 0;
  cell->setUndoBlock([&] { ++taps; });
  cell->undoButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(taps, 1);
}

TEST_F(TopupHistoryCell, TheUndoButtonHoldsItsWordInEveryLanguage) {
  for (const char* word : {"Undo", "Zurückziehen", "ยกเลิกการถอน"}) {
    SCOPED_TRACE(word);
    OVSetLocalizedStringsStandIn({{"Withdrawal_History_Undo", word}});
    auto cell = ui::ReusableView::create<OVApplicationWithdrawUndoCell>(ui::TableViewCellStyle::Default,
                                                                        OVApplicationWithdrawUndoCell::cellID());
    cell->setDrawModel(withdrawal("WAIT"));
    cell->setFrame({0, 0, 375, 130});
    cell->layoutIfNeeded();
    auto& title = *cell->undoButton()->titleLabel();
    EXPECT_GE(cell->undoButton()->frame().size.width, 68);
    EXPECT_GE(title.frame().size.width, std::ceil(title.sizeThatFits({0, 0}).width)) << "no ellipsis";
  }
}

}  // namespace
