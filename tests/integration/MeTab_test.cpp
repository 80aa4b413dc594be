// The signed-in Me tab and the profile against the simulated broker: the sections the "MINE"
// menus make, the action and header codes, the account-manager button, the VIP tips, the bonus
// cell and menu grid, the guide banner, and the profile's rows, editors and avatar change.
#include "ScreenFlowFixture.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Audit/ScreenAudit.h"

#include "ADVISORY/VC/OVAdvisoryPagerController.h"
#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIView+Clearance.h"
#include "Foundation/Clock.h"
#include "Foundation/UserDefaults.h"
#include "HOME/VC/OVHomeController.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "Photos/HeadlessPhotoPicker.h"
#include "SETTING/VC/OVApplicationSettingController.h"
#include "UIKit/Views/BadgeView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/AGENT/ML/OVCustomerManagerInfoModel.h"
#include "USER/AGENT/VC/OVCustomerManagerViewController.h"
#include "USER/ME/MANAGER/OVIntroducerManager.h"
#include "USER/ME/VC/OVApplicationEmailEditController.h"
#include "USER/ME/VC/OVApplicationFeedbackController.h"
#include "USER/ME/VC/OVApplicationVerifyOriginEmailController.h"
#include "USER/ME/VC/OVCustomerInfoViewController.h"
#include "USER/ME/VW/OVCustomerCouponsTableViewCell.h"
#include "USER/ME/VW/OVCustomerGirdView.h"
#include "USER/ME/VW/OVCustomerInfoView.h"
#include "USER/ME/VW/OVIntroducerView.h"
#include "USER/MENU/OVApplicationOptionsManager.h"
#include "USER/REWARD/ML/OVCustomerRewardModel.h"
#include "USER/REWARD/VC/OVCustomerRewardViewController.h"
#include "USER/REWARD/VW/OVCustomerRewardGridView.h"
#include "USER/REWARD/VW/OVCustomerRewardTableViewCell.h"
#include "USER/ML/OVCustomerModel.h"
#include "USER/REDPACKAGE/API/OVRedpackageNetService.h"
#include "USER/VC/OVCustomerViewController.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "support/TemporaryDataRoot.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using resttest::ScreenFlowTest;

constexpr const char* kMenu = "/front/common/menu";
constexpr const char* kAgent = "/crm/agent/info";
constexpr const char* kUpdate = "/user/info/update";

// Six menu entries, the second with a name long enough for two lines.
std::string sixMenus() {
  std::string list = "[";
  const char* codes[] = {"COUPONS", "QUESTION", "GROUP", "D", "E", "F"};
  for (int i = 0; i < 6; ++i) {
    const std::string name = i == 1 ? "A rather long quiz name over lines" : std::string("Entry ") + codes[i];
    list += std::string(i ? "," : "") + R"({"menu":")" + codes[i] + R"(","menuName":")" + name +
            R"(","icon":"","link":""})";
  }
  return list + "]";
}

class MeTab : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    photos::HeadlessPhotoPicker::reset();
    foundation::UserDefaults::resetStandardUserDefaults();
    OVApplicationOptionsManager::resetForTesting();
  }
  void TearDown() override {
    me.reset();
    closeScreens();
    OVCustomerManager::sharedManager().logout();
    OVTradeAccountManager::shardManager().reset();
    OVTradeAccountManager::shardManager().kycInfo.reset();
    OVApplicationOptionsManager::resetForTesting();
    foundation::RunLoop::main().runPending();
    ScreenFlowTest::TearDown();
  }
  static OVTradeAccountManager& accounts() { return OVTradeAccountManager::shardManager(); }
  void signIn(const std::string& mobile = "81-13800000001") {
    accounts();
    logIn(mobile);
    ASSERT_TRUE(waitFor([] { return accounts().kycInfo.has_value() && OVCustomerManager::sharedManager().user(); }));
    // A deposit made the user a VIP and this device told him so before: no tip covers the tab.
    foundation::UserDefaults::standardUserDefaults().setObject(true, appendUserID("kVipKey"));
    foundation::RunLoop::main().runPending();
  }
  // The Me tab on the stack, once its menus have loaded.
  void openMe(size_t sections = 4) {
    me = push(std::make_shared<OVCustomerViewController>());
    ASSERT_TRUE(waitFor([&] { return me->sections.size() == sections; })) << me->sections.size();
    window->layoutIfNeeded();
  }
  void backToMe() {
    navigation->popToViewController(*me, false);
    foundation::RunLoop::main().runPending();
  }
  struct Phone {
    ui::Screen::Metrics screen;
    const char* language;
  };
  // Runs `body` on the Me tab opened on each phone in its language; the default phone and
  // language come back after.
  void onEachPhone(std::initializer_list<Phone> phones, const std::function<void()>& body) {
    for (const auto& p : phones) {
      SCOPED_TRACE(std::to_string(int(p.screen.portraitSize.width)) + " " + p.language);
      ui::ScopedMainScreen screen(p.screen);
      window->setFrame(ui::Screen::mainScreen().bounds());
      BundleEx::setLanguage(std::string(p.language));
      openMe();
      body();
      navigation->popToRootViewController(false);
      me.reset();
      foundation::RunLoop::main().runPending();
    }
    window->setFrame(ui::Screen::mainScreen().bounds());
    BundleEx::setLanguage(std::nullopt);
  }
  template <class T>
  // The section's row, scrolled into view as a person would to reach it.
  std::shared_ptr<T> cellOf(int64_t section) {
    auto table = me->tableView();
    const auto row = ui::IndexPath::forRow(0, section);
    table->scrollToRowAtIndexPath(row, ui::TableViewScrollPosition::None);
    table->layoutIfNeeded();
    return std::dynamic_pointer_cast<T>(table->cellForRowAtIndexPath(row));
  }

  std::shared_ptr<OVCustomerViewController> me;
};

TEST_F(MeTab, WithoutMineMenusThreeSectionsAndTheFirstNonEmptyLoadMakesFour) {
  signIn();
  control().fault({{"path", kMenu}, {"data", boost::json::array{}}});
  openMe(3);
  EXPECT_EQ(me->sections[2].front()->type, OVCustomerViewController::kInviteRow);
  control().clearFaults();
  me->request();
  ASSERT_TRUE(waitFor([&] { return me->sections.size() == 4; }));
  EXPECT_EQ(me->sections[3].front()->type, OVCustomerViewController::kCouponsRow);
  shot("me-tab-sim");
}

TEST_F(MeTab, ActionCodesOpenTheirPagesAndThirteenDoesNothing) {
  signIn();
  openMe();
  for (std::uint64_t code = 0; code <= 13; ++code) {
    me->p_handleAction(code);
    auto opened = [&] { return navigation->topViewController() != me || me->presentedViewController() != nullptr; };
    if (code <= 12) {
      EXPECT_TRUE(waitFor(opened)) << "code " << code;
    } else {
      foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
      EXPECT_FALSE(opened()) << "code " << code;
    }
    if (code == 7) { EXPECT_TRUE(std::dynamic_pointer_cast<OVApplicationFeedbackController>(navigation->topViewController())); }
    if (code == 12) {
      auto centre = std::dynamic_pointer_cast<OVCustomerRewardViewController>(navigation->topViewController());
      ASSERT_TRUE(centre);
      EXPECT_EQ(centre->model, me->bonusModel) << "the summary already held";
    }
    if (auto presented = me->presentedViewController()) presented->dismissViewController(false);
    backToMe();
  }
}

TEST_F(MeTab, HeaderCodesOpenProfileSettingsMessagesAndTheManager) {
  signIn();
  openMe();
  ASSERT_TRUE(waitFor([&] { return me->userAgentInfo != nullptr; })) << "the demo user has a manager";
  const struct {
    int64_t code;
    std::function<bool(const ui::ViewControllerPtr&)> is;
  } cases[] = {
      {0, [](auto s) { return std::dynamic_pointer_cast<OVCustomerInfoViewController>(s) != nullptr; }},
      {1, [](auto s) { return std::dynamic_pointer_cast<OVApplicationSettingController>(s) != nullptr; }},
      {2, [](auto s) { return std::dynamic_pointer_cast<OVAdvisoryPagerController>(s) != nullptr; }},
      {3, [](auto s) { return std::dynamic_pointer_cast<OVCustomerManagerViewController>(s) != nullptr; }},
  };
  for (const auto& c : cases) {
    me->userView()->onActionTapBlock(c.code);
    EXPECT_TRUE(waitFor([&] { return c.is(navigation->topViewController()) && !navigation->isTransitioning(); }))
        << "code " << c.code;
    backToMe();
  }
  me->userView()->onActionTapBlock(4);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(navigation->topViewController(), me);
}

TEST_F(MeTab, TheManagerDotShowsForANewManagerUntilItsButtonIsTapped) {
  signIn();
  openMe();
  auto header = me->userView();
  ASSERT_TRUE(waitFor([&] { return header->userAgentInfo() != nullptr; }));
  EXPECT_FALSE(header->serviceButton->isHidden());
  EXPECT_EQ(header->serviceDot->count(), 1) << "a manager never tapped";
  header->serviceButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(header->serviceDot->count(), 0);
  EXPECT_EQ(foundation::UserDefaults::standardUserDefaults().stringForKey(kUserAgentIdKey), "A-7001");
  ASSERT_TRUE(waitFor([&] {
    auto screen = std::dynamic_pointer_cast<OVCustomerManagerViewController>(navigation->topViewController());
    return screen && screen->isViewLoaded() && screen->agentNameLabel->text() == "Mia Chen";
  }));
  backToMe();

  auto record = std::make_shared<OVCustomerManagerInfoModel>(*header->userAgentInfo());
  header->setUserAgentInfo(record);
  EXPECT_EQ(header->serviceDot->count(), 0) << "the same manager again";
  record = std::make_shared<OVCustomerManagerInfoModel>(*record);
  record->agentId = "A-7002";
  header->setUserAgentInfo(record);
  EXPECT_EQ(header->serviceDot->count(), 1) << "another manager";
  header->setUserAgentInfo(nullptr);
  EXPECT_TRUE(header->serviceButton->isHidden());
}

TEST_F(MeTab, BeforeAnyManagerRecordTheButtonWaitsForTheAnswer) {
  const struct {
    const char* mobile;
    bool pushed;
  } cases[] = {{"81-13800000001", true}, {"81-13800000004", false}};
  for (const auto& c : cases) {
    signIn(c.mobile);
    openMe();
    ASSERT_TRUE(waitFor([] { return !control().requests(kAgent).empty(); }));
    foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
    me->userAgentInfo.reset();
    control().fault({{"path", kAgent}, {"hold", true}});
    me->p_onUserAgentAction();
    EXPECT_TRUE(ui::ProgressHUD::forView(*me->view())) << c.mobile << ": the loading HUD";
    releaseWhenHeld(kAgent);
    control().clearFaults();
    ASSERT_TRUE(waitFor([&] { return !ui::ProgressHUD::forView(*me->view()) || ui::ProgressHUD::forView(*me->view())->isHidden(); }));
    foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
    EXPECT_EQ(std::dynamic_pointer_cast<OVCustomerManagerViewController>(navigation->topViewController()) != nullptr,
              c.pushed)
        << c.mobile;
    backToMe();
    me.reset();
    navigation->popToRootViewController(false);
    OVCustomerManager::sharedManager().logout();
    accounts().reset();
    accounts().kycInfo.reset();
    control().clearRequests();
    foundation::RunLoop::main().runPending();
  }
}

TEST_F(MeTab, VipTipsShowOncePerAnnouncedStateAndWaitWhileAnotherShows) {
  signIn();
  openMe();
  foundation::RunLoop::main().runUntil([] { return false; }, 0.5);
  for (const auto& popup : testsupport::listedPopups<OVBasePopup>()) popup->ov_dismissPopup();
  ASSERT_TRUE(waitFor([&] { return !me->presentedViewController(); }));
  testsupport::clearListedPopups();
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setObject(false, appendUserID("kVipKey"));
  defaults.setObject(std::int64_t{0}, appendUserID("kTrialVipKey"));

  auto tipAfter = [&](bool vip, bool trial, double trialEndTime) -> std::optional<std::string> {
    OVCustomerModel user = *OVCustomerManager::sharedManager().user();
    user.vip = vip;
    user.trial = trial;
    user.trialEndTime = trialEndTime;
    testsupport::clearListedPopups();
    me->p_showVipTips(user);
    foundation::RunLoop::main().runPending();
    auto popups = testsupport::listedPopups<OVPopup>();
    for (const auto& popup : popups) popup->ov_dismissPopup();
    EXPECT_TRUE(waitFor([&] { return !me->presentedViewController(); }));
    testsupport::clearListedPopups();
    if (popups.empty()) return std::nullopt;
    return popups.front()->content();
  };
  const double now = foundation::Clock::current().secondsSince1970();
  EXPECT_EQ(tipAfter(true, false, 0), OVLocalizedString("Vip_True_Tip"));
  EXPECT_EQ(tipAfter(true, false, 0), std::nullopt) << "once";
  EXPECT_EQ(tipAfter(false, false, 0), OVLocalizedString("Vip_False_Tip"));
  EXPECT_EQ(tipAfter(false, false, 0), std::nullopt) << "once";
  EXPECT_EQ(tipAfter(true, true, now + 3 * 86400), OVLocalizedString("Vip_Trial_True_Tip"));
  EXPECT_EQ(defaults.integerForKey(appendUserID("kTrialVipKey")), 1);
  EXPECT_TRUE(defaults.boolForKey(appendUserID("kVipKey")));

  // A tip due while another shows is left for the next appearance, and nothing is stored.
  defaults.setObject(false, appendUserID("kVipKey"));
  defaults.setObject(std::int64_t{0}, appendUserID("kTrialVipKey"));
  OVPopup::viewWithTitle(std::nullopt, "another tip", {})
      ->ov_showAlertPopupOn(std::static_pointer_cast<ui::ViewController>(me));
  foundation::RunLoop::main().runPending();
  ASSERT_TRUE(me->presentedViewController());
  OVCustomerModel user = *OVCustomerManager::sharedManager().user();
  user.vip = true;
  user.trial = true;
  user.trialEndTime = now + 3600;
  me->p_showVipTips(user);
  EXPECT_EQ(defaults.integerForKey(appendUserID("kTrialVipKey")), 0);
  for (const auto& popup : testsupport::listedPopups<OVPopup>()) popup->ov_dismissPopup();
  ASSERT_TRUE(waitFor([&] { return !me->presentedViewController(); }));
  EXPECT_EQ(tipAfter(true, true, now + 3600), OVLocalizedString("Vip_Trial_Will_Expired"));
  EXPECT_EQ(defaults.integerForKey(appendUserID("kTrialVipKey")), 2);

  // So does a tip due while another screen is on top of the tab (the answer came late): shown from a
  // screen out of sight it would stay behind that screen, never closed.
  defaults.setObject(false, appendUserID("kVipKey"));
  auto other = push(std::make_shared<ui::ViewController>());
  ASSERT_TRUE(topIs(other));
  user.trial = false;
  me->p_showVipTips(user);
  foundation::RunLoop::main().runPending();
  EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty());
  EXPECT_FALSE(me->presentedViewController());
  EXPECT_FALSE(defaults.boolForKey(appendUserID("kVipKey"))) << "still to be told";
  navigation->popViewController(false);
  ASSERT_TRUE(topIs(me));
  EXPECT_EQ(tipAfter(true, false, 0), OVLocalizedString("Vip_True_Tip"));
}

TEST_F(MeTab, SixEntriesMakeRowsOfFourAndTwoWithTheStripBelowTheTallest) {
  signIn();
  control().fault({{"path", kMenu}, {"data", boost::json::parse(sixMenus())}});
  openMe();
  auto bonus = cellOf<OVCustomerRewardTableViewCell>(1);
  ASSERT_TRUE(bonus);
  ASSERT_EQ(bonus->entries.size(), 6u);
  bonus->layoutIfNeeded();
  const auto& e = bonus->entries;
  double tallestFirst = 0;
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(e[i]->frame().origin.y, 20, 0.01) << i;
    tallestFirst = std::max(tallestFirst, e[i]->frame().maxY());
  }
  EXPECT_GT(e[1]->frame().height(), e[0]->frame().height()) << "the two-line name";
  EXPECT_NEAR(e[4]->frame().origin.y, tallestFirst + 8, 0.01);
  EXPECT_EQ(e[5]->frame().origin.x, e[1]->frame().origin.x);
  EXPECT_NEAR(bonus->bonusContainer->frame().origin.y, std::max(e[4]->frame().maxY(), e[5]->frame().maxY()) + 15, 0.01);
  EXPECT_EQ(bonus->coupon, e[0]);

  // The coupons dot follows the counter.
  bonus->couponDot->setCount(1);
  bonus->userManagerOnUnReadMessageCountChanged();
  EXPECT_EQ(bonus->couponDot->count(), OVCustomerManager::sharedManager().unReceivedCouponsCount() ? 1 : 0);

  // The menu grid: the same six as rows of four and two, the second row below the two-line entry.
  auto grid = cellOf<OVCustomerCouponsTableViewCell>(3);
  ASSERT_TRUE(grid);
  grid->layoutIfNeeded();
  ASSERT_EQ(grid->entries.size(), 6u);
  EXPECT_NEAR(grid->entries[4]->frame().origin.y, grid->entries[1]->frame().maxY() + 20, 0.01);
  EXPECT_TRUE(grid->testButton && grid->groupButton);
  EXPECT_EQ(grid->testDot->count(), 0);
  const auto before = navigation->topViewController();
  grid->p_onButtonAction(OVCustomerCouponsTableViewCell::kEntryTagBase + 4);
  grid->p_onButtonAction(OVCustomerCouponsTableViewCell::kEntryTagBase + 40);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(navigation->topViewController(), before) << "no link, no page";
}

TEST_F(MeTab, TheStripShowsTheSummaryBonusOrZeroWithoutOne) {
  signIn();
  openMe();
  auto bonus = cellOf<OVCustomerRewardTableViewCell>(1);
  ASSERT_TRUE(bonus);
  const std::string title = OVLocalizedString("Me_Bonus_Strip_Title") + ": ";
  ASSERT_TRUE(waitFor([&] { return me->bonusModel != nullptr; })) << "the demo user has a live account";
  EXPECT_EQ(bonus->contentLabel->attributedText()->string(), title + "$25.50");
  foundation::NotificationCenter::defaultCenter().post(kMenusUpdateNotification);
  EXPECT_EQ(bonus->contentLabel->attributedText()->string(), title + "$25.50") << "a menus reload rebuilds the cell";
  auto empty = std::make_shared<OVCustomerRewardModel>();
  bonus->setModel(empty);
  EXPECT_EQ(bonus->contentLabel->attributedText()->string(), title + "$0.00");
  bonus->setModel(nullptr);
  EXPECT_EQ(bonus->contentLabel->attributedText()->string(), title + "$0.00");
}

// The first Me view after a sign-in comes before the account list: the bonus of the live account
// shows once the list arrives, not only on the next visit.
TEST_F(MeTab, TheBonusFollowsAnAccountListThatArrivesAfterTheTab) {
  control().fault({{"path", "/trade/account/list"}, {"hold", true}});
  signIn();
  openMe();
  EXPECT_EQ(me->bonusModel, nullptr) << "no live account known yet";
  releaseWhenHeld("/trade/account/list");
  control().clearFaults();
  ASSERT_TRUE(waitFor([&] { return me->bonusModel != nullptr; }));
  window->layoutIfNeeded();
  auto bonus = cellOf<OVCustomerRewardTableViewCell>(1);
  ASSERT_TRUE(bonus);
  EXPECT_EQ(bonus->contentLabel->attributedText()->string(), OVLocalizedString("Me_Bonus_Strip_Title") + ": $25.50");
}

TEST_F(MeTab, TheGroupDotShowsWhileACommunityIsNotJoined) {
  signIn();
  openMe();
  ASSERT_TRUE(me->couponsCell && me->couponsCell->groupDot);
  me->handleGroupBadge();  // the check of the next appearance; a rebuilt grid starts without the dot
  ASSERT_TRUE(waitFor([&] { return me->couponsCell->groupDot->count() == 1; }));
  // An earlier check, answered before the join, comes back after the later one.
  control().clearRequests();
  control().fault({{"path", "/association/list"}, {"hold", true}});
  me->handleGroupBadge();
  ASSERT_TRUE(waitFor([] { return !control().requests("/association/list").empty(); }));
  control().clearFaults();
  control().fault({{"path", "/association/list"}, {"data", boost::json::parse(R"([{"id":"1","status":"JOINED"}])")}});
  me->handleGroupBadge();
  ASSERT_TRUE(waitFor([&] { return me->couponsCell->groupDot->count() == 0; }));
  releaseWhenHeld("/association/list");
  answer([](OVCompletionClosure done) { return OVCustomerNetService::getGroupListWithModelClass(std::nullopt, done); });
  EXPECT_EQ(me->couponsCell->groupDot->count(), 0) << "the late answer of the earlier check is dropped";
}

// The demo user has a coupon waiting and one community not joined: all three coupon dots and the
// "GROUP" dot show; claiming the coupon and joining the community take them away.
TEST_F(MeTab, TheCouponDotsGoOnceTheCouponIsClaimedAndTheGroupDotOnceTheCommunityIsJoined) {
  auto& session = OVCustomerManager::sharedManager();
  signIn();
  openMe();
  auto bonus = cellOf<OVCustomerRewardTableViewCell>(1);
  ASSERT_TRUE(bonus && bonus->couponDot);
  auto home = std::make_shared<OVHomeController>();
  home->view();
  ASSERT_TRUE(waitFor([&] { return home->redpackageDot != nullptr; })) << "the Home tab builds after its menus";
  auto dots = [&] {
    bonus->userManagerOnUnReadMessageCountChanged();
    home->userManagerOnUnReadMessageCountChanged();
    return std::vector<bool>{OVApplicationRootViewController::create()->p_tabBarItemWithTag(102)->showsBadgeDot(),
                             bonus->couponDot->count() == 1, !home->redpackageDot->isHidden()};
  };
  session.checkHasUnReadMessageAndNotice();
  ASSERT_TRUE(waitFor([&] { return session.unReceivedCouponsCount() == 1; }));
  EXPECT_EQ(dots(), (std::vector<bool>{true, true, true})) << "Me-tab badge, bonus cell, Home reward";

  // A refresh the sign-in or the tab started may still be on its way: held while the claim is
  // checked, it cannot bring the next refresh's answer early.
  control().fault({{"path", "/redpackage/canReceive"}, {"hold", true}});
  const OVResponse claimed = answer([](OVCompletionClosure done) {
    return OVRedpackageNetService::getRedPacketWithId(std::string("CP10001"), done);
  });
  ASSERT_EQ(claimed.responseCode, 200) << claimed.responseMessage;
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(dots(), (std::vector<bool>{true, true, true})) << "the dots wait for the next refresh";
  control().clearFaults();
  control().release("/redpackage/canReceive");
  session.checkHasUnReadMessageAndNotice();
  ASSERT_TRUE(waitFor([&] { return session.unReceivedCouponsCount() == 0 && !control().requests("/redpackage/canReceive").empty(); }));
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(dots(), (std::vector<bool>{false, false, false}));

  me->handleGroupBadge();
  ASSERT_TRUE(waitFor([&] { return me->couponsCell->groupDot->count() == 1; })) << "\"Traders Club\" not joined";
  const OVResponse joined = answer([](OVCompletionClosure done) {
    return OVCustomerNetService::addGroupWithGroupId(std::string("1"), done);
  });
  ASSERT_EQ(joined.responseCode, 200) << joined.responseMessage;
  me->handleGroupBadge();
  EXPECT_TRUE(waitFor([&] { return me->couponsCell->groupDot->count() == 0; }));
}

TEST_F(MeTab, ARebuiltMeTabLeavesOneGuideBannerRegistered) {
  signIn();
  auto mineBanners = [] {
    size_t n = 0;
    for (const auto& view : OVIntroducerManager::shared().views()) n += view->isInMine() ? 1 : 0;
    return n;
  };
  openMe();
  EXPECT_EQ(mineBanners(), 1u);
  navigation->popToRootViewController(false);
  me.reset();
  foundation::RunLoop::main().runPending();
  openMe();
  EXPECT_EQ(mineBanners(), 1u);
  EXPECT_EQ(me->tableView()->tableFooterView()->frame().height(), 150);
}

// At rest the floating service button hides no name, icon, figure or tappable card of the list: the
// list runs down to the tab bar where the button finds a clear place over it, and ends above the
// button where it finds none (a narrow phone); scrolled to its end the list lifts the last card and
// the guide banner clear of the button.
TEST_F(MeTab, TheServiceButtonHidesNothingOfTheListAtRestOrScrolledToItsEnd) {
  signIn();
  onEachPhone({{{}, "en"}, {{}, "de"}, {{}, "th"},
               {{{320, 640}, 2, {20, 0, 0, 0}}, "de"}, {{{320, 640}, 2, {20, 0, 0, 0}}, "ja"}}, [&] {
    const auto root = me->view();
    const auto table = me->tableView();
    const double tabBarTop = root->bounds().height() - QDLDeviceInfo::safeAreaBottomAdapter(49);
    const ui::Rect button = me->serviceButton()->frame();
    const ui::Rect list = table->ui::View::frame();
    EXPECT_LE(button.maxY(), tabBarTop);
    EXPECT_TRUE(list.maxY() >= tabBarTop || list.maxY() <= button.minY())
        << "the list ends at the tab bar or above the button, not beside it: " << list.maxY();
    auto shown = ov_contentFrames(*table, *root);
    for (const auto& tappable : ov_tappableFrames(*table, *root)) shown.push_back(tappable);
    for (const auto& frame : shown)
      EXPECT_FALSE(frame.intersection(list).intersects(button))
          << "the button covers " << frame.origin.x << "," << frame.origin.y;

    table->setContentOffset(table->maxContentOffset());
    window->layoutIfNeeded();  // the list's layout places the button,
    window->layoutIfNeeded();  // the next frame's moves it
    const double buttonTop = me->serviceButton()->frame().minY();
    const auto lastRow = ui::IndexPath::forRow(0, int64_t(me->sections.size()) - 1);
    const auto last = table->cellForRowAtIndexPath(lastRow);
    ASSERT_TRUE(last);
    const double lastBottom = last->convertRectTo(last->bounds(), root.get()).maxY();
    EXPECT_LE(lastBottom, buttonTop) << "the last card";
    if (list.maxY() >= tabBarTop) {
      // The end in view, the button is back at its own place and the list's end just above it:
      // no screen of blank under the last card.
      const double ownTop = root->bounds().height() - QDLDeviceInfo::safeAreaBottomAdapter(64) - 50;
      EXPECT_NEAR(buttonTop, ownTop, 0.5);
      const double footer = table->tableFooterView()->frame().height();
      EXPECT_GE(lastBottom, ownTop - footer - 12) << "the list's end scrolls no further than the button's own place";
    }
    const auto& banner = *me->introducerView;
    if (!banner.isHidden() && banner.frame().height() > 0) {
      EXPECT_LE(banner.convertRectTo(banner.bounds(), root.get()).maxY(), buttonTop) << "the guide banner";
    }
  });
}

// The header's controls (the VIP badge under the nickname among them) are whole touch targets at
// rest and wherever the list below stands, its tappable rows right under the header.
TEST_F(MeTab, TheHeadersControlsAreWholeTouchTargetsWhereverTheListStands) {
  signIn();
  ui::AuditOptions options;
  options.kinds = {ui::AuditKind::TouchTarget};
  onEachPhone({{{}, "en"}, {{{320, 640}, 2, {20, 0, 0, 0}}, "de"}}, [&] {
    const auto table = me->tableView();
    const auto& header = me->userView();
    const ui::Rect headerFrame = header->convertRectTo(header->bounds(), window.get());
    const double end = std::min(400.0, table->maxContentOffset().y);
    for (double y = table->minContentOffset().y; y <= end; y += 10) {
      table->setContentOffset({0, y});
      window->layoutIfNeeded();
      for (const auto& f : ui::auditScreen(*window, options))
        if (headerFrame.contains({f.frame.midX(), f.frame.midY()})) ADD_FAILURE() << "at " << y << ": " << ui::auditFindingLine(f);
    }
  });
}

// A pull at the list's top (a refresh, a bounce) moves its rows down for a moment: the button
// keeps the place the rows at rest leave it, which the list's return to rest need not lay out
// again.
TEST_F(MeTab, APullAtTheListsTopLeavesTheServiceButtonWhereTheRowsAtRestPutIt) {
  signIn();
  openMe();
  const auto table = me->tableView();
  const ui::Rect atRest = me->serviceButton()->frame();
  ASSERT_GT(atRest.height(), 0);
  for (const double pull : {-22.0, -54.0}) {
    table->setContentOffset({0, pull});
    table->setNeedsLayout();
    window->layoutIfNeeded();
    EXPECT_EQ(me->serviceButton()->frame().minY(), atRest.minY()) << "pulled by " << -pull;
  }
}

// The profile ---

class Profile : public MeTab {
 protected:
  std::shared_ptr<OVCustomerInfoViewController> openProfile() {
    auto profile = push(std::make_shared<OVCustomerInfoViewController>());
    window->layoutIfNeeded();
    return profile;
  }
  static void tapRow(OVCustomerInfoViewController& profile, int64_t type) {
    auto row = profile.rowIndexOfType(type);
    ASSERT_TRUE(row);
    profile.didSelectRowAtIndexPath(*profile.tableView(), ui::IndexPath::forRow(*row, 0));
    foundation::RunLoop::main().runPending();
  }
  static std::string detail(OVCustomerInfoViewController& profile, int64_t type) {
    auto cell = profile.tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(*profile.rowIndexOfType(type), 0));
    return cell ? cell->detailTextLabel()->text() : "";
  }
  testsupport::TemporaryFolder files;
};

TEST_F(Profile, SixRowsWithoutOpeningInfoAndSevenOnceANameIsKnown) {
  signIn();
  accounts().openInfo.reset();
  auto profile = openProfile();
  EXPECT_EQ(profile->rows.size(), 6u);
  EXPECT_EQ(profile->rows.back()->title, "User ID");
  EXPECT_EQ(detail(*profile, OVCustomerInfoViewController::kUserIdRow), "10001");
  accounts().openInfo.emplace();
  accounts().openInfo->name = "Ada Lovelace";
  profile->onInitDataSource();
  profile->tableView()->reloadData();
  window->layoutIfNeeded();
  ASSERT_EQ(profile->rows.size(), 7u);
  EXPECT_EQ(profile->rows[2]->type, OVCustomerInfoViewController::kRealNameRow);
  EXPECT_EQ(detail(*profile, OVCustomerInfoViewController::kRealNameRow), "Ada Lovelace");
  shot("profile-sim");

  const auto top = navigation->topViewController();
  for (int64_t type : {OVCustomerInfoViewController::kPhoneRow, OVCustomerInfoViewController::kRealNameRow,
                       OVCustomerInfoViewController::kUserIdRow}) {
    tapRow(*profile, type);
    EXPECT_EQ(navigation->topViewController(), top) << "row " << type << " only shows";
  }
}

// A row's value is measured for its own text, also in a row reused from another one.
TEST_F(Profile, ReusedRowsShowTheirWholeValue) {
  signIn();
  auto profile = openProfile();
  for (int pass = 0; pass < 2; ++pass) {  // the second pass reuses the first pass's rows
    profile->tableView()->reloadData();
    window->layoutIfNeeded();
    for (int64_t type : {OVCustomerInfoViewController::kEmailRow, OVCustomerInfoViewController::kUserIdRow}) {
      auto cell = profile->tableView()->cellForRowAtIndexPath(ui::IndexPath::forRow(*profile->rowIndexOfType(type), 0));
      ASSERT_TRUE(cell);
      const auto& label = *cell->detailTextLabel();
      ASSERT_FALSE(label.text().empty());
      EXPECT_GE(label.frame().width() + 0.5, label.sizeThatFits({1e4, 1e4}).width) << label.text();
    }
  }
}

TEST_F(Profile, AnEmptyEmailOpensTheBindScreenAndAnAddressTheVerification) {
  signIn();
  auto profile = openProfile();
  const struct {
    std::string email;
    bool bind;
  } cases[] = {{"", true}, {"ann@demo.invalid", false}};
  for (const auto& c : cases) {
    auto user = std::make_shared<OVCustomerModel>(*OVCustomerManager::sharedManager().user());
    user->email = c.email;
    OVCustomerManager::sharedManager().updateUserInfo(user);
    tapRow(*profile, OVCustomerInfoViewController::kEmailRow);
    ASSERT_TRUE(waitFor([&] { return navigation->topViewController() != profile && !navigation->isTransitioning(); }));
    const auto top = navigation->topViewController();
    EXPECT_EQ(std::dynamic_pointer_cast<OVApplicationEmailEditController>(top) != nullptr, c.bind) << c.email;
    EXPECT_EQ(std::dynamic_pointer_cast<OVApplicationVerifyOriginEmailController>(top) != nullptr, !c.bind) << c.email;
    navigation->popToViewController(*profile, false);
    foundation::RunLoop::main().runPending();
  }
}

TEST_F(Profile, ANewAvatarIsStoredShownAndLoggedAndARefusedOneChangesNothing) {
  signIn();
  auto profile = openProfile();
  const auto picture = files.path() / "avatar.png";
  ASSERT_TRUE(testsupport::solidImage(8, 8, 0xFF3B82F6)->writePng(picture.string()));

  tapRow(*profile, OVCustomerInfoViewController::kAvatarRow);
  auto session = photos::HeadlessPhotoPicker::lastSession();
  ASSERT_TRUE(session);
  session->choose({picture});
  ASSERT_TRUE(waitFor([] { return !OVCustomerManager::sharedManager().user()->profilePhoto.empty(); }));
  const std::string url = OVCustomerManager::sharedManager().user()->profilePhoto;
  EXPECT_EQ(lastRequest(kUpdate).at("params").as_object(), (boost::json::object{{"profilePhoto", url}}));
  EXPECT_EQ(messageHudText(*profile->view()), OVLocalizedString("Avatar_Updated_Toast"));
  EXPECT_EQ(journalCount("attribution.event editsUserPhoto"), 1u);
  // The back end's record holds it: the next refresh brings the same address.
  OVCustomerManager::updateUserInfoOnCompletionBlock(nullptr);
  ASSERT_TRUE(waitFor([] { return control().requests("/user/info").size() >= 2; }));
  foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
  EXPECT_EQ(OVCustomerManager::sharedManager().user()->profilePhoto, url);

  control().fault({{"path", kUpdate}, {"code", 500}, {"msg", "photo refused"}});
  tapRow(*profile, OVCustomerInfoViewController::kAvatarRow);
  session = photos::HeadlessPhotoPicker::lastSession();
  ASSERT_TRUE(session);
  session->choose({picture});
  ASSERT_TRUE(waitFor([&] { return messageHudText(*profile->view()).has_value(); }));
  EXPECT_EQ(messageHudText(*profile->view()), "photo refused");
  EXPECT_EQ(OVCustomerManager::sharedManager().user()->profilePhoto, url) << "the old avatar stays";
  EXPECT_EQ(journalCount("attribution.event editsUserPhoto"), 1u);
}

}  // namespace
