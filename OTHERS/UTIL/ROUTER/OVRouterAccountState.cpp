#include "UTIL/ROUTER/OVRouterAccountState.h"

#include "MARKETS/MANAGER/OVTradeAccountManager.h"

namespace {

class ManagerAccountState : public OVRouterAccountState {
 public:
  int64_t status() const override { return m().status(); }
  int64_t openInfoStatus() const override { return m().openInfoStatus(); }
  std::string boundEmail() const override { return m().openInfo ? m().openInfo->email : std::string(); }
  bool holdsAccountOfType(const std::string& type) const override {
    const auto* live = m().liveAccount();
    const bool usableLive = live && !live->accountId.empty() && !live->underReview;
    if (type == "LIVE") return m().status() == 2;
    if (type != "DEMO") return false;
    const auto* demo = m().demoAccout();
    return usableLive || (demo && (!demo->expired || !demo->canReset));
  }
  bool checkHasLiveAccessAndHanleOpenLiveAccess(const std::shared_ptr<ui::ViewController>& controller) override {
    return m().checkHasLiveAccessAndHanleOpenLiveAccess(controller);
  }
  void doOpenLiveAccoutOnController(ui::NavigationController* controller) override {
    m().doOpenLiveAccoutOnController(controller);
  }
  void doOpenDemoAccountOnController(ui::NavigationController* controller) override {
    m().doOpenDemoAccountOnController(controller);
  }
  void kycOnController(ui::NavigationController* controller) override { m().kycOnController(controller); }

 private:
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }
};

}  // namespace

std::shared_ptr<OVRouterAccountState> OVRouterAccountState::shared() {
  static const auto state = std::make_shared<ManagerAccountState>();
  return state;
}
