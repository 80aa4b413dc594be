// The EPAY payee details against the simulated back end: the form's rows by region, its prefill
// and Clear, the check that scrolls to and marks the first failing row, the save and what the
// navigation stack looks like after it, and the payee summary's confirmation. Driven as a person
// would in a key window.
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/INPUT/InputAnimationView.h"
#include "COMMON/POPUP/OVPopup.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationRegionModel.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/Button.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "WITHDRAW/ML/OVApplicationWithdrawAuthInputCellModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/ML/OVApplicationWithdrawInfoModel.h"
#include "WITHDRAW/VC/OVApplicationOldTopupAuthSelectBankController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuditResultViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthInfoViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawAuthInputViewController.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputNormalCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputGenderCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputPairCells.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAuthInputPhoneCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawConfirmView.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillCodeTableViewCell.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using resttest::ScreenFlowTest;
using Form = OVApplicationWithdrawAuthInputViewController;

class PayeeFlow : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    logIn();
    // The sign-in takes the account's region first; the tests choose theirs after it.
    bool loaded = false;
    OVTradeAccountManager::shardManager().getMTOpenUserInfoOnCompletionBlock([&](auto&&...) { loaded = true; });
    ASSERT_TRUE(waitFor([&] { return loaded && OVTradeAccountManager::shardManager().openInfo.has_value(); }));
    // The withdrawal goes out from the current account.
    bool listed = false;
    OVTradeAccountManager::shardManager().getMTAccountList([&](auto&&...) { listed = true; });
    ASSERT_TRUE(waitFor([&] { return listed && !OVTradeAccountManager::shardManager().accountList.empty(); }));
    foundation::RunLoop::main().runFor(0.3);
  }
  void TearDown() override {
    setRegion("JP");
    ScreenFlowTest::TearDown();
  }
  static void setRegion(const std::string& code) {
    auto region = std::make_shared<OVApplicationRegionModel>();
    region->code = code;
    OVApplicationRunInfo::sharedManager().updateRegion(region);
  }
  static std::shared_ptr<OVApplicationWithdrawChannelModel> epay() {
    auto channel = std::make_shared<OVApplicationWithdrawChannelModel>();
    channel->id = "1";
    channel->type = "EPAY";
    return channel;
  }
  std::shared_ptr<Form> openForm(const std::string& region, std::shared_ptr<OVApplicationWithdrawInfoModel> info = nullptr,
                                 bool isUpdate = false) {
    setRegion(region);
    auto form = std::make_shared<Form>();
    form->amount = "100";
    form->channelModel = epay();
    form->drawInfoModel = std::move(info);
    form->isUpdate = isUpdate;
    push(form);
    EXPECT_TRUE(waitFor([&] { return !form->sections().empty(); })) << region;
    window->layoutIfNeeded();
    return form;
  }
  // Everything a BR payee needs, as typed into the rows.
  static void fillBR(OVApplicationWithdrawInfoModel& info) {
    info.cpf = "12345678909";
    info.firstname = "Ana";
    info.lastname = "Silva";
    info.issueDate = "2020-01-01";
    info.expireDate = "2031-01-01";
    info.cardBank = "Banco do Brasil";
    info.bankId = "1";
    info.locationId = "BR";
    info.branchCode = "0001";
    info.cardNumber = "12345678";
    info.accountType = "CHECKING";
    info.accountTypeDesc = "Checking";
    info.phone = "55-11987654321";
    info.email = "ana@example.com";
    info.city = "Sao Paulo";
    info.address = "Rua A, 12";
    info.birthdayDate = "1990-05-06";
    info.gender = "FEMALE";
  }
  // Shows the code row (scrolling creates it), asks for a code and types it.
  void typeCode(Form& form, const std::string& code) {
    form.p_scrollToIndexPathWithType(OVWithdrawAuthRowTypeVerifyCode);
    ASSERT_NE(form.codeCell, nullptr);
    form.codeCell->p_sendAction();
    waitFor([&] { return form.codeCell->timer() != nullptr; });
    type(*form.codeCell->field, code);
  }
  static bool lineIsRed(const InputAnimationView& input) {
    return input.bottomLineView->backgroundColor() == OVApplicationThemeManager::sharedManager().errorTipColor ||
           input.bottomLineView->backgroundColor() == ui::Color::rgb255(255, 0, 0);
  }
  // The row's top sits at the top of the list, or as near as the end of the list lets it.
  static bool scrolledToTop(Form& form, uint64_t rowType) {
    auto table = form.tableView();
    const double rowTop = table->rectForRowAtIndexPath(form.p_getIndexWithType(rowType)).minY();
    const double end = table->contentSize().height - table->bounds().height() + table->adjustedContentInset().bottom;
    return std::abs(std::min(rowTop, std::max(0.0, end)) - table->contentOffset().y) < 1;
  }
};

// Rows and prefill -------------------------------------------------------------------------------

TEST_F(PayeeFlow, BrazilLoadsTheAccountTypesBeforeItsRowsAndLabelsByRegion) {
  auto br = openForm("BR");
  ASSERT_TRUE(br->accountTypes.has_value()) << "the account types are there when the rows are";
  EXPECT_FALSE(br->accountTypes->empty());
  EXPECT_NE(br->p_getModelFromDataSource(OVWithdrawAuthRowTypeCpf), nullptr);
  EXPECT_EQ(br->p_getModelFromDataSource(OVWithdrawAuthRowTypeAccountNumber)->keyboardType, 4);
  shot("payee-form-br");
  navigation->popViewController(false);

  auto de = openForm("DE");
  EXPECT_FALSE(de->accountTypes.has_value()) << "only BR and AR ask for account types";
  EXPECT_EQ(de->p_getModelFromDataSource(OVWithdrawAuthRowTypeBranchCode)->placeholder, "SWIFT Code");
  EXPECT_EQ(de->p_getModelFromDataSource(OVWithdrawAuthRowTypeAccountNumber)->placeholder, "IBAN");
  EXPECT_EQ(de->p_getModelFromDataSource(OVWithdrawAuthRowTypeAccountNumber)->keyboardType, 0);
  EXPECT_EQ(de->p_getModelFromDataSource(OVWithdrawAuthRowTypeAccountType), nullptr);
  shot("payee-form-de");
}

TEST_F(PayeeFlow, ANewPayeeStartsFromTheIdentityCheckAndClearBringsThatBack) {
  struct Case {
    std::string documentType, idType;
  };
  for (const Case& c : {Case{"PASSPORT", "Passport"}, Case{"DRIVING_LICENCE", "DRIVING_LICENCE"}}) {
    SCOPED_TRACE(c.documentType);
    auto& open = *OVTradeAccountManager::shardManager().openInfo;
    open.documentType = c.documentType;
    open.documentNo = "P1000001";
    open.email = "demo@demo.invalid";
    auto form = openForm("JP", nullptr, true);
    const auto& info = *form->drawInfoModel;
    EXPECT_EQ(info.idType, c.idType) << "the type's name, else its code";
    EXPECT_EQ(info.idNumber, "P1000001");
    EXPECT_EQ(info.email, "demo@demo.invalid");
    EXPECT_EQ(info.gender, "") << "no gender chosen for the user";
    EXPECT_FALSE(form->p_getModelFromDataSource(OVWithdrawAuthRowTypeIdType)->enabled);
    EXPECT_FALSE(form->p_getModelFromDataSource(OVWithdrawAuthRowTypeIdNumber)->enabled);

    form->drawInfoModel->firstname = "Ana";
    form->drawInfoModel->gender = "MALE";
    typeCode(*form, "8888");
    form->p_onClearAction();
    auto popups = testsupport::listedPopups<OVPopup>();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->content(), "Clear everything you entered in this form?");
    popups[0]->actions().at(1)->press();
    EXPECT_EQ(form->drawInfoModel->idType, c.idType);
    EXPECT_EQ(form->drawInfoModel->email, "demo@demo.invalid");
    EXPECT_EQ(form->drawInfoModel->firstname, "");
    EXPECT_EQ(form->drawInfoModel->gender, "");
    EXPECT_TRUE(form->isUpdate) << "Clear keeps the update flag";
    EXPECT_EQ(form->codeCell->code(), "8888") << "and the typed code";
    testsupport::clearListedPopups();
    navigation->popViewController(false);
  }
}

// Check ------------------------------------------------------------------------------------------

TEST_F(PayeeFlow, TheFirstFailingRowIsScrolledToTheTopAndMarked) {
  struct Case {
    const char* what;
    std::function<void(OVApplicationWithdrawInfoModel&)> change;
    uint64_t row;
    std::function<bool(Form&)> marked;
  };
  auto textLineRed = [](uint64_t row) {
    return [row](Form& f) {
      auto cell = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputNormalCell>(f.p_getCellWithType(row));
      return cell && lineIsRed(*cell->animationView);
    };
  };
  const std::vector<Case> cases = {
      {"Jean-Luc", [](auto& i) { i.firstname = "Jean-Luc"; }, OVWithdrawAuthRowTypeName,
       [](Form& f) {
         auto names = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputNameCell>(f.p_getCellWithType(OVWithdrawAuthRowTypeName));
         return names && lineIsRed(*names->firstNameView);
       }},
      {"86-", [](auto& i) { i.phone = "86-"; }, OVWithdrawAuthRowTypePhone,
       [](Form& f) {
         auto phone = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputPhoneCell>(f.p_getCellWithType(OVWithdrawAuthRowTypePhone));
         return phone && phone->phoneInputView->showsRedErrorLine();
       }},
      {"São Paulo", [](auto& i) { i.city = "São Paulo"; }, OVWithdrawAuthRowTypeCity, textLineRed(OVWithdrawAuthRowTypeCity)},
      {"BR branch code before account type", [](auto& i) { i.branchCode.clear(), i.accountType.clear(); },
       OVWithdrawAuthRowTypeBranchCode, textLineRed(OVWithdrawAuthRowTypeBranchCode)},
      {"empty gender", [](auto& i) { i.gender.clear(); }, OVWithdrawAuthRowTypeGender,
       [](Form& f) {
         auto gender = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputGenderCell>(f.p_getCellWithType(OVWithdrawAuthRowTypeGender));
         return gender && gender->genderLabel->textColor() == OVApplicationThemeManager::sharedManager().errorTipColor;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto form = openForm("BR");
    fillBR(*form->drawInfoModel);
    c.change(*form->drawInfoModel);
    form->confirmButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_TRUE(scrolledToTop(*form, c.row));
    EXPECT_TRUE(c.marked(*form));
    if (c.row == OVWithdrawAuthRowTypeCity) shot("payee-form-br-city-marked");
    EXPECT_TRUE(control().requests("/pay/withdraw/user/add").empty());
    navigation->popViewController(false);
  }
}

TEST_F(PayeeFlow, ACodeRowNeverShownIsCreatedAndMarkedAndAShortCodeFails) {
  auto form = openForm("BR");
  fillBR(*form->drawInfoModel);
  ASSERT_EQ(form->codeCell, nullptr) << "the code row is below the first screen";
  form->confirmButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_NE(form->codeCell, nullptr) << "scrolling to it created it";
  EXPECT_TRUE(scrolledToTop(*form, OVWithdrawAuthRowTypeVerifyCode));
  EXPECT_EQ(form->codeCell->bottomLine->backgroundColor(), ui::Color::rgba(1, 0, 0)) << "and marked it";

  typeCode(*form, "888");
  form->confirmButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_TRUE(control().requests("/pay/withdraw/user/add").empty()) << "3 characters never go out";
}

// Save -------------------------------------------------------------------------------------------

TEST_F(PayeeFlow, ASaveSendsTheDetailsOnceThenTheSummaryTakesTheFormsPlace) {
  auto form = openForm("BR");
  fillBR(*form->drawInfoModel);
  form->drawInfoModel->branchName = "";
  typeCode(*form, "8888");
  form->confirmButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_FALSE(form->confirmButton()->isEnabled()) << "one request at a time";
  form->confirmButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto summary = waitForTop<OVApplicationWithdrawAuthInfoViewController>();
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(control().requests("/pay/withdraw/user/add").size(), 1u) << "a double tap sends one request";
  EXPECT_TRUE(control().requests("/pay/withdraw/user/update").empty());

  const auto params = lastRequest("/pay/withdraw/user/add").at("params").as_object();
  for (const char* key : {"address", "bankId", "cardBank", "city", "email", "firstname", "lastname", "phone", "gender",
                          "locationId", "cardNumber", "branchCode", "verifyCode", "cpf", "accountType", "accountTypeDesc"})
    EXPECT_TRUE(params.contains(key)) << key;
  for (const char* key : {"branchName", "idType", "idNumber", "documentType", "documentNo"})
    EXPECT_FALSE(params.contains(key)) << key;
  EXPECT_EQ(params.at("gender").as_string(), "FEMALE");
  EXPECT_EQ(params.at("verifyCode").as_string(), "8888");

  const auto& stack = navigation->viewControllers();
  ASSERT_EQ(stack.size(), 2u) << "the form left the stack";
  EXPECT_EQ(stack[0], first);
  EXPECT_EQ(summary->drawModel->cardNumber, "12345678");
}

TEST_F(PayeeFlow, TheBankPickedFromTheServersListIsShownAndSaved) {
  auto form = openForm("BR");
  fillBR(*form->drawInfoModel);
  form->drawInfoModel->branchName = "";
  form->p_scrollToIndexPathWithType(OVWithdrawAuthRowTypeBankName);
  auto row = std::dynamic_pointer_cast<OVApplicationWithdrawAuthInputArrowCell>(
      form->p_getCellWithType(OVWithdrawAuthRowTypeBankName));
  ASSERT_NE(row, nullptr);
  ASSERT_TRUE(row->tapBlock);
  row->tapBlock();
  auto picker = waitForTop<OVApplicationOldTopupAuthSelectBankController>();
  ASSERT_NE(picker, nullptr) << "the bank row opens the picker";
  ASSERT_TRUE(waitFor([&] { return !picker->dataSourceArray.empty(); }));
  replaceText(*picker->searchField(), "mizuho");
  ASSERT_EQ(picker->resultArray.size(), 1u);
  picker->didSelectRowAtIndexPath(*picker->tableView(), ui::IndexPath::forRow(0, 0));
  ASSERT_TRUE(topIs(form)) << "the picker closes onto the form";

  EXPECT_EQ(form->drawInfoModel->bankId, "3");
  EXPECT_EQ(form->drawInfoModel->locationId, "392");
  EXPECT_EQ(form->drawInfoModel->cardBank, "Mizuho Bank");
  EXPECT_EQ(row->animationView->textField()->text(), "Mizuho Bank");

  typeCode(*form, "8888");
  form->confirmButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_NE(waitForTop<OVApplicationWithdrawAuthInfoViewController>(), nullptr);
  const auto params = lastRequest("/pay/withdraw/user/add").at("params").as_object();
  EXPECT_EQ(params.at("bankId").as_string(), "3");
  EXPECT_EQ(params.at("locationId").as_string(), "392");
  EXPECT_EQ(params.at("cardBank").as_string(), "Mizuho Bank");
}

TEST_F(PayeeFlow, EditingFromTheSummaryUpdatesItAndReturnsToIt) {
  auto info = std::make_shared<OVApplicationWithdrawInfoModel>();
  fillBR(*info);
  setRegion("BR");
  auto summary = push(OVApplicationWithdrawAuthInfoViewController::initDrawModel(info, "100", epay()));
  summary->p_gotoAuthInputController();
  auto form = waitForTop<Form>();
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->isUpdate);
  ASSERT_TRUE(waitFor([&] { return !form->sections().empty(); }));
  form->drawInfoModel->city = "Rio de Janeiro";
  typeCode(*form, "8888");
  form->confirmButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(topIs(summary));
  EXPECT_EQ(control().requests("/pay/withdraw/user/update").size(), 1u);
  EXPECT_TRUE(control().requests("/pay/withdraw/user/add").empty());
  bool shown = false;
  for (const auto& row : summary->sections().at(1)) shown |= row.second == "Rio de Janeiro";
  EXPECT_TRUE(shown) << "the summary shows the edit";
  EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

TEST_F(PayeeFlow, AWrongCodeKeepsEverythingForAnotherTry) {
  auto form = openForm("BR");
  fillBR(*form->drawInfoModel);
  typeCode(*form, "1234");
  form->confirmButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return messageHudText(*form->view()).has_value(); }));
  EXPECT_TRUE(form->confirmButton()->isEnabled());
  EXPECT_EQ(form->codeCell->code(), "1234");
  EXPECT_EQ(form->drawInfoModel->cardNumber, "12345678");
  EXPECT_TRUE(topIs(form));
}

// Summary ----------------------------------------------------------------------------------------

TEST_F(PayeeFlow, TheSummaryAsksForThePreviewAndTheWithdrawalTakesItsPlace) {
  auto info = std::make_shared<OVApplicationWithdrawInfoModel>();
  fillBR(*info);
  setRegion("BR");
  auto channel = epay();
  channel->id = "7";  // the demo user's EPAY channel
  auto summary = push(OVApplicationWithdrawAuthInfoViewController::initDrawModel(info, "100", channel));
  shot("payee-summary-br");
  summary->confirmButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return summary->confirmView() != nullptr; }));
  const auto params = lastRequest("/pay/withdraw/common/calcOrder").at("params").as_object();
  EXPECT_EQ(params.at("money").as_string(), "100");
  EXPECT_EQ(params.at("channelId").as_string(), "7");
  EXPECT_FALSE(params.contains("accountId")) << "the server knows the account";
  foundation::RunLoop::main().runFor(0.6);  // the popup's animation
  shot("payee-summary-preview");

  summary->confirmView()->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto progress = waitForTop<OVApplicationWithdrawAuditResultViewController>();
  ASSERT_NE(progress, nullptr);
  foundation::RunLoop::main().runFor(0.6);  // the popup's animation
  shot("payee-summary-progress");
  const auto& stack = navigation->viewControllers();
  EXPECT_EQ(std::find(stack.begin(), stack.end(), summary), stack.end()) << "back never returns to the summary";
  EXPECT_EQ(stack.front(), first);
}

TEST_F(PayeeFlow, TheSummaryShowsTheOpeningsDocumentWhichTheSavedDetailsNeverHold) {
  const auto& opening = *OVTradeAccountManager::shardManager().openInfo;
  ASSERT_FALSE(opening.documentNo.empty());
  auto row = [](const OVApplicationWithdrawAuthInfoViewController& summary, const char* key) {
    for (const auto& [title, value] : summary.sections().at(0))
      if (title == key) return value;
    return std::string("(no row)");
  };
  setRegion("BR");
  struct Case {
    const char* name;
    std::string idType, idNumber;  // what the details hold
    std::string shownType, shownNumber;
  } cases[] = {
      {"details as the server keeps them", "", "", "Passport", opening.documentNo},
      {"details that carry a document keep it", "Identity card", "X123", "Identity card", "X123"},
  };
  ASSERT_EQ(opening.documentType, "PASSPORT");
  // The names of the types come late: the summary is drawn with the code first.
  control().fault({{"path", "/user/auth/documentType"}, {"delayMs", 300}});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto info = std::make_shared<OVApplicationWithdrawInfoModel>();
    fillBR(*info);
    info->idType = c.idType;
    info->idNumber = c.idNumber;
    auto summary = push(OVApplicationWithdrawAuthInfoViewController::initDrawModel(info, "100", epay()));
    window->layoutIfNeeded();
    ASSERT_TRUE(waitFor([&] { return row(*summary, "WithDraw_Auth_Basic_IDType") == c.shownType; }))
        << row(*summary, "WithDraw_Auth_Basic_IDType");
    EXPECT_EQ(row(*summary, "WithDraw_Auth_Basic_IDNumber"), c.shownNumber);
    // The row drawn on screen holds the late name whole, not the width of what it showed first.
    summary->tableView()->layoutIfNeeded();
    auto shown = summary->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0));
    ASSERT_TRUE(shown);
    shown->layoutIfNeeded();
    EXPECT_EQ(shown->detailTextLabel()->text(), c.shownType);
    EXPECT_NEAR(shown->detailTextLabel()->frame().width(), shown->detailTextLabel()->intrinsicContentSize().width, 1);
    EXPECT_TRUE(summary->confirmButton()->isEnabled());
    navigation->popViewController(false);
  }
}

TEST_F(PayeeFlow, APreviewRefusedShowsTheServersWordsAndNoPopup) {
  auto info = std::make_shared<OVApplicationWithdrawInfoModel>();
  fillBR(*info);
  setRegion("BR");
  auto summary = push(OVApplicationWithdrawAuthInfoViewController::initDrawModel(info, "100", epay()));  // unknown channel
  summary->confirmButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return messageHudText(*summary->view()).has_value(); }));
  EXPECT_EQ(*messageHudText(*summary->view()), "unknown channel");
  EXPECT_EQ(summary->confirmView(), nullptr);
  EXPECT_TRUE(topIs(summary));
}

TEST_F(PayeeFlow, EditingFromTheSummaryGoesBackToTheFormBelowIt) {
  auto form = openForm("BR");
  auto info = std::make_shared<OVApplicationWithdrawInfoModel>();
  fillBR(*info);
  auto summary = push(OVApplicationWithdrawAuthInfoViewController::initDrawModel(info, "100", epay()));
  summary->p_gotoAuthInputController();
  ASSERT_TRUE(waitFor([&] { return topIs(form); }));
  EXPECT_EQ(navigation->viewControllers().size(), 2u) << "no second form was opened";
}

}  // namespace
