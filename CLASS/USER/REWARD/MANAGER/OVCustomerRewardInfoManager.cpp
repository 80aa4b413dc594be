#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"

#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"

#include "Foundation/RunLoop.h"

OVCustomerRewardInfoManager& OVCustomerRewardInfoManager::sharedManager() {
  static OVCustomerRewardInfoManager manager;
  static const bool loaded = (manager.getBonusWithCompletion(nullptr), true);
  (void)loaded;
  return manager;
}

namespace {

// One load, counted from its request until its answer runs, or, should the answer be dropped unrun
// (a test emptying the main loop), until the last copy of it is gone. That copy may end on the
// transfer thread; the main loop is then woken, since a test may be waiting for the count.
class CountedLoad {
 public:
  explicit CountedLoad(std::shared_ptr<std::atomic<int>> loads) : loads_(std::move(loads)) { ++*loads_; }
  ~CountedLoad() {
    if (end() && !foundation::isMainThread()) foundation::RunLoop::main().post([] {});
  }
  CountedLoad(const CountedLoad&) = delete;
  CountedLoad& operator=(const CountedLoad&) = delete;

  // True the first time only.
  bool end() {
    if (ended_.exchange(true)) return false;
    --*loads_;
    return true;
  }

 private:
  std::shared_ptr<std::atomic<int>> loads_;
  std::atomic<bool> ended_{false};
};

}  // namespace

void OVCustomerRewardInfoManager::getBonusWithCompletion(std::function<void()> completion) {
  // The cache lives as long as the process, so the request may hold it directly.
  OVCustomerNetService::getWelcomeBonusInfoWithClass(
      OVModelClass::of<OVApplicationWelcomeBonusInfoModel>(), false,
      [this, load = std::make_shared<CountedLoad>(loadsInFlight_),
       completion = std::move(completion)](const OVResponse& response) {
        load->end();
        if (response.responseCode == 200) bonusInfoModel = response.model<OVApplicationWelcomeBonusInfoModel>();
        if (completion) completion();
      });
}
