// The MT5 screens and the trade settings against the simulated broker, driven as a person would
// in a key window: the password help and link for the live account while a demo account is
// current, the password change and its answers, the leverage change with the open-positions
// check, the refused changes and the one-tap close switch. Each screen is drawn to a PNG
// (VUVUZ_RENDER_DIR when set) for a person to look at.
#include "ScreenFlowFixture.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "COMMON/ROWITEM/OVItemCells.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/URLPatternRegistry.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "SETTING/VC/OVApplicationSettingController.h"
#include "SETTING/VC/OVApplicationTradeSettingViewController.h"
#include "SETTING/VC/OVTradeMT5PwdChangeViewController.h"
#include "SETTING/VC/OVTradeMT5ViewController.h"
#include "SETTING/VW/OVApplicationTradeSettingLeverageCell.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/Switch.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "support/ListedPopups.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace {

using resttest::ScreenFlowTest;
namespace json = boost::json;


std::string queryOf(const json::object& request) {
  const auto* q = request.if_contains("query");
  return q && q->is_string() ? std::string(q->get_string()) : "";
}

std::string requestParam(const json::object& request, const char* key) {
  const auto* params = request.if_contains("params");
  const auto* v = params && params->is_object() ? params->get_object().if_contains(key) : nullptr;
  return v && v->is_string() ? std::string(v->get_string()) : "";
}

class TradeSettingsFlow : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    OVSetLocalizedStringsStandIn({{"_", "_"}});  // every other key answers itself
  }
  void TearDown() override {
    closeScreens();
    OVCustomerManager::sharedManager().logout();
    OVTradeAccountManager::shardManager().reset();
    foundation::RunLoop::main().runPending();
    RestTest::TearDown();
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }

  // Signs in and waits until the manager holds the user's accounts and opening information and the
  // session the user's merged record (the settings rows depend on it: the master's follow switch).
  void signIn(const std::string& mobile = "81-13800000001") {
    m();
    logIn(mobile);
    ASSERT_TRUE(waitFor([] {
      return !m().accountList.empty() && m().openInfo.has_value() && OVCustomerManager::sharedManager().user();
    }));
    foundation::RunLoop::main().runPending();
  }
  // The text of whatever HUD covers the view now (none while loading or without one).
  static std::optional<std::string> hudText(const ui::ViewPtr& view) {
    auto hud = ui::ProgressHUD::forView(*view);
    if (!hud || hud->mode() == ui::ProgressHUD::Mode::Indeterminate || hud->isHidden()) return std::nullopt;
    return hud->label()->text();
  }
  // Takes the HUD away at once, so the next answer's HUD is not mistaken for an older one.
  static void clearHud(const ui::ViewPtr& view) {
    if (auto hud = ui::ProgressHUD::forView(*view)) hud->hideAnimated(false);
    foundation::RunLoop::main().runPending();
  }
  static bool waitForHud(const ui::ViewPtr& view, const std::string& text) {
    return waitFor([&] { return hudText(view) == text; });
  }
  static std::shared_ptr<OVPopup> popup() {
    auto list = testsupport::listedPopups<OVPopup>();
    return list.empty() ? nullptr : list.back();
  }
  static size_t sent(const std::string& path) { return control().requests(path).size(); }
};

// MT5 screen ------------------------------------------------------------------------------------

TEST_F(TradeSettingsFlow, PasswordHelpAndTheLinkGoForTheLiveAccountWhileTheDemoIsCurrent) {
  signIn();
  OVRouter::openURLString("vuvuz://orv/app/mt5", first);
  auto screen = waitForTop<OVTradeMT5ViewController>();
  ASSERT_TRUE(screen) << "the live account opens the gate";
  EXPECT_EQ(screen->rows()[0].second, "61" + std::string("10001"));
  shot("mt5-account");
  // The live account going under review leaves the demo account current.
  for (auto& a : m().accountList)
    if (a.accountType == "LIVE") a.underReview = true;
  ASSERT_TRUE(m().currentAccount());
  ASSERT_EQ(m().currentAccount()->accountType, "DEMO");

  struct Case { const char* path; std::function<void()> send; };
  const Case cases[] = {
      {"/trade/account/password/sendSms", [&] { screen->getMT5PwdWityMobileType(true); }},
      {"/trade/account/password/sendEmail", [&] { screen->getMT5PwdWityMobileType(false); }},
      {"/trade/account/mt5/download/email", [&] { screen->getMT5DownloadLink(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    const size_t before = sent(c.path);
    clearHud(screen->view());
    c.send();
    ASSERT_TRUE(waitFor([&] { return sent(c.path) == before + 1 && hudText(screen->view()).has_value(); }));
    EXPECT_EQ(queryOf(lastRequest(c.path)), "accountId=L10001");
    EXPECT_EQ(hudText(screen->view())->find("Mt510001pw"), std::string::npos) << "never the password";
  }
  // A refusal shows the server's words the same way.
  control().fault({{"path", "/trade/account/password/sendSms"}, {"code", 601}, {"msg", "too many requests"}});
  screen->getMT5PwdWityMobileType(true);
  EXPECT_TRUE(waitForHud(screen->view(), "too many requests"));
  control().clearFaults();

  // The last row asks first; its send carries the live account too.
  screen->didSelectRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(4, 0));
  auto alert = popup();
  ASSERT_TRUE(alert);
  ASSERT_EQ(alert->actions().size(), 2u);
  const size_t before = sent("/trade/account/mt5/download/email");
  alert->actions()[0]->press();
  foundation::RunLoop::main().runUntil([] { return false; }, 0.2);
  EXPECT_EQ(sent("/trade/account/mt5/download/email"), before) << "cancel sends nothing";
}

TEST_F(TradeSettingsFlow, PasswordChangeMarksTheRowTheServerBlamesAndLeavesOnSuccess) {
  signIn();
  auto mt5 = push(std::make_shared<OVTradeMT5ViewController>());
  mt5->didSelectRowAtIndexPath(*mt5->tableView(), ui::IndexPath::forRow(3, 0));
  auto screen = waitForTop<OVTradeMT5PwdChangeViewController>();
  ASSERT_TRUE(screen) << "row 3 opens the password change without an alert";
  EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty());
  // Fills the form and sends it; `word` waits for the screen's own answer HUD.
  auto submit = [&](const char* origin, const char* fresh, bool word = true) {
    screen->originInputView->dismissRedErrorLine();
    screen->pwdNewInputView->dismissRedErrorLine();
    screen->originInputView->textField()->setText(origin);
    screen->pwdNewInputView->textField()->setText(fresh);
    screen->confirmInputView->textField()->setText(fresh);
    const size_t before = sent("/trade/account/password/change");
    clearHud(screen->view());
    screen->p_onNextAction();
    EXPECT_TRUE(waitFor([&] { return sent("/trade/account/password/change") == before + 1; }));
    if (word) {
      EXPECT_TRUE(waitFor([&] { return hudText(screen->view()).has_value(); }));
    }
  };
  struct Case {
    const char* name;
    std::optional<std::int64_t> faultCode;
    const char* origin;
    bool originMarked, freshMarked;
  };
  const Case cases[] = {
      {"604: the current password", std::nullopt, "Wrong0000", true, false},
      {"500: the button shakes instead", 500, "Mt510001pw", false, false},
      {"another code: the new password", 601, "Mt510001pw", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.faultCode) control().fault({{"path", "/trade/account/password/change"}, {"code", *c.faultCode}, {"msg", "no"}});
    submit(c.origin, "Fresh2024");
    EXPECT_EQ(screen->originInputView->showsRedErrorLine(), c.originMarked);
    EXPECT_EQ(screen->pwdNewInputView->showsRedErrorLine(), c.freshMarked);
    EXPECT_EQ(screen->pwdNewInputView->textField()->text(), "Fresh2024") << "the texts stay for a correction";
    control().clearFaults();
  }
  const auto request = lastRequest("/trade/account/password/change");
  EXPECT_EQ(requestParam(request, "accountId"), "L10001");
  EXPECT_TRUE(queryOf(request).empty()) << "the passwords travel only in the encrypted body";
  screen->pwdNewInputView->textField()->setText("short");
  screen->p_onNextAction();
  EXPECT_FALSE(screen->pwdNewInputView->warnMsgLabel()->isHidden());
  shot("mt5-password-warning");

  submit("Mt510001pw", "Fresh2024", false);
  auto back = waitForTop<OVTradeMT5ViewController>();
  ASSERT_TRUE(back) << "back on the MT5 screen";
  EXPECT_EQ(hudText(back->navigationController()->view()), "Mt5_Pwd_Changed_Toast") << "the words outlive the screen that left";
}

// Trade settings --------------------------------------------------------------------------------

class TradeSettingsLeverage : public TradeSettingsFlow {
 protected:
  std::shared_ptr<OVApplicationTradeSettingViewController> open() {
    auto settings = push(std::make_shared<OVApplicationSettingController>());
    const auto types = settings->rowTypes();
    const auto trade = std::find(types.begin(), types.end(), int64_t(OVApplicationSettingController::kTradeRow));
    if (trade == types.end()) return nullptr;
    settings->didSelectRowAtIndexPath(*settings->tableView(), ui::IndexPath::forRow(trade - types.begin(), 0));
    auto screen = waitForTop<OVApplicationTradeSettingViewController>();
    if (screen) waitFor([&] { return !screen->leverages().empty(); });
    return screen;
  }
  static std::string current(const OVApplicationTradeSettingViewController& screen) {
    for (const auto& o : screen.leverages())
      if (o.current) return o.proportion;
    return "";
  }
  // Taps an option in the grid cell as a person would.
  static void tap(OVApplicationTradeSettingViewController& screen, const char* proportion) {
    auto cell = std::dynamic_pointer_cast<OVApplicationTradeSettingLeverageCell>(
        screen.cellForRowAtIndexPath(*screen.tableView(), ui::IndexPath::forRow(1, 0)));
    ASSERT_TRUE(cell);
    for (size_t i = 0; i < cell->datasource().size(); ++i)
      if (cell->datasource()[i].proportion == proportion)
        cell->didSelectItemAtIndexPath(*cell->collection, ui::IndexPath::forItem(int64_t(i), 0));
  }
};

TEST_F(TradeSettingsLeverage, LoweringWaitsForTheOpenPositionToCloseAndTheGridFollowsTheServer) {
  signIn();
  routes.emplace(std::vector<std::string>{"vuvuz://orv/app/main"});
  auto screen = open();
  ASSERT_TRUE(screen);
  ASSERT_EQ(screen->leverages().size(), 6u);
  EXPECT_EQ(current(*screen), "200");
  EXPECT_EQ(screen->oldPropertion(), std::optional<std::string>("200"));
  EXPECT_EQ(queryOf(lastRequest("/trade/account/leverageList")), "accountId=L10001");
  EXPECT_EQ(screen->heightForRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(1, 0)), 124);
  EXPECT_EQ(screen->sections().size(), 3u) << "the demo user is a master";
  shot("trade-settings-master");

  const OVResponse opened = answer([](auto d) {
    return OVTradeNetwork::openOrderWithSymbolCode(std::string("EURUSD"), 0, std::string("0.01"), std::string(""),
                                                   std::string(""), std::string(""), std::string(""), std::nullopt, d);
  });
  ASSERT_EQ(opened.responseCode, 200) << opened.responseMessage;

  // Lower with the position open: the alert, and nothing sent.
  const size_t puts = sent("/trade/account/leverage");
  tap(*screen, "100");
  ASSERT_TRUE(waitFor([] { return popup() != nullptr; }));
  auto alert = popup();
  EXPECT_EQ(alert->title(), std::optional<std::string>("Setting_Logout_Alert_Title"));
  EXPECT_EQ(alert->content(), "Leverage_Adjust_Small_Tip");
  std::shared_ptr<ZUDAlertAction> toPositions;
  std::vector<std::string> titles;
  for (const auto& a : alert->actions()) {
    titles.push_back(a->title());
    if (a->title() == "Position_Close") toPositions = a;
  }
  std::sort(titles.begin(), titles.end());
  EXPECT_EQ(titles, (std::vector<std::string>{"Position_Close", "Setting_Logout_Alert_Btn_Cancel"}));
  EXPECT_EQ(sent("/trade/account/leverage"), puts);
  ASSERT_TRUE(toPositions);
  toPositions->press();
  foundation::RunLoop::main().runPending();
  ASSERT_EQ(routes->opened.size(), 1u);
  EXPECT_EQ(routes->opened[0], "vuvuz://orv/app/main?tab=trade");
  testsupport::clearListedPopups();

  // Closed, the same lowering goes through and the grid marks the server's new option.
  const auto* orderId = opened.responseData.is_object() ? opened.responseData.get_object().if_contains("orderId") : nullptr;
  ASSERT_TRUE(orderId);
  ASSERT_EQ(answer([&](auto d) {
              return OVTradeNetwork::closePositionOrderWithOrderId(*orderId, std::nullopt, std::nullopt, std::nullopt, d);
            }).responseCode,
            200);
  tap(*screen, "100");
  ASSERT_TRUE(waitFor([&] { return current(*screen) == "100"; }));
  EXPECT_EQ(requestParam(lastRequest("/trade/account/leverage"), "leverage"), "100");
  EXPECT_EQ(requestParam(lastRequest("/trade/account/leverage"), "accountId"), "L10001");
  EXPECT_TRUE(waitForHud(screen->view(), OVLocalizedString("Trade_Setting_Leverage_Saved"))) << "the change is confirmed";
  EXPECT_EQ(screen->oldPropertion(), std::optional<std::string>("100"));

  // Higher is sent at once, without asking for the positions.
  const size_t checks = sent("/trade/query/holdPositionRealtime/list");
  tap(*screen, "400");
  ASSERT_TRUE(waitFor([&] { return current(*screen) == "400"; }));
  EXPECT_EQ(sent("/trade/query/holdPositionRealtime/list"), checks);
  tap(*screen, "400");
  foundation::RunLoop::main().runUntil([] { return false; }, 0.2);
  EXPECT_EQ(requestParam(lastRequest("/trade/account/leverage"), "leverage"), "400") << "the current option does nothing";
  shot("trade-settings-after-change");
}

TEST_F(TradeSettingsLeverage, RefusalsLeaveTheGridAndSayWhy) {
  signIn();
  auto screen = open();
  ASSERT_TRUE(screen);
  const std::string before = current(*screen);

  control().fault({{"path", "/trade/account/leverage"}, {"code", 634}, {"msg", "not offered here"}});
  tap(*screen, "500");
  ASSERT_TRUE(waitFor([] { return popup() != nullptr; }));
  EXPECT_EQ(popup()->content(), "not offered here");
  EXPECT_FALSE(popup()->title().has_value());
  ASSERT_EQ(popup()->actions().size(), 1u);
  EXPECT_EQ(popup()->actions()[0]->title(), "Btn_Confirm");
  testsupport::clearListedPopups();

  control().fault({{"path", "/trade/account/leverage"}, {"code", 601}, {"msg", "try later"}});
  tap(*screen, "500");
  EXPECT_TRUE(waitForHud(screen->view(), "try later"));
  control().clearFaults();

  control().fault({{"path", "/trade/query/holdPositionRealtime/list"}, {"code", 500}, {"msg", "positions unknown"}});
  const size_t puts = sent("/trade/account/leverage");
  tap(*screen, "50");
  EXPECT_TRUE(waitForHud(screen->view(), "positions unknown")) << "a failed check says so";
  EXPECT_EQ(sent("/trade/account/leverage"), puts);
  control().clearFaults();
  EXPECT_EQ(current(*screen), before);
}

TEST_F(TradeSettingsLeverage, OneTapCloseGoesToTheServerAndARefusalSpringsBack) {
  OVSwitchManager::sharedManager();
  signIn();
  ASSERT_TRUE(waitFor([] { return OVSwitchManager::sharedManager().isSetted() && OVSwitchManager::switchForType(102); }));
  auto screen = open();
  ASSERT_TRUE(screen);
  auto cell = std::dynamic_pointer_cast<OVItemSwitchCell>(
      screen->cellForRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(0, 0)));
  ASSERT_TRUE(cell);
  auto flip = [&](bool on) {
    cell->aSwitch->setOn(on);
    cell->onSwitchValueChangeBlock(on);
  };
  flip(false);
  ASSERT_TRUE(waitFor([] { return !OVSwitchManager::switchForType(102); }));
  EXPECT_TRUE(waitForHud(screen->view(), OVLocalizedString("Trade_Setting_QuickClose_Off")));
  EXPECT_EQ(requestParam(lastRequest("/common/switch/updateSwitch"), "type"), "OPEN_QUICK_CLOSE");
  EXPECT_EQ(requestParam(lastRequest("/common/switch/updateSwitch"), "status"), "DISABLE");
  flip(true);
  ASSERT_TRUE(waitFor([] { return OVSwitchManager::switchForType(102); }));
  EXPECT_TRUE(waitForHud(screen->view(), OVLocalizedString("Trade_Setting_QuickClose_On")));

  control().fault({{"path", "/common/switch/updateSwitch"}, {"code", 500}, {"msg", "busy"}});
  flip(false);
  EXPECT_TRUE(waitFor([&] { return cell->aSwitch->isOn(); })) << "back to the cached on";
  EXPECT_TRUE(OVSwitchManager::switchForType(102));
  control().clearFaults();
}

TEST_F(TradeSettingsLeverage, ANonMasterWithoutALiveAccountSeesNeitherGridNorFollow) {
  signIn("81-13800000003");
  auto settings = push(std::make_shared<OVApplicationSettingController>());
  const auto types = settings->rowTypes();
  EXPECT_NE(std::find(types.begin(), types.end(), int64_t(OVApplicationSettingController::kTradeRow)), types.end());
  EXPECT_EQ(std::find(types.begin(), types.end(), int64_t(OVApplicationSettingController::kMT5Row)), types.end());
  const size_t lists = sent("/trade/account/leverageList");
  auto screen = push(std::make_shared<OVApplicationTradeSettingViewController>());
  ASSERT_TRUE(waitFor([&] { return sent("/trade/account/leverageList") == lists + 1; })) << "asked all the same";
  ASSERT_EQ(screen->sections().size(), 2u);
  EXPECT_EQ(screen->sections()[0].datas.size(), 1u);
  EXPECT_EQ(screen->sections()[1].title, "Me_Guide");
  shot("trade-settings-plain");
}

}  // namespace
