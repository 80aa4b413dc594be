// The ZOTA bank-account form against the simulated back end: what each region asks for and sends,
// the bank picker and the account-type sheet, the text-message code, a refused save, editing the
// account on file, and a user without one saving it on the way from the amount to the summary.
// With VUVUZ_RENDER_DIR set, the screens are written there as PNGs.
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/INPUT/OVActionDisabledInput.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "COMPONENT/INPUT/OVActionDisabledInput.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationRegionModel.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/TextField.h"
#include "COMPONENT/INPUT/OVActionDisabledInput.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaAccountTypeModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaBankModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawZotaInfoModel.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthSelectBankViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawZotaBankCardViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawZotaInfoViewController.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAmountTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawConfirmView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaAccountTypeSheetView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillBankCardInfoTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillCodeTableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaTextFieldView.h"
#include "support/ListedPopups.h"

#include <gtest/gtest.h>

namespace zotaformtest {

using resttest::ScreenFlowTest;
using BankCardForm = OVApplicationWithdrawZotaBankCardViewController;
using ZotaField = std::shared_ptr<OVApplicationWithdrawZotaTextFieldView>;
using ZotaSummary = OVApplicationWithdrawZotaInfoViewController;
constexpr const char* kNoAccountUser = "81-13800000007";
constexpr const char* kAdd = "/pay/withdraw/zota/account/add";
constexpr const char* kUpdate = "/pay/withdraw/zota/account/update";

class ZotaBankCardForm : public ScreenFlowTest {
 protected:
  void TearDown() override {
    setRegion("JP");
    ScreenFlowTest::TearDown();
  }
  // Signs in and waits for what the form and the withdrawal read: the profile's name and the
  // current account.
  void signIn(const std::string& mobile) {
    logIn(mobile);
    ASSERT_TRUE(waitFor([] {
      auto user = OVCustomerManager::sharedManager().user();
      return user && !user->name.empty();
    })) << "the holder's name comes with the profile";
    bool listed = false;
    OVTradeAccountManager::shardManager().getMTAccountList([&](auto&&...) { listed = true; });
    ASSERT_TRUE(waitFor([&] { return listed && !OVTradeAccountManager::shardManager().accountList.empty(); }));
  }
  static void setRegion(const std::string& code) {
    auto region = std::make_shared<OVApplicationRegionModel>();
    region->code = code;
    OVApplicationRunInfo::sharedManager().updateRegion(region);
  }
  static std::shared_ptr<OVApplicationWithdrawChannelModel> zota() {
    const auto r = answer([](auto done) {
      return OVApplicationWithdrawNetService::withdrawChannelWithModelClass(
          OVModelClass::of<OVApplicationWithdrawChannelModel>(), done);
    });
    for (const auto& c : r.models<OVApplicationWithdrawChannelModel>())
      if (c->type == "ZOTA") return c;
    return nullptr;
  }
  static std::shared_ptr<OVApplicationWithdrawZotaInfoModel> accountOnFile() {
    return answer([](auto done) {
             return OVApplicationWithdrawNetService::checkZotaWithModelClass(
                 OVModelClass::of<OVApplicationWithdrawZotaInfoModel>(), done);
           })
        .model<OVApplicationWithdrawZotaInfoModel>();
  }
  // A form as its openers make it, once its rows are there and the account types are in.
  std::shared_ptr<BankCardForm> openForm(std::shared_ptr<OVApplicationWithdrawZotaInfoModel> account = nullptr) {
    auto form = std::make_shared<BankCardForm>();
    form->setInfoModel(std::move(account));
    form->setAmount("100");
    form->setChannelModel(zota());
    push(form);
    EXPECT_TRUE(waitFor([&] { return form->infoCell && form->codeCell && !form->accoutTypes.empty(); }));
    return form;
  }
  static void typeInto(const ZotaField& field, const std::string& text) { type(*field->field, text); }
  // Asks for the code to the account's own number and types the one the back end sends.
  static void typeCode(BankCardForm& form) {
    form.codeCell->p_sendAction();
    ASSERT_TRUE(waitFor([&] { return form.codeCell->timer() != nullptr; }));
    EXPECT_TRUE(waitFor([&] { return form.codeCell->sendButton->currentTitle() == "59 s"; }))
        << form.codeCell->sendButton->currentTitle().value_or("-") << " count " << form.codeCell->count();
    type(*form.codeCell->field, "888888");
  }
  // Taps the bank row and picks the bank of that name in the picker it pushes.
  void pickBank(BankCardForm& form, const std::string& name) {
    form.infoCell->bankView->tapAction();
    auto picker = waitForTop<OVApplicationWithdrawAuthSelectBankViewController>();
    ASSERT_TRUE(picker);
    ASSERT_TRUE(waitFor([&] { return !picker->banks().empty(); }));
    const auto banks = picker->banks();
    const auto found = std::find_if(banks.begin(), banks.end(), [&](const auto& b) { return b->name == name; });
    ASSERT_NE(found, banks.end()) << name;
    const int64_t section = picker->numberOfSectionsInTableView(*picker->tableView()) - 1;  // the full list
    picker->didSelectRowAtIndexPath(*picker->tableView(), {section, int64_t(found - banks.begin())});
    ASSERT_TRUE(topIs(form.shared_from_this()));
  }
  // Taps the account-type row and picks the type of that code in the sheet it shows.
  void pickAccountType(BankCardForm& form, const std::string& code) {
    form.infoCell->jpBankAccountTypeView->tapAction();
    std::shared_ptr<OVApplicationWithdrawZotaAccountTypeSheetView> sheet;
    ASSERT_TRUE(waitFor([&] {
      auto all = testsupport::listedPopups<OVApplicationWithdrawZotaAccountTypeSheetView>();
      return !all.empty() && (sheet = all.back());
    }));
    const auto& types = sheet->datasource();
    const auto found = std::find_if(types.begin(), types.end(), [&](const auto& t) { return t->accountType == code; });
    ASSERT_NE(found, types.end()) << code;
    sheet->didSelectRowAtIndexPath(*sheet->table, {0, int64_t(found - types.begin())});
    waitFor([] { return testsupport::listedPopups<OVApplicationWithdrawZotaAccountTypeSheetView>().empty(); });
  }
  static void press(const std::shared_ptr<TransitionButton>& button) {
    button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  }
};

TEST_F(ZotaBankCardForm, EachRegionAsksForAndSendsItsOwnFields) {
  // The back end keeps Japanese accounts: for a user there, the other regions' saves are refused,
  // which shows the refusal too.
  struct Case {
    const char* region;
    std::vector<std::string> sent;
    const char* refusal;  // nullptr: saved, and the summary opens
  };
  const Case cases[] = {
      {"DE", {"bankId", "bankAccountNumber", "verifyCode"}, "katakana name, branch and account type required"},
      {"IN", {"bankId", "bankAccountNumber", "verifyCode", "bankRoutingNumber"},
       "katakana name, branch and account type required"},
      {"JP", {"bankId", "bankAccountNumber", "verifyCode", "bankAccountType", "bankBranch", "nameInKatakana"}, nullptr},
  };
  signIn(kNoAccountUser);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.region);
    control().clearRequests();
    setRegion(c.region);
    auto form = openForm();
    ASSERT_TRUE(form && form->infoCell);
    auto& row = *form->infoCell;
    EXPECT_EQ(row.nameView->fieldText(), "Hanako Suzuki");
    EXPECT_FALSE(form->submitButton->isEnabled());
    const bool jp = std::string(c.region) == "JP", in = std::string(c.region) == "IN";
    EXPECT_EQ(form->isJapan, jp);
    EXPECT_EQ(form->isIndia, in);

    // Every required entry but the last leaves Submit off; the bank chosen last turns it on.
    typeCode(*form);
    typeInto(row.bankAccountNumberView, "12345678");
    if (jp) {
      typeInto(row.jpKanakataView, "スズキ ハナコ");
      typeInto(row.jpBranchView, "Ginza");
      EXPECT_FALSE(form->submitButton->isEnabled()) << "no account type yet";
      pickAccountType(*form, "4");
      EXPECT_EQ(row.jpBankAccountTypeView->fieldText(), "Savings");
    }
    if (in) {
      EXPECT_FALSE(form->submitButton->isEnabled()) << "no IFSC code yet";
      typeInto(row.inIFSCCodeView, "HDFC0001234");
    }
    EXPECT_FALSE(form->submitButton->isEnabled()) << "no bank yet";
    pickBank(*form, "Rakuten Bank");
    EXPECT_EQ(row.bankView->fieldText(), "Rakuten Bank");
    EXPECT_TRUE(form->submitButton->isEnabled());
    if (!jp) shot(std::string("zota-bank-form-") + c.region);

    press(form->submitButton);
    ASSERT_TRUE(waitFor([] { return !control().requests(kAdd).empty(); }));
    const auto params = lastRequest(kAdd).at("params").as_object();
    std::vector<std::string> keys;
    for (const auto& [key, value] : params) keys.emplace_back(key);
    std::vector<std::string> expected = c.sent;
    std::sort(keys.begin(), keys.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(params.at("bankId"), "106");
    if (jp) { EXPECT_EQ(params.at("bankAccountType"), "4") << "the code, not the text shown"; }

    if (c.refusal) {
      EXPECT_TRUE(waitFor([&] { return messageHudText(*form->view()) == c.refusal; })) << "after the failure animation";
      EXPECT_EQ(navigation->topViewController(), form);
      EXPECT_EQ(row.bankAccountNumberView->fieldText(), "12345678") << "nothing typed is lost";
      EXPECT_TRUE(form->submitButton->isEnabled()) << "another press tries again";
    } else {
      auto summary = waitForTop<ZotaSummary>();
      ASSERT_TRUE(summary);
      EXPECT_EQ(summary->amount, "100");
      ASSERT_TRUE(waitFor([&] { return !summary->rows().empty(); }));
      EXPECT_EQ(summary->rows()[0].back().second, "5678") << "the saved number by its tail";
      const auto stack = navigation->viewControllers();
      EXPECT_EQ(stack[stack.size() - 2], form) << "the form stays below the summary";
    }
    navigation->popToRootViewController(false);
    foundation::RunLoop::main().runFor(0.3);
  }
}

TEST_F(ZotaBankCardForm, EditingTheAccountOnFileNeedsItsNumberTypedAgain) {
  signIn("81-13800000001");
  setRegion("JP");
  auto account = accountOnFile();
  ASSERT_TRUE(account);
  // The types not loaded: a tap on the type row only asks again, and opens no sheet.
  const char* kTypes = "/pay/withdraw/zota/account/accountType";
  control().fault({{"path", kTypes}, {"code", 500}, {"msg", "busy"}});
  auto form = std::make_shared<BankCardForm>();
  form->setInfoModel(account);
  form->setAmount("100");
  form->setChannelModel(zota());
  push(form);
  ASSERT_TRUE(waitFor([&] { return form->infoCell && form->codeCell && !control().requests(kTypes).empty(); }));
  control().clearFaults();
  form->infoCell->jpBankAccountTypeView->tapAction();
  EXPECT_TRUE(waitFor([&] { return control().requests(kTypes).size() == 2 && !form->accoutTypes.empty(); }));
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_TRUE(testsupport::listedPopups<OVApplicationWithdrawZotaAccountTypeSheetView>().empty()) << "no sheet";
  pickAccountType(*form, "1");  // the next tap opens it

  auto& row = *form->infoCell;
  EXPECT_EQ(row.bankView->fieldText(), "Mizuho Bank");
  EXPECT_EQ(row.jpBranchView->fieldText(), "Shibuya");
  EXPECT_EQ(row.jpBankAccountTypeView->fieldText(), "Ordinary");
  EXPECT_EQ(row.bankAccountNumberView->fieldText(), "") << "the number on file is not brought back";
  typeCode(*form);
  EXPECT_FALSE(form->submitButton->isEnabled()) << "the number must be typed";
  shot("zota-bank-form-edit");
  typeInto(row.bankAccountNumberView, "99887766");
  EXPECT_TRUE(form->submitButton->isEnabled());

  press(form->submitButton);
  ASSERT_TRUE(waitForTop<ZotaSummary>());
  EXPECT_TRUE(control().requests(kAdd).empty());
  const auto params = lastRequest(kUpdate).at("params").as_object();
  EXPECT_EQ(params.at("bankId"), "101") << "the bank on file, as decimal text";
  EXPECT_EQ(params.at("bankAccountType"), "1");
  EXPECT_EQ(params.at("bankAccountNumber"), "99887766");
}

TEST_F(ZotaBankCardForm, AUserWithoutAnAccountSavesOneOnTheWayToTheSummary) {
  signIn(kNoAccountUser);
  setRegion("JP");
  auto withdrawal = std::make_shared<OVApplicationWithdrawViewController>();
  withdrawal->setChannelModel(zota());
  push(withdrawal);
  ASSERT_TRUE(waitFor([&] { return withdrawal->pageInfoModel && withdrawal->feeInfoModel && withdrawal->amoutCell; }));
  testsupport::clearListedPopups();
  type(*withdrawal->amoutCell->input->inputView(), "100");
  withdrawal->nexButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);

  auto form = waitForTop<BankCardForm>();
  ASSERT_TRUE(form) << "no account on file: the form opens";
  ASSERT_TRUE(waitFor([&] { return form->infoCell && form->codeCell && !form->accoutTypes.empty(); }));
  EXPECT_EQ(form->amount, "100");
  auto& row = *form->infoCell;
  typeInto(row.jpKanakataView, "スズキ ハナコ");
  pickAccountType(*form, "1");
  pickBank(*form, "MUFG Bank");
  typeInto(row.jpBranchView, "Marunouchi");
  typeInto(row.bankAccountNumberView, "0011223344");
  typeCode(*form);
  ASSERT_TRUE(form->submitButton->isEnabled());
  shot("zota-bank-form-filled");

  press(form->submitButton);
  auto summary = waitForTop<ZotaSummary>();
  ASSERT_TRUE(summary);
  ASSERT_TRUE(waitFor([&] { return !summary->rows().empty(); }));
  const auto& rows = summary->rows()[0];
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[0].second, "Hanako Suzuki");
  EXPECT_EQ(rows[3].second, "MUFG Bank");
  EXPECT_EQ(rows[5].second, "3344");
  shot("zota-bank-form-saved-summary");

  summary->confirmButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  std::shared_ptr<OVApplicationWithdrawConfirmView> confirm;
  ASSERT_TRUE(waitFor([&] {
    auto all = testsupport::listedPopups<OVApplicationWithdrawConfirmView>();
    return !all.empty() && (confirm = all.back());
  })) << "the withdrawal goes on to its confirmation";
  EXPECT_EQ(confirm->cardIssureView->valueLabel()->text(), "MUFG Bank (3344)");
}

}  // namespace zotaformtest
