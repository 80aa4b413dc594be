// The settings area against the simulated back end: the notification switches kept on the server,
// the version row, and account deletion on both routes (the demo route ends logged out at the
// root; the review route sends the identity form, and the back end then reports the request as
// under review). Each case signs in a user of its own where the back end's state would carry over.
#include "ScreenFlowFixture.h"

#include "CATEGORY/OVDateFormatter.h"
#include "COMMON/CODE/OVApplicationCommonCodeController.h"
#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/ROWITEM/OVItemCells.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "ACCOUNT/VW/OVTradeActiveLiveReviewSheetView.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "TRADE/ML/OVTradePositionModel.h"
#include "Notifications/HeadlessNotificationCenter.h"
#include "Photos/HeadlessPhotoPicker.h"
#include "SETTING/VC/OVApplicationAboutUsViewController.h"
#include "SETTING/VC/OVApplicationNoticeEmailSettingViewController.h"
#include "SETTING/VC/OVApplicationNoticePushSettingViewController.h"
#include "SETTING/VW/OVApplicationNoticeSettingTipView.h"
#include "SETTING/VC/OVApplicationSettingController.h"
#include "SETTING/VC/OVApplicationWriteOffInfoViewController.h"
#include "SETTING/VW/OVApplicationWriteOffReviewSheetView.h"
#include "COMPONENT/PICKER/OVDatePicker.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Switch.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationNomalInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "WITHDRAW/VW/OVApplicationWithdrawZotaFillCodeTableViewCell.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using resttest::ScreenFlowTest;
namespace json = boost::json;

std::string paramIn(const json::object& request, const char* key) {
  const auto* params = request.if_contains("params");
  const auto* v = params && params->is_object() ? params->get_object().if_contains(key) : nullptr;
  return v && v->is_string() ? std::string(v->get_string()) : "";
}

class SettingAccountDeletion : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    OVSetLocalizedStringsStandIn({{"_", "_"}});  // every other key answers itself
    photos::HeadlessPhotoPicker::reset();
    testsupport::solidImage(60, 40, 0xFF3366CC)->writePng(photo_.string());
  }
  void TearDown() override {
    closeScreens();
    photos::HeadlessPhotoPicker::reset();
    notifications::UserNotificationCenter::setFactory({});  // a fresh centre: no status or thread left set
    OVCustomerManager::sharedManager().logout();
    OVTradeAccountManager::shardManager().reset();
    OVSwitchManager::resetForTesting();
    foundation::RunLoop::main().runPending();
    RestTest::TearDown();
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }
  static void settle() { foundation::RunLoop::main().runPending(); }

  // Signs in and waits for the accounts, the capital and the positions the deletion checks read.
  void signIn(const std::string& mobile) {
    m();
    logIn(mobile);
    waitForAccounts();
  }
  void signInNewUser() {
    static int next = 0;
    m();
    registerAndLogIn("81-1395555" + std::to_string(1000 + next++));
    waitForAccounts();
  }
  void waitForAccounts() {
    ASSERT_TRUE(waitFor([] { return !m().accountList.empty() && m().capitalModel && OVCustomerManager::sharedManager().user(); }));
    settle();
  }
  std::shared_ptr<OVApplicationAboutUsViewController> aboutUs() {
    auto screen = push(std::make_shared<OVApplicationAboutUsViewController>());
    return screen;
  }
  // The one alert shown now, once it is listed.
  static std::shared_ptr<OVPopup> alert() {
    std::shared_ptr<OVPopup> found;
    waitFor([&] {
      auto list = testsupport::listedPopups<OVPopup>();
      if (!list.empty()) found = list.back();
      return found != nullptr;
    });
    return found;
  }
  // Taps the alert's button titled `title`: the alert goes, then its action runs.
  static void press(const std::shared_ptr<OVPopup>& popup, const std::string& title) {
    for (const auto& button : popup->buttons())
      if (button->currentTitle() == title) {
        button->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
        waitFor([&] { return testsupport::listedPopups<OVPopup>().empty() || testsupport::listedPopups<OVPopup>().back() != popup; });
        return;
      }
    ADD_FAILURE() << "no button " << title;
  }
  static size_t sent(const std::string& path) { return control().requests(path).size(); }
  void tapDeletion(OVApplicationAboutUsViewController& screen) {
    screen.didSelectRowAtIndexPath(*screen.tableView(), ui::IndexPath::forRow(6, 0));
  }
  // Taps the deletion on a fresh About us screen; answers the alert it meets.
  std::shared_ptr<OVPopup> alertOnDeletion() {
    tapDeletion(*aboutUs());
    return alert();
  }
  // The warning of four tips, answered with "continue".
  void continuePastWarning() {
    auto warning = alert();
    ASSERT_TRUE(warning);
    EXPECT_EQ(warning->title(), std::optional<std::string>("Setting_Write_Off_Confirm_Title"));
    EXPECT_EQ(warning->content(), "Setting_Write_Off_Confirm_Tip1\nSetting_Write_Off_Confirm_Tip2\n"
                                  "Setting_Write_Off_Confirm_Tip3\nSetting_Write_Off_Confirm_Tip4");
    press(warning, "Setting_Write_Off_Continue");
  }

  testsupport::TemporaryFolder folder_;
  std::filesystem::path photo_ = folder_.path() / "selfie.png";
};

TEST_F(SettingAccountDeletion, ADemoOnlyUserDeletesAfterTheCodeAndEndsLoggedOutAtTheRoot) {
  signInNewUser();
  auto screen = aboutUs();
  tapDeletion(*screen);
  continuePastWarning();
  ASSERT_TRUE(waitFor([] { return sent("/user/vcode/send") > 0; }));
  EXPECT_EQ(paramIn(lastRequest("/user/vcode/send"), "type"), "PHONE");
  EXPECT_EQ(paramIn(lastRequest("/user/vcode/send"), "dest"), OVCustomerManager::sharedManager().user()->mobile)
      << "to the user's own phone";
  EXPECT_EQ(sent("/user/auth/userDestroyStatus"), 0u) << "the demo route asks no status";
  ASSERT_TRUE(waitFor([&] { return messageHudText(*screen->view()) == std::optional<std::string>("Register_Code_Title"); }));
  auto page = waitForTop<OVApplicationCommonCodeController>();
  ASSERT_TRUE(page) << "the code page opens half a second later";
  page->submitBlock("8888");
  auto last = alert();
  ASSERT_TRUE(last);
  EXPECT_EQ(last->content(), "Setting_Write_Off_Final_Tip");
  press(last, "Btn_Confirm");
  ASSERT_TRUE(waitFor([] { return !OVCustomerManager::sharedManager().isLogin(); }));
  EXPECT_EQ(paramIn(lastRequest("/user/auth/destruction"), "serverType"), "DEMO");
  EXPECT_TRUE(topIs(first)) << "back at the root, logged out";
}

TEST_F(SettingAccountDeletion, TheBackEndRefusesADemoDeletionForAUserWithAUsableLiveAccount) {
  signIn("81-13800000007");
  const OVResponse code = answer([](OVCompletionClosure done) {
    OVCustomerNetService::sendCodeWithdest(std::string("81-13800000007"), std::string("PHONE"), std::nullopt, done);
  });
  ASSERT_EQ(code.responseCode, 200);
  const OVResponse refused = answer([](OVCompletionClosure done) {
    OVCustomerNetService::destructionWithServerType("DEMO", "888888", std::nullopt, std::nullopt, std::nullopt,
                                                    std::nullopt, done);
  });
  EXPECT_EQ(refused.responseCode, 400);
  EXPECT_TRUE(OVCustomerManager::sharedManager().isLogin());
}

TEST_F(SettingAccountDeletion, OpenPositionsStopTheLiveRouteBeforeTheRiskRequest) {
  signIn("81-13800000002");
  m().setPositionArray({std::make_shared<OVTradePositionModel>()});  // as the last poll found them
  auto positions = alertOnDeletion();
  ASSERT_TRUE(positions);
  EXPECT_EQ(positions->content(), "Setting_Write_Off_Position_Tip");
  EXPECT_EQ(sent("/user/auth/userDestroyStatus"), 1u);
  EXPECT_EQ(sent("/pay/withdraw/risk"), 0u);
}

TEST_F(SettingAccountDeletion, FundsAboveTheLimitLeadToTheWithdrawal) {
  signIn("81-13800000007");
  auto balance = alertOnDeletion();
  ASSERT_TRUE(balance);
  EXPECT_EQ(balance->content(), "Setting_Write_Off_Balance_Tip");
  EXPECT_EQ(sent("/pay/withdraw/risk"), 1u);
}

TEST_F(SettingAccountDeletion, AFailedRiskRequestShowsItsMessage) {
  signIn("81-13800000007");
  control().fault({{"path", "/pay/withdraw/risk"}, {"code", 500}, {"msg", "risk desk closed"}});
  auto screen = aboutUs();
  tapDeletion(*screen);
  EXPECT_TRUE(waitFor([&] { return messageHudText(*screen->view()) == std::optional<std::string>("risk desk closed"); }));
  EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty());
}

// The live user with a small balance: the tip, the warning, the form, the review sheet; after that
// the status answers "SUBMIT" and the flow shows only the review sheet.
TEST_F(SettingAccountDeletion, TheIdentityFormSendsALiveRequestAndTheNextStartShowsTheReviewSheet) {
  signIn("81-13800000008");
  auto tip = alertOnDeletion();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->content(), "Setting_Write_Off_Tip") << "20 is above 0 and not above 25";
  EXPECT_EQ(tip->actions().size(), 2u);
  press(tip, "Btn_Continue");  // the secondary style goes on
  continuePastWarning();
  auto form = waitForTop<OVApplicationWriteOffInfoViewController>();
  ASSERT_TRUE(form) << "the live route opens the identity form, no code request";
  EXPECT_EQ(sent("/user/vcode/send"), 0u);
  ASSERT_TRUE(waitFor([&] { return !form->documentTypes.empty(); }));

  form->name = "Kenji Sato";
  form->birth = "1985-03-02";
  form->certificate = form->documentTypes[0].name;
  form->certificateType = form->documentTypes[0].type;
  form->cardNumber = "P7777";
  photos::HeadlessPhotoPicker::queueChoice({photo_});
  form->selfieButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return form->selfieImageUrl.has_value(); }));
  EXPECT_EQ(paramIn(lastRequest("/common/upload"), "uploadType"), "USER_IDENTITY");
  form->tableView()->layoutIfNeeded();
  ASSERT_TRUE(form->codeCell);
  form->codeCell->p_sendAction();
  ASSERT_TRUE(waitFor([] { return sent("/user/vcode/send") > 0; }));
  form->code = "888888";
  form->nameInputView->textField()->setText(form->name);
  form->birthInputView->textField()->setText(form->birth);
  form->certificateInputView->textField()->setText(form->certificate);
  form->cardInputView->textField()->setText(form->cardNumber);
  shot("deletion-identity-form");
  form->p_onSubmitAction();
  auto final = alert();
  ASSERT_TRUE(final);
  press(final, "Btn_Confirm");
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVTradeActiveLiveReviewSheetView>().empty(); }));
  const auto request = lastRequest("/user/auth/destruction");
  EXPECT_EQ(paramIn(request, "serverType"), "LIVE");
  EXPECT_EQ(paramIn(request, "idNo"), "P7777");
  EXPECT_EQ(paramIn(request, "documentType"), form->certificateType);
  EXPECT_EQ(paramIn(request, "name"), "Kenji Sato");
  EXPECT_EQ(paramIn(request, "img"), *form->selfieImageUrl);
  EXPECT_EQ(paramIn(request, "birthday"), "") << "the birthday is never sent";
  EXPECT_EQ(navigation->topViewController(), form) << "only the sheet's dismissal pops";
  testsupport::listedPopups<OVTradeActiveLiveReviewSheetView>().back()->ov_dismissPopup();
  EXPECT_TRUE(topIs(first));
  EXPECT_TRUE(OVCustomerManager::sharedManager().isLogin());

  // Sending again while under review: 551 and the form keeps its values.
  testsupport::clearListedPopups();
  auto again = push(std::make_shared<OVApplicationWriteOffInfoViewController>());
  again->name = "Kenji Sato";
  again->code = "888888";
  again->p_writeOff();
  ASSERT_TRUE(waitFor([&] {
    return messageHudText(*again->view()) == std::optional<std::string>("Setting_Write_Off_In_Review");
  }));
  EXPECT_EQ(again->name, "Kenji Sato");
  navigation->popToRootViewController(false);
  settle();

  auto later = aboutUs();
  control().clearRequests();
  tapDeletion(*later);
  ASSERT_TRUE(waitFor([] { return !testsupport::listedPopups<OVApplicationWriteOffReviewSheetView>().empty(); }));
  EXPECT_EQ(sent("/pay/withdraw/risk"), 0u) << "no other check runs";
  foundation::RunLoop::main().runFor(0.5);  // the sheet's rise, for the picture only
  shot("deletion-review-sheet");
}

TEST_F(SettingAccountDeletion, TheDocumentSheetAndTheBirthdayPickerFillTheirRows) {
  signIn("81-13800000007");
  auto form = push(std::make_shared<OVApplicationWriteOffInfoViewController>());
  ASSERT_TRUE(waitFor([&] { return form->documentTypes.size() > 1; }));
  form->tableView()->layoutIfNeeded();
  ASSERT_TRUE(form->certificateInputView && form->birthInputView);

  testsupport::clearListedPopups();
  form->p_showDocumentTypeSheet();
  settle();
  auto sheets = testsupport::listedPopups<OVBottomSheetPopup>();
  ASSERT_EQ(sheets.size(), 1u);
  ASSERT_EQ(sheets[0]->actions.size(), form->documentTypes.size()) << "one row a type, in their order";
  sheets[0]->didSelectRowAtIndexPath(*sheets[0]->tableView, {0, 1});
  ASSERT_TRUE(waitFor([&] { return !form->certificate.empty(); }));
  EXPECT_EQ(form->certificate, form->documentTypes[1].name);
  EXPECT_EQ(form->certificateType, form->documentTypes[1].type);
  EXPECT_EQ(form->certificateInputView->textField()->text(), form->documentTypes[1].name);

  // The picker opens on the birthday already given and reports each pick into the row.
  form->birth = "1985-03-02";
  form->p_showBirthdayPickerView();
  settle();
  std::shared_ptr<OVDatePicker> picker;
  std::function<void(const ui::View&)> find = [&](const ui::View& in) {
    for (const auto& view : in.subviews()) {
      if (auto shown = std::dynamic_pointer_cast<OVDatePicker>(view)) picker = shown;
      find(*view);
    }
  };
  find(*window);
  ASSERT_TRUE(picker);
  EXPECT_EQ(OVDateFormatter("yyyy-MM-dd").stringFromDate(picker->selectDate()), "1985-03-02");
  picker->resultBlock(foundation::Date(0), "1990-07-14");
  EXPECT_EQ(form->birth, "1990-07-14");
  EXPECT_EQ(form->birthInputView->textField()->text(), "1990-07-14");
  picker->dismiss();
}

TEST_F(SettingAccountDeletion, TheFormChecksEveryFieldAndSendsNothingWithoutTheSelfie) {
  signIn("81-13800000007");
  auto form = push(std::make_shared<OVApplicationWriteOffInfoViewController>());
  ASSERT_TRUE(waitFor([&] { return !form->documentTypes.empty(); }));
  form->tableView()->layoutIfNeeded();
  form->name = "Hanako";
  form->birth = "1990-01-01";
  form->certificateType = "PASSPORT";
  form->cardNumber = "P1";
  form->code = "888888";
  form->p_onSubmitAction();
  EXPECT_TRUE(ui::hasAnimation(*form->selfieButton, "shake"));
  EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty()) << "nothing is asked or sent";

  // A first upload, then a second that fails: the first one is forgotten.
  photos::HeadlessPhotoPicker::queueChoice({photo_});
  form->selfieButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return form->selfieImageUrl.has_value(); }));
  control().fault({{"path", "/common/upload"}, {"code", 500}, {"msg", "upload refused"}});
  photos::HeadlessPhotoPicker::queueChoice({photo_});
  form->selfieButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return !form->selfieImageUrl.has_value(); }));
  EXPECT_FALSE(form->selfieButton->isSelected()) << "the tip shows again";
  control().clearFaults();

  form->code.clear();
  form->selfieImageUrl = "/s.png";
  form->p_onSubmitAction();
  ASSERT_TRUE(form->codeCell);
  EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty());

  // The name row takes 80 characters, not 81.
  auto& field = *form->nameInputView->textField();
  replaceText(field, "");
  field.insertText(std::string(80, 'a'));
  field.insertText("a");
  EXPECT_EQ(field.text().size(), 80u);
  EXPECT_EQ(form->name.size(), 80u);
}

TEST_F(SettingAccountDeletion, ASwitchTurnedOffStaysOffOnReopeningAndARefusalMovesItBack) {
  signIn("81-13800000002");
  OVSwitchManager::sharedManager();
  ASSERT_TRUE(waitFor([] { return OVSwitchManager::sharedManager().isSetted(); }));
  auto page = push(std::make_shared<OVApplicationNoticePushSettingViewController>());
  auto row = [&](const std::shared_ptr<OVApplicationNoticePushSettingViewController>& p) {
    return std::dynamic_pointer_cast<OVItemSwitchCell>(
        p->cellForRowAtIndexPath(*p->tableView(), ui::IndexPath::forRow(0, 0)));
  };
  auto alarm = row(page);
  ASSERT_TRUE(alarm && alarm->aSwitch->isOn());
  alarm->aSwitch->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([] { return !OVSwitchManager::switchForType(200); }));
  const auto request = lastRequest("/common/switch/updateSwitch");
  EXPECT_EQ(paramIn(request, "type"), "MARKET_ALARM");
  EXPECT_EQ(paramIn(request, "status"), "DISABLE");
  navigation->popToRootViewController(false);
  settle();
  auto reopened = push(std::make_shared<OVApplicationNoticePushSettingViewController>());
  EXPECT_FALSE(row(reopened)->aSwitch->isOn());

  control().fault({{"path", "/common/switch/updateSwitch"}, {"code", 500}, {"msg", "busy"}});
  auto refused = row(reopened);
  refused->aSwitch->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(refused->aSwitch->isOn());
  EXPECT_TRUE(waitFor([&] { return !refused->aSwitch->isOn(); })) << "back to the cached off";
  control().clearFaults();
  // Leave the user's switch as the seed has it.
  refused->aSwitch->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([] { return OVSwitchManager::switchForType(200); }));
}

TEST_F(SettingAccountDeletion, TheVersionRowSaysTheApplicationIsCurrent) {
  auto settings = push(std::make_shared<OVApplicationSettingController>());
  const auto types = settings->rowTypes();
  const auto at = std::find(types.begin(), types.end(), int64_t(OVApplicationSettingController::kVersionRow));
  ASSERT_NE(at, types.end());
  settings->didSelectRowAtIndexPath(*settings->tableView(), ui::IndexPath::forRow(at - types.begin(), 0));
  EXPECT_TRUE(waitFor([&] {
    return messageHudText(*settings->view()) == std::optional<std::string>("Setting_Version_Already_Latest");
  }));
}

TEST_F(SettingAccountDeletion, TheSettingsScreensAsTheUserSeesThem) {
  OVSetLocalizedStringsStandIn({});  // the shipped texts
  push(std::make_shared<OVApplicationSettingController>());
  shot("settings-signed-out");
  navigation->popToRootViewController(false);
  settle();
  signIn("81-13800000001");
  ASSERT_TRUE(waitFor([] { return OVSwitchManager::sharedManager().isSetted(); }));
  push(std::make_shared<OVApplicationSettingController>());
  shot("settings-signed-in");
  navigation->popToRootViewController(false);
  settle();

  // Denied notifications, answered on the platform's own thread as the device does.
  auto* centre = notifications::HeadlessNotificationCenter::current();
  ASSERT_NE(centre, nullptr);
  centre->setAuthorizationStatus(notifications::AuthorizationStatus::Denied);
  auto page = push(std::make_shared<OVApplicationNoticePushSettingViewController>());
  ASSERT_TRUE(waitFor([&] { return page->tableView()->tableHeaderView() != nullptr; }));
  EXPECT_EQ(page->tableView()->tableHeaderView()->bounds().height(), OVApplicationNoticeSettingTipView::kViewHeight);
  shot("settings-push-banner");
  centre->setAuthorizationStatus(std::nullopt);
  push(std::make_shared<OVApplicationNoticeEmailSettingViewController>());
  shot("settings-email");
  navigation->popToRootViewController(false);
  settle();
  push(std::make_shared<OVApplicationAboutUsViewController>());
  shot("about-us-signed-in");
}

}  // namespace
