// The member remark against a canned answer (the private chat settings' endpoint): an accepted
// remark shows and is announced; a refused one puts the old remark back and shows why.
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VC/GROUP/OVIMTeamMemberInfoViewController.h"
#include "COMMON/POPUP/OVInputAlertPopup.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "NETWORK/NETWORK/ENCRYPT/OVBodyKeyTableSetting.h"
#include "NETWORK/NETWORK/OVNetWorkConfig.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ListedPopups.h"
#include "support/OneShotHttpServer.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(MemberRemark, AnAcceptedRemarkShowsAndARefusedOneGoesBack) {
  struct Case {
    const char* answer;
    std::string remark, hud;
    int announced;
  } cases[] = {
      {R"({"code":200,"msg":"success","data":null})", "Ken", "", 1},
      {R"({"code":500,"msg":"no remarks today","data":null})", "Old", "no remarks today", 0},
  };
  for (const auto& c : cases) {
    testsupport::TemporaryDataRoot root;
    testsupport::OneShotHttpServer server(200, "application/json", c.answer);
    ::setenv("VUVUZ_FRONT_DOMAIN", server.url("").c_str(), 1);
    OVBodyKeyTableSetting::setCurrent(std::nullopt);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    OVNetWorkConfig::reset();
    OVSetLocalizedStringsStandIn({});
    testsupport::clearListedPopups();
    int announced = 0;
    auto token = foundation::NotificationCenter::defaultCenter().addObserver(
        kMessageChatGroupMembersUpdateNotification, [&](const foundation::Notification&) { ++announced; });

    auto screen = std::make_shared<OVIMTeamMemberInfoViewController>();
    screen->infoModel = std::make_shared<OVIMTeamSetInfoModel>();
    screen->infoModel->roleLevel = kIMGroupRoleOwner;
    screen->model = std::make_shared<OVIMTeamMemberInfoModel>();
    screen->model->imUserId = 900002;
    screen->model->userId = 10002;
    screen->model->chatId = 7001;
    screen->model->remark = "Old";
    screen->view();
    screen->p_handleDatas();
    screen->p_editRemark();
    auto alerts = testsupport::listedPopups<OVInputAlertPopup>();
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0]->text, "Old");
    alerts[0]->confirmBlock("Ken");
    auto hudDone = [&] {
      auto hud = ui::ProgressHUD::forView(*screen->view());
      return !hud || hud->mode() != ui::ProgressHUD::Mode::Indeterminate;
    };
    ASSERT_TRUE(foundation::RunLoop::main().runUntil(hudDone, 10)) << c.answer;
    auto hud = ui::ProgressHUD::forView(*screen->view());
    EXPECT_EQ(hud ? hud->label()->text() : "", c.hud);
    EXPECT_EQ(screen->model->remark, c.remark);
    EXPECT_EQ(screen->sections[1][0]->content, c.remark);
    EXPECT_EQ(announced, c.announced);
    ASSERT_FALSE(server.targets().empty());  // the details' own load comes first
    EXPECT_EQ(server.targets().back().substr(0, 27), "/chat/private/updateSetInfo");
    testsupport::clearListedPopups();
    // Later tests' requests fail at once on the discard port, as the other class tests have it.
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    OVNetWorkConfig::reset();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
}

}  // namespace
