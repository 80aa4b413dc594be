// The MT5 screens, the trade settings and the leverage grid where no answer of the back end is
// needed (the REST base points at a closed port): rows, taps, alerts, the password rule and
// checks, sections, grid sizes and tile colours. The trading-account manager is faked by giving
// it the accounts a case needs. The flows with answers are in the integration tests.
#include "LAUNCH/NEWBIE/OVTradeNewbieController.h"
#include "SETTING/VC/OVApplicationTradeSettingViewController.h"
#include "SETTING/VC/OVTradeMT5PwdChangeViewController.h"
#include "SETTING/VC/OVTradeMT5ViewController.h"
#include "SETTING/VW/OVApplicationLeverageCollectionViewCell.h"
#include "SETTING/VW/OVApplicationTradeSettingLeverageCell.h"

#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "COMMON/ROWITEM/OVItemCells.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "FOLLOW/ML/OVMasterMyModel.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "Services/KitJournal.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/Switch.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "SETTING/VC/SettingScreenFixture.h"
#include "support/ControllerTesting.h"
#include "support/ListedPopups.h"
#include "support/RouteRecorder.h"
#include "support/TemporaryDataRoot.h"
#include "support/TradeAccounts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using testsupport::account;

class TradeSettingScreen : public testsupport::SettingScreenFixture {
 protected:
  TradeSettingScreen() : SettingScreenFixture({{"_", "_"}}) { showStack(); }
  ~TradeSettingScreen() override {
    testsupport::clearListedPopups();
    auto& manager = OVTradeAccountManager::shardManager();
    manager.accountList.clear();
    manager.openInfo.reset();
  }
  // The manager's accounts and opening information, as the back end would have answered them.
  static void accounts(std::vector<OVTradeAccountModel> list, const char* mobile = "", const char* email = "") {
    auto& manager = OVTradeAccountManager::shardManager();
    manager.accountList = std::move(list);
    OVTradeOpenAccountInfoModel info;
    info.mobile = mobile;
    info.email = email;
    manager.openInfo = info;
  }
  static OVTradeAccountModel live(const char* id, const char* mtId, bool underReview = false) {
    auto a = account(id, "LIVE", underReview);
    a.mtId = mtId;
    return a;
  }
  static void signInAs(bool master, bool autoFollow) {
    auto user = std::make_shared<OVCustomerModel>();
    user->geniusInfo = std::make_shared<OVMasterMyModel>();
    user->geniusInfo->master = master;
    user->geniusInfo->autoFollowFlag = autoFollow;
    OVCustomerManager::sharedManager().updateUserInfo(user);
  }
  static std::vector<std::shared_ptr<OVPopup>> popups() { return testsupport::listedPopups<OVPopup>(); }
  static std::vector<std::string> actionTitles(const OVPopup& popup) {
    std::vector<std::string> titles;
    for (const auto& a : popup.actions()) titles.push_back(a->title());
    return titles;
  }
  static std::optional<std::string> hudText(const ui::ViewPtr& view) {
    auto hud = ui::ProgressHUD::forView(*view);
    if (!hud || hud->mode() != ui::ProgressHUD::Mode::Text) return std::nullopt;
    return hud->label()->text();
  }
  static bool hudLoading(const ui::ViewPtr& view) {
    auto hud = ui::ProgressHUD::forView(*view);
    return hud && hud->mode() == ui::ProgressHUD::Mode::Indeterminate && !hud->isHidingScheduled();
  }
  static std::string warning(OVApplicationNomalInputView& row) {
    return row.warnMsgLabel()->isHidden() ? "" : row.warnMsgLabel()->text();
  }
  void tapRow(ui::TableViewDelegate& screen, ui::TableView& table, int64_t section, int64_t row) {
    screen.didSelectRowAtIndexPath(table, ui::IndexPath::forRow(row, section));
    settle();
  }
};

// Leverage tile and grid ------------------------------------------------------------------------

TEST_F(TradeSettingScreen, TileShowsTheRatioAndTheCurrentOptionKeepsTheMainColour) {
  auto tile = ui::ReusableView::create<OVApplicationLeverageCollectionViewCell>(ui::Rect{0, 0, 75, 25});
  const auto grey = ui::Color::rgb255(1, 2, 3), ink = ui::Color::rgb255(4, 5, 6);
  tile->setNormalBackgroundColor(grey);
  EXPECT_EQ(tile->bgView->backgroundColor(), grey) << "no model yet: the normal colour applies";

  OVApplicationLeverageModel option;
  option.proportion = "200";
  option.current = true;
  tile->setModel(option);
  EXPECT_EQ(tile->titleL->text(), "1: 200");
  tile->setNormalBackgroundColor(ui::Color::rgb255(7, 8, 9));
  tile->setNormalTextColor(ink);
  EXPECT_EQ(tile->bgView->backgroundColor(), OVApplicationThemeManager::sharedManager().mainColor);
  EXPECT_EQ(tile->titleL->textColor(), OVApplicationThemeManager::sharedManager().themeTextColor);

  option.current = false;
  tile->setModel(option);
  EXPECT_EQ(tile->bgView->backgroundColor(), ui::Color::rgb255(7, 8, 9)) << "the stored normal colours";
  EXPECT_EQ(tile->titleL->textColor(), ink);
}

TEST_F(TradeSettingScreen, GridRowGrowsByFortyPerLineOfFour) {
  struct Case { int64_t options; double height; };
  for (const Case& c : {Case{0, 84}, Case{3, 84}, Case{4, 84}, Case{5, 124}, Case{8, 124}, Case{9, 164}, Case{12, 164}})
    EXPECT_EQ(OVApplicationTradeSettingLeverageCell::calculateRowHeightWithItemCount(c.options), c.height) << c.options;
}

TEST_F(TradeSettingScreen, GridTapsReachTheScreenOnlyForOptionsThatAreNotCurrent) {
  auto grid = ui::ReusableView::create<OVApplicationTradeSettingLeverageCell>(ui::TableViewCellStyle::Default,
                                                                             std::string("grid"));
  std::vector<OVApplicationLeverageModel> options(3);
  options[0].proportion = "100";
  options[1].proportion = "200";
  options[1].current = true;
  options[2].proportion = "500";
  grid->setDatasource(options);
  std::vector<std::string> tapped;
  grid->leverageChangeBlock = [&](const OVApplicationLeverageModel& o) { tapped.push_back(o.proportion); };
  for (int64_t item : {0, 1, 2, 3}) grid->didSelectItemAtIndexPath(*grid->collection, ui::IndexPath::forItem(item, 0));
  EXPECT_EQ(tapped, (std::vector<std::string>{"100", "500"}));
}

// MT5 screen ------------------------------------------------------------------------------------

TEST_F(TradeSettingScreen, MT5RowsShowTheLiveLoginAndTheBoundContacts) {
  accounts({account("D1", "DEMO"), live("L1", "61001")}, "81-138", "a@b.invalid");
  auto screen = push(std::make_shared<OVTradeMT5ViewController>());
  using Row = std::pair<std::string, std::string>;
  EXPECT_EQ(screen->rows(), (std::vector<Row>{{"MT5_AccountNumber", "61001"},
                                              {"MT5_GetPwdBySMS", "+81 138"},
                                              {"MT5_GetPwdByEmail", "a@b.invalid"},
                                              {"MT5_EditPwd", ""},
                                              {"Setting_MT5", ""}}));
  EXPECT_FALSE(screen->tableView()->isScrollEnabled());

  accounts({account("D1", "DEMO")});
  OVTradeAccountManager::shardManager().openInfo.reset();
  auto bare = push(std::make_shared<OVTradeMT5ViewController>());
  for (const auto& [title, detail] : bare->rows()) EXPECT_EQ(detail, "") << title;
}

TEST(MT5Phone, TheRowHidesThePhonesMiddleAsTheSentCodeMessageDoes) {
  const std::pair<const char*, const char*> cases[] = {
      {"81-13800000001", "+81 138****0001"},  // as the sent-code message writes it
      {"13800000001", "138****0001"},         // no country code
      {"81-1234567", "+81 ****4567"},         // too short for the first three: the last four
      {"81-138", "+81 138"},
      {"", ""},
  };
  for (const auto& [phone, shown] : cases) EXPECT_EQ(OVTradeMT5ViewController::shownPhone(phone), shown) << phone;
}

TEST_F(TradeSettingScreen, MT5TapsAskFirstExceptTheLoginRowAndThePasswordChange) {
  accounts({live("L1", "61001")});
  testsupport::RouteRecorder routes({"vuvuz://orv/app/mt5/setpwd"});
  auto screen = push(std::make_shared<OVTradeMT5ViewController>());
  auto table = screen->tableView();
  struct Case {
    int64_t row;
    std::optional<std::string> content;  // none: no alert
    std::vector<std::string> actions;
    size_t routesOpened;
  };
  const Case cases[] = {
      {0, std::nullopt, {}, 0},
      {1, "MT5_Alert_SMS_Content", {"Btn_Confirm"}, 0},
      {2, "MT5_Alert_Email_Content", {"Btn_Confirm"}, 0},
      {3, std::nullopt, {}, 1},
      {4, "MT5_Alert_Download_Content", {"Btn_Cancel", "Btn_Send"}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    testsupport::clearListedPopups();
    routes.opened.clear();
    tapRow(*screen, *table, 0, c.row);
    const auto shown = popups();
    ASSERT_EQ(shown.size(), c.content ? 1u : 0u);
    if (c.content) {
      EXPECT_FALSE(shown[0]->title().has_value());
      EXPECT_EQ(shown[0]->content(), *c.content);
      EXPECT_EQ(actionTitles(*shown[0]), c.actions);
    }
    EXPECT_EQ(routes.opened.size(), c.routesOpened);
    if (c.routesOpened) {
      EXPECT_EQ(routes.opened[0], "vuvuz://orv/app/mt5/setpwd");
    }
    EXPECT_FALSE(hudLoading(screen->view())) << "nothing is sent by a tap alone";
  }
}

TEST_F(TradeSettingScreen, MT5WithoutALiveAccountIdSendsNothingAndSaysSo) {
  struct Case { const char* name; std::vector<OVTradeAccountModel> list; };
  const Case cases[] = {{"demo only", {account("D1", "DEMO")}}, {"live without id", {live("", "")}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    accounts(c.list);
    auto screen = push(std::make_shared<OVTradeMT5ViewController>());
    for (auto send : {std::function<void()>([&] { screen->getMT5PwdWityMobileType(true); }),
                      std::function<void()>([&] { screen->getMT5PwdWityMobileType(false); }),
                      std::function<void()>([&] { screen->getMT5DownloadLink(); })}) {
      send();
      EXPECT_EQ(hudText(screen->view()), "MT5_Msg_NoLiveAccount");
      settle();
      EXPECT_EQ(hudText(screen->view()), "MT5_Msg_NoLiveAccount") << "no answer replaced it: nothing went out";
      advance(3);
    }
  }
}

// MT5 password ----------------------------------------------------------------------------------

TEST_F(TradeSettingScreen, NewPasswordNeedsEightToSixteenUnitsOfTwoKinds) {
  struct Case { const char* password; bool valid; };
  const Case cases[] = {
      {"abcdefgh", false},            // one kind
      {"abcdefg1", true},             // lower and digit
      {"ABCDEFG!", true},             // upper and special
      {"12345678", false},
      {"!@#$%^&*", false},
      {"aB1!aB1!aB1!aB1!a", false},   // four kinds, 17
      {"aB1!aB1", false},             // four kinds, 7
      {"aB1!aB1!aB1!aB1!", true},     // 16
      {"abcdefg ", false},            // a space is no kind
      {"abcdefg\\", false},           // nor a backslash
      {"ab\\cdefg1", true},
      {"Aa", false},
      {"", false},
      {"abcdefg\u0663", true},        // an Arabic-Indic three is a digit
      {"abcdefg\u00E9", false},       // a non-ASCII letter is no kind
      {"a1\U0001F600\U0001F600\U0001F600", true},   // 5 characters, 8 UTF-16 units
      {"a1\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600", false},  // 18 units
      {"abcdefg]", true},
      {"abcdefg~", true},
      {"abcdefg{", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(OVTradeMT5PwdChangeViewController::p_checkIsVaildPwdFormat(c.password), c.valid) << c.password;
}

TEST_F(TradeSettingScreen, PasswordChecksStopAtTheFirstFailureOnItsOwnRow) {
  accounts({live("L1", "61001")});
  struct Case {
    const char* origin;
    const char* fresh;
    const char* again;
    const char* originWarning;
    const char* freshWarning;
    const char* againWarning;
  };
  const Case cases[] = {
      {"1234567", "", "", "Login_Msg_PwdLength_Min", "", ""},
      {"12345678", "", "", "", "MT5_pwd_format_error", ""},
      {"12345678", "abcdefgh", "abcdefgh", "", "MT5_pwd_format_error", ""},
      {"12345678", "abcdefg1", "", "", "", "Login_Msg_Pwd_Null"},
      {"12345678", "abcdefg1", "abcdefg2", "", "", "Pwd_Msg_NotSame"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.origin) + " " + c.fresh + " " + c.again);
    auto screen = push(std::make_shared<OVTradeMT5PwdChangeViewController>());
    ASSERT_TRUE(screen->originInputView && screen->pwdNewInputView && screen->confirmInputView);
    screen->originInputView->textField()->setText(c.origin);
    screen->pwdNewInputView->textField()->setText(c.fresh);
    screen->confirmInputView->textField()->setText(c.again);
    screen->p_onNextAction();
    EXPECT_EQ(warning(*screen->originInputView), c.originWarning);
    EXPECT_EQ(warning(*screen->pwdNewInputView), c.freshWarning);
    EXPECT_EQ(warning(*screen->confirmInputView), c.againWarning);
    navigation->popToRootViewController(false);
    settle();
  }
}

TEST_F(TradeSettingScreen, OnlyTheCurrentPasswordRowStopsAtSixteen) {
  auto screen = push(std::make_shared<OVTradeMT5PwdChangeViewController>());
  for (auto* row : {screen->originInputView.get(), screen->pwdNewInputView.get(), screen->confirmInputView.get()}) {
    row->textField()->setText("abcdefghijklmnop");
    row->textField()->beginEditing();
    row->textField()->insertText("q");
    row->textField()->endEditing();
  }
  EXPECT_EQ(screen->originInputView->textField()->text(), "abcdefghijklmnop");
  EXPECT_EQ(screen->pwdNewInputView->textField()->text(), "abcdefghijklmnopq");
  EXPECT_EQ(screen->confirmInputView->textField()->text(), "abcdefghijklmnopq");
}

TEST_F(TradeSettingScreen, PasswordIsNotSentWithoutALiveAccountId) {
  accounts({account("D1", "DEMO")});
  auto screen = push(std::make_shared<OVTradeMT5PwdChangeViewController>());
  screen->originInputView->textField()->setText("Mt5old1234");
  screen->pwdNewInputView->textField()->setText("abcdefg1");
  screen->confirmInputView->textField()->setText("abcdefg1");
  screen->p_onNextAction();
  EXPECT_EQ(hudText(screen->view()), "MT5_Msg_NoLiveAccount");
  EXPECT_FALSE(screen->nextButton()->origin_font.has_value()) << "the button never went busy";
}

// Trade settings ---------------------------------------------------------------------------------

TEST_F(TradeSettingScreen, SectionsFollowTheLiveAccountAndTheMasterFlag) {
  struct Case {
    const char* name;
    std::vector<OVTradeAccountModel> list;
    bool master;
    std::vector<std::string> titles;
    std::vector<std::vector<int64_t>> types;
  };
  const Case cases[] = {
      {"master with a live account", {account("D1", "DEMO"), live("L1", "6")}, true,
       {"", "Setting_Genius", "Me_Guide"}, {{1, 2}, {3}, {4}}},
      {"live account under review", {live("L1", "6", true)}, false, {"", "Me_Guide"}, {{1, 2}, {4}}},
      {"non-master without one", {account("D1", "DEMO")}, false, {"", "Me_Guide"}, {{1}, {4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    accounts(c.list);
    signInAs(c.master, false);
    auto screen = push(std::make_shared<OVApplicationTradeSettingViewController>());
    std::vector<std::string> titles;
    std::vector<std::vector<int64_t>> types;
    for (const auto& section : screen->sections()) {
      titles.push_back(section.title);
      types.emplace_back();
      for (const auto& row : section.datas) types.back().push_back(row->type);
    }
    EXPECT_EQ(titles, c.titles);
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(screen->heightForHeaderInSection(*screen->tableView(), 0), 0);
    EXPECT_EQ(screen->heightForHeaderInSection(*screen->tableView(), 1), 30);
    if (c.types[0].size() == 2) {
      EXPECT_EQ(screen->heightForRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(1, 0)), 84)
          << "no options loaded yet";
    }
    navigation->popToRootViewController(false);
    settle();
  }
}

TEST_F(TradeSettingScreen, OneTapCloseLogsEveryFlipAndARefusedOneSpringsBack) {
  accounts({account("D1", "DEMO")});
  signInAs(false, false);
  auto screen = push(std::make_shared<OVApplicationTradeSettingViewController>());
  auto cell = std::dynamic_pointer_cast<OVItemSwitchCell>(
      screen->cellForRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(0, 0)));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->textLabel()->text(), "Position_Close_QuickClose");
  for (bool on : {true, false}) {
    KitJournal::clear();
    cell->aSwitch->setOn(on);
    cell->onSwitchValueChangeBlock(on);
    settle();
    ASSERT_FALSE(KitJournal::lines().empty());
    EXPECT_EQ(KitJournal::lines().back(), std::string("attribution.event switchQuickSubmit {\"on\":") +
                                              (on ? "true" : "false") + ",\"vuvuz_userId\":\"\"}");
    EXPECT_FALSE(cell->aSwitch->isOn()) << "no switch is cached: refused, back to the cached off";
  }
  KitJournal::clear();
}

TEST_F(TradeSettingScreen, AutoFollowWithoutItsCachedSwitchEndsTheWaitAndRevertsTheSwitch) {
  accounts({account("D1", "DEMO")});
  signInAs(true, false);
  auto screen = push(std::make_shared<OVApplicationTradeSettingViewController>());
  ASSERT_EQ(screen->sections().size(), 3u);
  auto cell = std::dynamic_pointer_cast<OVItemSwitchCell>(
      screen->cellForRowAtIndexPath(*screen->tableView(), ui::IndexPath::forRow(0, 1)));
  ASSERT_TRUE(cell);
  ASSERT_EQ(OVSwitchManager::modelForType(100), nullptr);
  cell->aSwitch->setOn(true);
  cell->onSwitchValueChangeBlock(true);
  EXPECT_TRUE(hudLoading(screen->view()));
  for (int turn = 0; turn < 5; ++turn) settle();
  EXPECT_FALSE(hudLoading(screen->view())) << "the HUD ends";
  EXPECT_FALSE(cell->aSwitch->isOn()) << "back to the profile's flag";
  EXPECT_FALSE(screen->followEnabled);
}

TEST_F(TradeSettingScreen, TheGuideRowPresentsTheTradeGuideAndOtherRowsDoNothing) {
  accounts({account("D1", "DEMO")});
  signInAs(false, false);
  auto screen = push(std::make_shared<OVApplicationTradeSettingViewController>());
  auto table = screen->tableView();
  tapRow(*screen, *table, 0, 0);
  EXPECT_EQ(navigation->presentedViewController(), nullptr);
  auto guide = screen->cellForRowAtIndexPath(*table, ui::IndexPath::forRow(0, 1));
  EXPECT_EQ(guide->accessoryType(), ui::TableViewCellAccessoryType::DisclosureIndicator);
  tapRow(*screen, *table, 1, 0);
  ASSERT_TRUE(std::dynamic_pointer_cast<OVTradeNewbieController>(navigation->presentedViewController()));
  EXPECT_EQ(navigation->presentedViewController()->modalPresentationStyle(), ui::ModalPresentationStyle::OverCurrentContext);
}

}  // namespace
