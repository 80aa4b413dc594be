#pragma once
// A viewer's watch-time reward progress on a live record: the ladder of steps (the last one the
// quiz), the time watched, and the quiz's promised and earned cashback. Plain models; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OVLiveStreamingRewardProgressListModel : OVApplicationBaseModel {
  std::string rewardCashBack;
  std::string status;  // "UN_RECEIVE", "CAN_RECEIVE" or "RECEIVED"
  std::int64_t time = 0;  // watched minutes that unlock the step
};

BOOST_DESCRIBE_STRUCT(OVLiveStreamingRewardProgressListModel, (OVApplicationBaseModel), (rewardCashBack, status, time))

struct OVLiveStreamingRewardProgressModel : OVApplicationBaseModel {
  std::vector<std::shared_ptr<OVLiveStreamingRewardProgressListModel>> rewardList;
  std::int64_t totalWatchTime = 0;  // milliseconds
  std::string answerRewardCashback;  // non-empty once the viewer has answered
  std::int64_t trueAnswerCount = 0;
  std::string questionReward;  // empty when the record has no quiz

  // Whole seconds watched.
  std::int64_t u_totalWatchTime() const { return totalWatchTime / 1000; }
};

BOOST_DESCRIBE_STRUCT(OVLiveStreamingRewardProgressModel, (OVApplicationBaseModel),
                      (rewardList, totalWatchTime, answerRewardCashback, trueAnswerCount, questionReward))
