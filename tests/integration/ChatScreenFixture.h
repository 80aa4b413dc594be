#pragma once
// Shared set-up of the chat screen tests: the demo chats seeded, the demo user signed in with their
// chat identity loaded, and a plain screen under a navigation stack in a key window. Test thread
// (the main thread).

#include "RestFixture.h"

#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "UIKit/Application/Window.h"
#include "UTIL/ROUTER/OVIMChatDetailRouterHandler.h"
#include "UIKit/Controllers/NavigationController.h"

namespace resttest {

// The simulated back end's seeded chats: the demo user's private chat and the gold desk's group.
inline constexpr std::int64_t kPairChat = 7001, kGoldDeskChat = 7002, kGoldDeskGroup = 8001;

class ChatScreenTest : public RestTest {
 protected:
  std::vector<std::string> simArguments() const override { return {"--tick-ms", "0", "--demo-chat"}; }
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({});
    window_ = std::make_shared<ui::Window>();
    window_->setRootViewController(nav_);
    window_->makeKeyAndVisible();
    logIn();
    bool loaded = false;
    OVCustomerManager::updateUserInfoOnCompletionBlock([&](auto&&...) { loaded = true; });
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    ASSERT_EQ(OVCustomerManager::sharedManager().imUserId(), "900001");
  }
  void TearDown() override {
    window_.reset();
    RestTest::TearDown();
  }
  // Opens the chat by its link and waits for its first rows.
  std::shared_ptr<OVIMViewController> open(std::int64_t chatId) {
    OVIMChatDetailRouterHandler::openChatWithId(chatId);
    std::shared_ptr<OVIMViewController> chat;
    EXPECT_TRUE(waitFor([&] {
      chat = std::dynamic_pointer_cast<OVIMViewController>(nav_->topViewController());
      return chat && !chat->dataSource.empty();
    }));
    return chat;
  }
  // Lets answers that are on their way arrive (real time; a manual clock stands still).
  static void pause(double seconds) { foundation::RunLoop::main().runUntil([] { return false; }, seconds); }

  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<ui::ViewController> root_ = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav_ = std::make_shared<ui::NavigationController>(root_);
};

}  // namespace resttest
