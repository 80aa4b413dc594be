// The remittance cells: which receiving-account lines an order shows, the copy button, and the
// order list row's texts, colours and button by status.
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVApplicationTopupRecordListTableViewCell.h"
#include "TOPUP/VW/OVApplicationUSDTRecordListTableViewCell.h"
#include "TOPUP/VW/OVTransferReveiverInfoCell.h"
#include "TOPUP/VW/OVTransferReveiverInfoItemCell.h"

#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/ModelMapping.h"
#include "TOPUP/ML/OVApplicationUSDTRemitModel.h"
#include "TOPUP/ML/OVTransferListModel.h"
#include "UIKit/Text/Pasteboard.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Rows = OVTransferReveiverInfoCell::Rows;

class RemittanceCells : public ::testing::Test {
 protected:
  // Keys answer themselves.
  void SetUp() override { OVSetLocalizedStringsStandIn({{"-", "-"}}); }
  void TearDown() override { OVSetLocalizedStringsStandIn({}); }

  template <class T>
  static std::shared_ptr<T> order(const char* json) {
    auto model = foundation::modelFromJsonText<T>(json);
    EXPECT_TRUE(model) << json;
    return std::make_shared<T>(model ? *model : T{});
  }
};

TEST_F(RemittanceCells, ReceiverLinesFollowTheServerOrElseTheUsableAccountFields) {
  struct Case { const char* json; Rows rows; };
  const Case cases[] = {
      // The server's rows as given: its titles, its order, a repeated title kept.
      {R"({"receiptInfo":[{"fieldName":"Bank","fieldValue":"Demo"},{"fieldName":"Account","fieldValue":"1"},
          {"fieldName":"Account","fieldValue":"2"},{"fieldValue":"no title"},{"fieldName":"Note"}],
          "receiptAccountName":"ignored"})",
       {{"Bank", "Demo"}, {"Account", "1"}, {"Account", "2"}, {"Note", ""}}},
      // No rows: the order's own fields in their fixed order, the unusable ones left out.
      {R"({"receiptInfo":[],"receiptAccountName":"Vuvuz","receiptCardNo":"null","receiptBank":"Demo Bank",
          "swiftCode":"NSNull","ifscCode":"nil","receiptBranch":"North"})",
       {{"Receiver_AccountName", "Vuvuz"}, {"Receiver_AccountBankName", "Demo Bank"},
        {"WithDraw_Auth_Basic_BranchName", "North"}}},
      {R"({"receiptCardNo":"6222","swiftCode":"DCBK","ifscCode":"IF01","receiptBranch":"NULL"})",
       {{"Receiver_AccountNumber", "6222"}, {"Receiver_AccountSwiftCode", "DCBK"},
        {"WithDraw_Auth_Basic_IFSCCode", "IF01"}}},
      {R"({"receiptAccountName":"","receiptCardNo":"nil"})", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OVTransferReveiverInfoCell::receiverRows(*order<OVTransferListModel>(c.json)), c.rows) << c.json;
  }

  auto card = ui::ReusableView::create<OVTransferReveiverInfoCell>(ui::TableViewCellStyle::Default,
                                                                   OVTransferReveiverInfoCell::cellID());
  card->setInfoModel(order<OVTransferListModel>(cases[0].json));
  EXPECT_EQ(card->table->numberOfRowsInSection(0), 4);
}

TEST_F(RemittanceCells, CopyPutsOnlyAValueThatIsThere) {
  auto row = ui::ReusableView::create<OVTransferReveiverInfoItemCell>(ui::TableViewCellStyle::Default,
                                                                      OVTransferReveiverInfoItemCell::cellID());
  auto& pasteboard = ui::Pasteboard::generalPasteboard();
  pasteboard.setString("before");
  row->setTitle("Account");
  row->setValue("");
  row->p_onCopyButtonAction(*row->cpyButton);
  EXPECT_EQ(pasteboard.string(), "before") << "nothing to copy, nothing copied";
  row->setValue("6222 0210");
  row->p_onCopyButtonAction(*row->cpyButton);
  EXPECT_EQ(pasteboard.string(), "6222 0210");
  EXPECT_EQ(row->contentLabel->text(), "6222 0210");
}

TEST_F(RemittanceCells, ListRowsShowAmountsStatusColourAndTheButtonOfTheStatus) {
  // The status colours as text tones that read on the white row.
  const auto tone = [](ui::Color c) { return OVApplicationThemeManager::textToneOn(c, ui::Color::whiteColor()); };
  const ui::Color red = tone(ui::Color::rgb255(243, 0, 11)), green = tone(ui::Color::rgb255(0, 177, 95));
  struct Case { const char* status; const char* button; bool redStatus; const char* recharge; const char* paid; };
  const Case cases[] = {
      {"ORDER", "Record_Amend", false, "$100.00", "CN¥715.00"},   {"WAIT", "Record_Amend", false, "$100.00", "CN¥715.00"},
      {"VERIFY_PASS", "Record_Examine", false, "$100.00", "CN¥715.00"},
      {"SUCCESS", "Record_Examine", false, "$98.00", "CN¥700.00"},  // the confirmed amounts
      {"TIMEOUT", nullptr, true, "$100.00", "CN¥715.00"},         {"FAIL", nullptr, true, "$100.00", "CN¥715.00"},
      {"CANCEL", nullptr, true, "$100.00", "CN¥715.00"},          {"REFUNDED", nullptr, false, "$100.00", "CN¥715.00"},
      {"PROCESSING", nullptr, false, "$100.00", "CN¥715.00"},     {"LOST", nullptr, false, "$100.00", "CN¥715.00"},
  };
  auto cell = ui::ReusableView::create<OVApplicationTopupRecordListTableViewCell>(
      ui::TableViewCellStyle::Default, OVApplicationTopupRecordListTableViewCell::cellID());
  int taps = 0;
  cell->onCheckActionBlock = [&] { ++taps; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    const std::string json = std::string(R"({"remittanceStatus":")") + c.status +
                             R"(","remittanceStatusName":"Said )" + c.status +
                             R"(","orderRecharge":"100","actualRecharge":"98","orderMoney":"715","actualMoney":"700",
                                "currencyType":"CNY","orderNo":"RM1","createTime":0})";
    cell->setRecordModel(order<OVApplicationBaseTransferModel>(json.c_str()));
    EXPECT_EQ(cell->amountView->valueLabel()->text(), c.recharge);
    EXPECT_EQ(cell->actualAmountView->valueLabel()->text(), c.paid);
    EXPECT_EQ(cell->orderNumView->valueLabel()->text(), "RM1");
    EXPECT_EQ(cell->statusLable->text(), std::string("Said ") + c.status);
    EXPECT_EQ(cell->statusLable->textColor(), c.redStatus ? red : green);
    EXPECT_EQ(cell->checkButton->isHidden(), c.button == nullptr);
    EXPECT_EQ(cell->checkButton->currentTitle().value_or(""), c.button ? c.button : "");
  }
  cell->p_onCheckAction(*cell->checkButton);
  EXPECT_EQ(taps, 1);
}

TEST_F(RemittanceCells, ACryptoRowShowsTheNetworkWhereARemittanceRowShowsTheAmountPaid) {
  auto cell = ui::ReusableView::create<OVApplicationUSDTRecordListTableViewCell>(
      ui::TableViewCellStyle::Default, OVApplicationUSDTRecordListTableViewCell::cellID());
  cell->setRecordModel(order<OVApplicationUSDTRemitModel>(
      R"({"remittanceStatus":"ORDER","orderRecharge":"50","orderMoney":"50","currencyType":"USDT","payChannel":"USDT-TRC20"})"));
  EXPECT_EQ(cell->actualAmountView->titleLabel()->text(), "USDT_DepositCoins");
  EXPECT_EQ(cell->actualAmountView->valueLabel()->text(), "USDT-TRC20");
  EXPECT_EQ(cell->amountView->valueLabel()->text(), "$50.00");
}

}  // namespace
