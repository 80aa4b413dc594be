// The log-in screen, its guard, the code row and the calling-code picker against the simulated
// back end, driven as a person would in a key window.
#include "ScreenFlowFixture.h"

#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "Foundation/URLPatternRegistry.h"
#include "Foundation/UserDefaults.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "Services/KitJournal.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UIKit/Views/ProgressHUD.h"
#include "USER/LOGIN/VC/OVApplicationCountrySelectController.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "USER/LOGIN/VC/OVApplicationRegisterController.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPhoneInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"
#include "BASE/OVApplicationBaseViewController.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "support/ManualClock.h"
#include "UIKit/Gestures/TouchInjector.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using resttest::ScreenFlowTest;

class SignInFlow : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    OVSetLocalizedStringsStandIn({{"Net_Error", "Network error"}, {"Login_Msg_Phone_InValid", "Phone too short"}});
  }

  std::shared_ptr<OVApplicationLogInController> pushLogIn() {
    auto login = std::make_shared<OVApplicationLogInController>();
    push(login);
    login->view()->layoutIfNeeded();
    return login;
  }
  static void fill(OVApplicationLogInController& login, const std::string& number, const std::string& password) {
    login.phoneInputView()->setRegion("81");
    login.phoneInputView()->setPhone(number);
    auto& field = *login.pwdInputView()->textField();
    field.beginEditing();
    field.insertText(password);
    field.endEditing();
  }
  // Taps log in and waits for the answer to be handled.
  static void logInWith(OVApplicationLogInController& login) {
    bool answered = false;
    login.loginAnswerBlock = [&answered](const OVResponse&) { answered = true; };
    login.loginButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_TRUE(waitFor([&] { return answered; })) << "no answer";
    login.loginAnswerBlock = nullptr;
  }
  static std::optional<std::string> hudText(const ui::ViewPtr& view) {
    auto hud = ui::ProgressHUD::forView(*view);
    if (!hud || hud->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return hud->label()->text();
  }
};

// Log-in -----------------------------------------------------------------------------------------

TEST_F(SignInFlow, LogsInWithTheRegionPhoneAndGoesBackToTheScreenBefore) {
  auto login = pushLogIn();
  fill(*login, "13800000001", "demo1234");
  logInWith(*login);
  const auto sent = lastRequest("/user/auth/login");
  const auto& params = sent.at("params").as_object();
  EXPECT_EQ(params.at("mobile").as_string(), "81-13800000001");
  EXPECT_EQ(params.at("password").as_string(), "demo1234");
  EXPECT_FALSE(params.contains("inviteCode")) << "the hidden invitation field sends nothing";
  EXPECT_TRUE(OVCustomerManager::sharedManager().isLogin());
  EXPECT_TRUE(topIs(first));
  EXPECT_EQ(journalCount("attribution.customerUserID 10001"), 1u);
  EXPECT_EQ(journalCount("attribution.event login {\"method\":\"phone\""), 1u);
}

TEST_F(SignInFlow, FromTheRegistrationScreenSuccessGoesBackBelowIt) {
  auto a = std::make_shared<OVApplicationBaseViewController>();
  push(a);
  push(std::make_shared<OVApplicationRegisterController>());
  auto login = pushLogIn();
  fill(*login, "13800000001", "demo1234");
  logInWith(*login);
  EXPECT_TRUE(topIs(a)) << "both the log-in and the registration screens go";
  EXPECT_EQ(navigation->viewControllers().size(), 2u);
}

TEST_F(SignInFlow, OverARegistrationRootOnlyTheLogInScreenGoes) {
  auto registration = std::make_shared<OVApplicationRegisterController>();
  navigation->setViewControllers({registration}, false);
  foundation::RunLoop::main().runPending();
  auto login = pushLogIn();
  fill(*login, "13800000001", "demo1234");
  logInWith(*login);
  EXPECT_TRUE(topIs(registration));
}

TEST_F(SignInFlow, RefusedAnswersMarkThePasswordRowOrJustShowTheMessage) {
  struct Case {
    const char* name;
    const char* number;
    const char* password;
    bool redPassword;
  } cases[] = {
      {"wrong password (603)", "13800000001", "nope", true},
      {"no such phone (604)", "19999999999", "demo1234", true},
  };
  for (const auto& c : cases) {
    auto login = pushLogIn();
    fill(*login, c.number, c.password);
    logInWith(*login);
    EXPECT_EQ(login->pwdInputView()->showsRedErrorLine(), c.redPassword) << c.name;
    EXPECT_TRUE(hudText(login->view()).has_value()) << c.name << ": the server's message";
    EXPECT_NE(*hudText(login->view()), "") << c.name;
    EXPECT_EQ(navigation->topViewController(), login) << c.name << ": the screen stays";
    EXPECT_EQ(login->pwdInputView()->textField()->text(), c.password) << c.name << ": fields keep their contents";
    EXPECT_FALSE(OVCustomerManager::sharedManager().isLogin()) << c.name;
    navigation->popToRootViewController(false);
    foundation::RunLoop::main().runPending();
  }
  control().fault({{"path", "/user/auth/login"}, {"code", 500}, {"msg", "busy"}});
  auto login = pushLogIn();
  fill(*login, "13800000001", "demo1234");
  logInWith(*login);
  EXPECT_FALSE(login->pwdInputView()->showsRedErrorLine()) << "another code only shows the message";
  EXPECT_EQ(hudText(login->view()), "busy");
}

TEST_F(SignInFlow, AnAnswerWithoutAUsableTokenKeepsTheScreenAndLogsNothing) {
  // A missing token and a refused one are the same unusable answer to the screen.
  const std::pair<const char*, boost::json::object> answers[] = {
      {"no token", {{"userId", "10001"}}},
      {"CR/LF token", {{"userId", "10001"}, {"token", "abc\r\nX-Injected: 1"}}},
      {"number token", {{"userId", "10001"}, {"token", 123456}}},
  };
  for (const auto& [name, data] : answers) {
    control().fault({{"path", "/user/auth/login"}, {"data", data}});
    auto login = pushLogIn();
    fill(*login, "13800000001", "demo1234");
    logInWith(*login);
    EXPECT_FALSE(OVCustomerManager::sharedManager().isLogin()) << name;
    EXPECT_EQ(navigation->topViewController(), login) << name;
    EXPECT_EQ(hudText(login->view()), "Network error") << name;
    EXPECT_EQ(journalCount("attribution.event login"), 0u) << name;
    EXPECT_EQ(journalCount("attribution.customerUserID"), 0u) << name;
    EXPECT_FALSE(foundation::UserDefaults::standardUserDefaults().stringForKey("_kZUDLoginMobileKey_")) << name;
    navigation->popToRootViewController(false);
    foundation::RunLoop::main().runPending();
  }
}

TEST_F(SignInFlow, ReturnInThePasswordFieldLogsInOnlyWhenBothFieldsHoldText) {
  auto login = pushLogIn();
  login->phoneInputView()->setPhone("13800000001");
  auto& pwd = *login->pwdInputView()->textField();
  pwd.beginEditing();
  pwd.returnKey();
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_TRUE(control().requests("/user/auth/login").empty()) << "an empty password sends nothing";

  fill(*login, "13800000001", "demo1234");
  bool answered = false;
  login->loginAnswerBlock = [&answered](const OVResponse&) { answered = true; };
  pwd.beginEditing();
  pwd.returnKey();
  EXPECT_FALSE(pwd.isEditing()) << "the keyboard closes";
  EXPECT_TRUE(waitFor([&] { return answered; }));
  login->loginAnswerBlock = nullptr;
  EXPECT_TRUE(OVCustomerManager::sharedManager().isLogin());
}

// Guard ------------------------------------------------------------------------------------------

TEST_F(SignInFlow, AGuardedRouteOpensTheLogInScreenAndLogInReturnsToWhereItCameFrom) {
  auto a = std::make_shared<OVApplicationBaseViewController>();
  push(a);
  ASSERT_TRUE(OVRouter::openURLString("vuvuz://orv/app/feedback"));
  ASSERT_TRUE(waitFor([&] {
    return std::dynamic_pointer_cast<OVApplicationLogInController>(navigation->topViewController()) &&
           !navigation->isTransitioning();
  }));
  auto login = std::dynamic_pointer_cast<OVApplicationLogInController>(navigation->topViewController());
  EXPECT_EQ(navigation->viewControllers().size(), 3u) << "the guarded screen did not open";
  fill(*login, "13800000001", "demo1234");
  logInWith(*login);
  EXPECT_TRUE(topIs(a)) << "back where the route came from, not on the guarded page";
}

// Code row ---------------------------------------------------------------------------------------

class CodeRowFlow : public SignInFlow {
 protected:
  std::shared_ptr<OVApplicationSMSCodeInputView> codeRow(bool phone = true) {
    auto row = OVApplicationSMSCodeInputView::createWithType({20, 100, 300, 61}, phone);
    first->view()->addSubview(row);
    row->layoutIfNeeded();
    return row;
  }
  // Taps send and waits until the request has been answered (the button is enabled again).
  static void send(OVApplicationSMSCodeInputView& row) {
    row.sendCodeButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    EXPECT_FALSE(row.sendCodeButton()->isEnabled()) << "requesting";
    EXPECT_TRUE(waitFor([&] { return row.sendCodeButton()->isEnabled(); }));
  }
};

TEST_F(CodeRowFlow, ASentCodeCountsDownFromFiftyNineOnTheTimersTicks) {
  testsupport::ScopedManualClock clock;
  auto row = codeRow();
  int sent = 0;
  row->setSendCodeSuccessBlock([&] { ++sent; });
  row->updateDest(std::string("81-13800000001"), true);
  send(*row);
  const auto request = lastRequest("/user/vcode/send").at("params").as_object();
  EXPECT_EQ(request.at("type").as_string(), "PHONE");
  EXPECT_EQ(request.at("dest").as_string(), "81-13800000001");
  EXPECT_EQ(sent, 1);
  EXPECT_EQ(*row->sendCodeButton()->currentTitle(), "59 s");
  clock.advance(58);
  EXPECT_EQ(*row->sendCodeButton()->currentTitle(), "1 s");
  clock.advance(1);
  EXPECT_EQ(*row->sendCodeButton()->currentTitle(), OVLocalizedString("Pwd_Forget_Btn_ReSend"));
  send(*row);
  EXPECT_EQ(*row->sendCodeButton()->currentTitle(), "59 s") << "a new code restarts the count";
  EXPECT_EQ(control().requests("/user/vcode/send").size(), 2u);
}

TEST_F(CodeRowFlow, ARefusedCodeMarksTheCodeRowAndTheButtonIsReadyAtOnce) {
  control().fault({{"path", "/user/vcode/send"}, {"code", 632}, {"msg", "too many codes"}});
  auto destination = OVApplicationNomalInputView::create();
  auto row = codeRow();
  row->setDestInputView(destination);
  row->updateDest(std::string("81-13800000001"), true);
  send(*row);
  EXPECT_TRUE(row->showsRedErrorLine()) << "the code row, not the destination row";
  EXPECT_FALSE(destination->showsRedErrorLine());
  EXPECT_FALSE(row->isCounting());
  EXPECT_EQ(*row->sendCodeButton()->currentTitle(), OVLocalizedString("Pwd_Forget_Btn_RequestCode"));
  EXPECT_EQ(hudText(window), "too many codes") << "on the key window";
}

TEST_F(CodeRowFlow, AnEmailCodeOutsideTheOpeningFlowShowsTheSpamTip) {
  struct Case {
    bool openingFlow;
    size_t tips;
  } cases[] = {{false, 1}, {true, 0}};
  for (const auto& c : cases) {
    testsupport::clearListedPopups();
    KitJournal::clear();
    auto row = OVApplicationSMSCodeInputView::createWithType({20, 100, 300, 61}, false, c.openingFlow);
    first->view()->addSubview(row);
    row->updateDest(std::string("demo@demo.invalid"), false);
    send(*row);
    EXPECT_EQ(lastRequest("/user/vcode/send").at("params").at("type").as_string(), "EMAIL");
    EXPECT_EQ(testsupport::listedPopups<OVPopup>().size(), c.tips) << c.openingFlow;
    EXPECT_EQ(journalCount("attribution.event bindEmailSendCode"), c.openingFlow ? 1u : 0u);
  }
}

// Calling-code picker ----------------------------------------------------------------------------

class PickerFlow : public SignInFlow {
 protected:
  std::shared_ptr<OVApplicationCountrySelectController> pushPicker() {
    auto picker = std::make_shared<OVApplicationCountrySelectController>();
    picker->selectBlock = [this](const std::string& code, const std::string& desc, const std::string& phoneCode) {
      chosen.push_back(code + " " + desc + " " + phoneCode);
    };
    push(picker);
    EXPECT_TRUE(waitFor([&] { return !picker->dataSourceArray.empty() || ov_existingPageLoadView(*picker->tableView()); }));
    picker->view()->layoutIfNeeded();
    return picker;
  }
  static void tap(OVApplicationCountrySelectController& picker, ui::TableView& table, int64_t section, int64_t row) {
    picker.didSelectRowAtIndexPath(table, ui::IndexPath::forRow(row, section));
  }
  static std::vector<std::string> codes(const OVApplicationCountrySelectController::Regions& regions) {
    std::vector<std::string> out;
    for (const auto& r : regions) out.push_back(r->code);
    return out;
  }
  static void search(OVApplicationCountrySelectController& picker, const std::string& text) {
    picker.searchField()->setText(text);
    picker.searchField()->sendActionsForControlEvents(ui::ControlEventEditingChanged);
  }
  std::vector<std::string> chosen;
};

TEST_F(PickerFlow, WithNothingStoredTheRecentSectionIsTheCurrentRegion) {
  const auto current = OVApplicationRunInfo::sharedManager().regionModel();
  auto picker = pushPicker();
  EXPECT_EQ(codes(picker->cacheSelectArray), std::vector<std::string>{current->code});
  EXPECT_EQ(picker->dataSourceArray.size(), 3u) << "the server's list, in its order";
  EXPECT_FALSE(OVApplicationConfigSetting::localSelectCacheRegion()) << "nothing written by looking";

  tap(*picker, *picker->tableView(), 1, 1);  // United Kingdom
  EXPECT_EQ(chosen, std::vector<std::string>{"GB United Kingdom 44"});
  EXPECT_EQ(OVApplicationConfigSetting::localSelectCacheRegion(), "GB," + current->code);
  EXPECT_TRUE(topIs(first)) << "the picker pops itself";

  auto again = pushPicker();
  EXPECT_EQ(codes(again->cacheSelectArray), (std::vector<std::string>{"GB", current->code}));
  tap(*again, *again->tableView(), 1, 0);  // Japan, already recent
  EXPECT_EQ(OVApplicationConfigSetting::localSelectCacheRegion(), "GB," + current->code) << "the order stays";
}

TEST_F(PickerFlow, StoredCodesTheServerNoLongerListsAreDropped) {
  OVApplicationConfigSetting::updateLocalSelectRegion("XX,TH");
  auto picker = pushPicker();
  EXPECT_EQ(codes(picker->cacheSelectArray), std::vector<std::string>{"TH"});
  tap(*picker, *picker->tableView(), 1, 1);
  EXPECT_EQ(OVApplicationConfigSetting::localSelectCacheRegion(), "GB,TH");
}

TEST_F(PickerFlow, SearchMatchesNamesAndCallingCodesAndColoursTheWholeText) {
  auto picker = pushPicker();
  const auto& main = OVApplicationThemeManager::sharedManager().mainTextColor;
  struct Case {
    const char* text;
    std::optional<std::vector<std::string>> matches;
  } cases[] = {
      {"+81", std::vector<std::string>{"JP"}},
      {"king united", std::vector<std::string>{"GB"}},
      {"AN", std::vector<std::string>{"JP", "TH"}},
      {"   ", std::vector<std::string>{"JP", "GB", "TH"}},
      {"+", std::nullopt},
      {"zz", std::vector<std::string>{}},
  };
  for (const auto& c : cases) {
    search(*picker, c.text);
    EXPECT_FALSE(picker->resultTableView()->isHidden()) << c.text;
    ASSERT_EQ(picker->resultArray.has_value(), c.matches.has_value()) << c.text;
    if (c.matches) { EXPECT_EQ(codes(*picker->resultArray), *c.matches) << c.text; }
    const bool empty = !c.matches || c.matches->empty();
    EXPECT_EQ(ov_existingPageLoadView(*picker->resultTableView()) != nullptr, empty) << c.text << ": the empty state";
  }
  search(*picker, "+81");
  picker->resultTableView()->layoutIfNeeded();
  auto cell = picker->resultTableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(0, 0));
  ASSERT_NE(cell, nullptr);
  const auto code = cell->detailTextLabel()->attributedText();
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(code->string(), "+81");
  EXPECT_EQ(code->attributesAt(0).foregroundColor, main) << "the whole +81 is coloured";
  EXPECT_EQ(code->attributesAt(2).foregroundColor, main);
  search(*picker, "");
  EXPECT_TRUE(picker->resultTableView()->isHidden()) << "clearing ends the search";
  tap(*picker, *picker->tableView(), 1, 2);
  EXPECT_EQ(chosen, std::vector<std::string>{"TH Thailand 66"});
}

TEST_F(PickerFlow, AFailedLoadShowsTheMessageAndItsRetryLoadsTheListAgain) {
  control().fault({{"path", "/common/region/code"}, {"code", 500}, {"msg", "region list down"}});
  auto picker = pushPicker();
  EXPECT_TRUE(picker->dataSourceArray.empty());
  EXPECT_TRUE(picker->cacheSelectArray.empty());
  EXPECT_EQ(hudText(picker->view()), "region list down");
  auto cover = ov_existingPageLoadView(*picker->tableView());
  ASSERT_NE(cover, nullptr) << "the network-error state";
  EXPECT_EQ(picker->tableView()->numberOfSections(), 2) << "both sections stay headed";
  control().clearFaults();
  cover->config()->buttonActionBlock();
  EXPECT_TRUE(waitFor([&] { return picker->dataSourceArray.size() == 3; })) << "retry loads the list";
}

TEST_F(PickerFlow, ATapLeftOfTheNumberOpensThePickerAndTheChoiceComesBack) {
  auto login = pushLogIn();
  auto& row = *login->phoneInputView();
  row.setRegion("81");
  const ui::Point onPrefix = row.convertPointTo(row.regionLabel()->center(), nullptr);
  const ui::Point onField = row.convertPointTo(row.textField()->center(), nullptr);
  ui::TouchInjector touches(window->touchDispatcher(), [](double s) { foundation::RunLoop::main().runFor(s); });
  touches.tap(onField);
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_EQ(navigation->topViewController(), login) << "the number field never opens the picker";
  touches.tap(onPrefix);
  ASSERT_TRUE(waitFor([&] {
    auto picker = std::dynamic_pointer_cast<OVApplicationCountrySelectController>(navigation->topViewController());
    return picker && picker->dataSourceArray.size() == 3 && !navigation->isTransitioning();
  }));
  auto picker = std::dynamic_pointer_cast<OVApplicationCountrySelectController>(navigation->topViewController());
  tap(*picker, *picker->tableView(), 1, 1);
  EXPECT_TRUE(topIs(login));
  EXPECT_EQ(row.region(), "44");
  EXPECT_EQ(row.regionLabel()->text(), "+44");
  EXPECT_EQ(OVCustomerManager::sharedManager().loginMobile(), "44-") << "the owner heard of the new code";
}

}  // namespace
