#pragma once
// The process-wide cache of the welcome-bonus summary that the guide, registration, the order and
// close flows, the account cards and account opening read. It holds the last good answer of
// "/activity/welcome/bonusInfo"; any screen may reload it. One shared instance, main thread only.

#include <atomic>
#include <functional>
#include <memory>

struct OVApplicationWelcomeBonusInfoModel;

class OVCustomerRewardInfoManager {
 public:
  // Creating it starts one load without a completion.
  static OVCustomerRewardInfoManager& sharedManager();

  // None until a summary has loaded. Reading it never sends a request.
  std::shared_ptr<OVApplicationWelcomeBonusInfoModel> bonusInfoModel;

  // GET "/activity/welcome/bonusInfo" ("latest" false). A code-200 answer replaces the summary
  // (none when it carried no data); any other answer keeps the last good one, so a failed reload
  // never turns a known bonus into none. The completion runs either way. Reloads are not merged:
  // answers apply in the order they arrive.
  void getBonusWithCompletion(std::function<void()> completion);
  // Reloads sent and not answered yet; tests wait for 0 before they set the summary by hand. An
  // answer dropped unrun (a test emptying the main loop) stops counting too.
  int loadsInFlight() const { return loadsInFlight_->load(); }

  OVCustomerRewardInfoManager(const OVCustomerRewardInfoManager&) = delete;
  OVCustomerRewardInfoManager& operator=(const OVCustomerRewardInfoManager&) = delete;

 private:
  OVCustomerRewardInfoManager() = default;
  // Shared with each load's token, which may end on the transfer thread.
  std::shared_ptr<std::atomic<int>> loadsInFlight_ = std::make_shared<std::atomic<int>>(0);
};
