// Deleting a private conversation from its settings, against a server that accepts everything:
// the alert first, the conversation lists told to reload, and the stack back past the chat screen.
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/VC/SETTING/OVIMSettingViewController.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "support/ControllerTesting.h"
#include "support/ListedPopups.h"
#include "support/OneShotHttpServer.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class PrivateChatDeletion : public testsupport::ControllerTest {
 protected:
  PrivateChatDeletion() {
    ::setenv("VUVUZ_FRONT_DOMAIN", server.url("").c_str(), 1);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    OVCustomerManager::sharedManager().reloadForTesting();
    testsupport::clearListedPopups();
  }
  ~PrivateChatDeletion() override {
    testsupport::clearListedPopups();
    OVCustomerManager::sharedManager().reloadForTesting();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  std::size_t asked(const std::string& path) const {
    std::size_t n = 0;
    for (const auto& t : server.targets())
      if (t.rfind(path, 0) == 0) ++n;
    return n;
  }
  // In short turns: what the server notes on its own thread wakes no run loop.
  template <class Done>
  static bool waitFor(Done done) {
    for (int turn = 0; turn < 200; ++turn)
      if (foundation::RunLoop::main().runUntil([&] { return static_cast<bool>(done()); }, 0.05)) return true;
    return false;
  }

  testsupport::TemporaryDataRoot root_;  // the session's stores stay out of the real home
  testsupport::OneShotHttpServer server{200, "application/json", R"({"code":200,"msg":"success","data":{}})"};
};

TEST_F(PrivateChatDeletion, AfterTheAlertTheStackGoesBackPastTheChatScreen) {
  // Screens beneath the settings (the chat screen last) and the one the stack lands on.
  struct Case {
    std::size_t beneath;
    std::size_t landsOn;
  } cases[] = {{2, 0}, {3, 1}, {1, 0}};
  std::size_t deletes = 0;
  for (const auto& c : cases) {
    std::vector<ui::ViewControllerPtr> stack;
    for (std::size_t i = 0; i < c.beneath; ++i) stack.push_back(std::make_shared<ui::ViewController>());
    auto navigation = std::make_shared<ui::NavigationController>(stack[0]);
    for (std::size_t i = 1; i < stack.size(); ++i) navigation->pushViewController(stack[i], false);
    show(navigation);
    auto screen = std::make_shared<OVIMSettingViewController>();
    auto chat = std::make_shared<OVIMListModel>();
    chat->chatId = 7001;
    chat->imUserIdTo = 900002;
    screen->setModel(chat);
    navigation->pushViewController(screen, false);
    settle();
    ASSERT_TRUE(waitFor([&] { return !screen->sections.empty(); })) << c.beneath;
    int reloads = 0;
    auto observer = foundation::NotificationCenter::defaultCenter().addObserver(
        "kMessageChatCategoryInfoUpdateNotification", [&](const foundation::Notification&) { ++reloads; });

    testsupport::clearListedPopups();
    screen->p_delelteSession();
    auto alerts = testsupport::listedPopups<OVPopup>();
    ASSERT_EQ(alerts.size(), 1u);
    advance(1);
    // The answer waits until the clock has stopped, so its half second cannot pass inside this step.
    server.holdAnswers();
    alerts[0]->buttons()[1]->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    advance(1);
    ASSERT_TRUE(waitFor([&] { return asked("/chat/delete?chatIds=7001") == deletes + 1; })) << c.beneath;
    ++deletes;
    server.releaseAnswers();
    ASSERT_TRUE(waitFor([&] { return reloads == 1; })) << c.beneath;
    EXPECT_EQ(navigation->topViewController(), screen) << "still there before half a second";
    advance(0.6);
    settle();
    EXPECT_EQ(navigation->topViewController(), stack[c.landsOn]) << c.beneath;
  }
}

}  // namespace
