// Not a test: the listener that every integration test runs under (the folder builds its *_test files).
// Each integration test leaves the process as it found it, whatever order the tests run in: once a
// test's fixture is gone, the answers it left in flight land (its back end is stopped by then, so
// they fail fast), then the main loop's timers and delayed blocks, the application's windows and the
// per-user managers that cache server answers (switches, front configuration, menus, popups, the
// trading accounts, the headless photo library and share client, a stand-in table of texts) go, so nothing of one test fires or shows inside the next.
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "HOME/OTHER/OVHomeAlertManager.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "Foundation/RunLoop.h"
#include "Foundation/WorkInFlight.h"
#include "Photos/PhotoLibrary.h"
#include "Services/ServiceKits.h"
#include "UIKit/Application/Application.h"
#include "USER/MENU/OVApplicationOptionsManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVChatroomSocket.h"

#include <gtest/gtest.h>

namespace {

class TestIsolation : public testing::EmptyTestEventListener {
 public:
  void OnTestEnd(const testing::TestInfo&) override {
    auto& loop = foundation::RunLoop::main();
    loop.runUntil([] { return foundation::workInFlight() == 0; }, 10);
    loop.runPending();
    loop.removeAllWork();
    ui::Application::sharedApplication().resetForTesting();
    OVSwitchManager::resetForTesting();
    OVFrontConfigManager::resetForTesting();
    OVApplicationOptionsManager::resetForTesting();
    OVHomeAlertManager::sharedManager().resetForTesting();
    OVChatroomSocket::sharedInstance().resetForTesting();
    OVIMroomBlockedSocket::sharedInstance().resetForTesting();
    OVTradeAccountManager::shardManager().reset();
    photos::PhotoLibrary::reset();
    ShareKit::resetForTesting();
    OVSetLocalizedStringsStandIn({});
  }
};

[[maybe_unused]] const bool installed = [] {
  testing::UnitTest::GetInstance()->listeners().Append(new TestIsolation);
  return true;
}();

}  // namespace
