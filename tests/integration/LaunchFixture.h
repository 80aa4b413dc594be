#pragma once
// Shared set-up of the tests that start the whole application against the simulated back end:
// a fresh application and kit journal per test, the market push connection pointed at the back
// end, the notification centre replaced by a fresh headless one, and start() for a new process
// start on the same data. Main thread.

#include "APP/AppDelegate.h"
#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/URLPatternRegistry.h"
#include "Notifications/HeadlessNotificationCenter.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "RestFixture.h"
#include "Services/KitJournal.h"
#include "UIKit/Application/Application.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace resttest {

class LaunchTest : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    ::setenv("VUVUZ_SOCKET_URL", sim_->wsBase().c_str(), 1);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    ui::Application::sharedApplication().resetForTesting();
    notifications::UserNotificationCenter::setFactory({});
    KitJournal::clear();
  }
  void TearDown() override {
    delegate.reset();
    ui::Application::sharedApplication().resetForTesting();
    notifications::UserNotificationCenter::setFactory({});
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    ::unsetenv("VUVUZ_SOCKET_URL");
    RestTest::TearDown();
  }

  // A new process start on the same data: launch, then run the main queue's next turns.
  void start() {
    ui::Application::sharedApplication().resetForTesting();
    delegate = AppDelegate::create();
    ui::Application::sharedApplication().setDelegate(delegate);
    ui::Application::sharedApplication().launch();
  }
  static void settle() { foundation::RunLoop::main().runPending(); }
  static size_t journalCount(const std::string& line) {
    const auto& lines = KitJournal::lines();
    return static_cast<size_t>(std::count(lines.begin(), lines.end(), line));
  }
  std::shared_ptr<OVApplicationRootViewController> root() const {
    return std::dynamic_pointer_cast<OVApplicationRootViewController>(delegate->window()->rootViewController());
  }
  static notifications::HeadlessNotificationCenter& centre() {
    return *notifications::HeadlessNotificationCenter::current();
  }

  std::shared_ptr<AppDelegate> delegate;
};

}  // namespace resttest
