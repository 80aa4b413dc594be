#pragma once
// Shared set-up of the group member screens' tests: the seeded "Gold desk" (the demo user owns it,
// trader 900002 and newcomer 900004 are members), its records loaded as the signed-in identity,
// the members notification counted, and screens pushed onto the test's navigation stack. Test
// thread (the main thread).

#include "ChatScreenFixture.h"

#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ProgressHUD.h"
#include "support/HudText.h"
#include "support/ListedPopups.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"

namespace resttest {

class GroupMembersTest : public ChatScreenTest {
 protected:
  using Members = std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>>;
  static constexpr std::int64_t kGoldDeskGroup = 8001;
  static constexpr std::int64_t kTrader = 900002, kNewcomer = 900004;

  void SetUp() override {
    ChatScreenTest::SetUp();
    testsupport::clearListedPopups();
    // The bar as the app's stacks have it (opaque: screens start below it).
    OVApplicationThemeManager::applyDefaultBarAppearance(*nav_->navigationBar());
    observer_ = foundation::NotificationCenter::defaultCenter().addObserver(
        kMessageChatGroupMembersUpdateNotification, [this](const foundation::Notification&) { ++announced; });
  }
  void TearDown() override {
    clock_.reset();
    for (const auto& popup : testsupport::listedPopups<OVBasePopup>()) popup->ov_dismissPopup();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); });
    testsupport::clearListedPopups();
    if (nav_->presentedViewController()) nav_->dismissViewController(false);
    nav_->popToRootViewController(false);
    observer_.reset();
    ChatScreenTest::TearDown();
  }

  // The group's settings record and whole member list as the signed-in identity sees them.
  void loadGroup() {
    const OVResponse settings = answer([](OVCompletionClosure d) {
      return OVIMNetService::getGroupSetInfoWithModelClass(OVModelClass::of<OVIMTeamSetInfoModel>(), "8001",
                                                           OVCustomerManager::sharedManager().imUserId(), d);
    });
    ASSERT_EQ(settings.responseCode, 200);
    info = settings.model<OVIMTeamSetInfoModel>();
    members = loadMembers();
  }
  static Members loadMembers(QDLParams extra = {}) {
    const OVResponse list = answer([&](OVCompletionClosure d) {
      return OVIMNetService::getGroupMemberListWithModelClass(OVModelClass::of<OVIMTeamMemberInfoModel>(), "8001", 1,
                                                              10000, extra, d);
    });
    EXPECT_EQ(list.responseCode, 200);
    return list.models<OVIMTeamMemberInfoModel>();
  }
  std::shared_ptr<OVIMTeamMemberInfoModel> memberOf(std::int64_t imUserId) const {
    for (const auto& m : members)
      if (m->imUserId == imUserId) return m;
    ADD_FAILURE() << "no member " << imUserId;
    return std::make_shared<OVIMTeamMemberInfoModel>();
  }
  // Signs in as `mobile` with the chat identity loaded.
  void signIn(const std::string& mobile) {
    logIn(mobile);
    bool loaded = false;
    OVCustomerManager::updateUserInfoOnCompletionBlock([&](auto&&...) { loaded = true; });
    ASSERT_TRUE(waitFor([&] { return loaded; }));
  }
  // Owner's tools through the service, to set a scene.
  static void mute(std::int64_t imUserId, bool banned = true) {
    EXPECT_EQ(answer([&](OVCompletionClosure d) {
                return OVIMNetService::updateBannedStatusWithGroupId("8001", std::to_string(imUserId), banned, d);
              }).responseCode,
              200);
  }

  template <class Screen>
  std::shared_ptr<Screen> push(std::shared_ptr<Screen> screen) {
    nav_->pushViewController(screen, false);
    window_->layoutIfNeeded();
    return screen;
  }
  static std::string hudText(ui::ViewController& on) { return testsupport::hudText(*on.view()); }
  static bool loadingHud(ui::ViewController& on) {
    auto hud = ui::ProgressHUD::forView(*on.view());
    return hud && hud->mode() == ui::ProgressHUD::Mode::Indeterminate;
  }
  void shot(const std::string& name) {
    window_->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name).string(), 2)) << name;
  }
  static boost::json::object lastParams(const std::string& path) { return lastRequest(path).at("params").as_object(); }
  static std::size_t sent(const std::string& path) { return control().requests(path).size(); }

  std::shared_ptr<OVIMTeamSetInfoModel> info;
  Members members;
  int announced = 0;
  std::optional<testsupport::ScopedManualClock> clock_;

 private:
  foundation::NotificationCenter::Token observer_;
};

}  // namespace resttest
