// The rules by which the live room opens its quiz: the minutes still to watch of the last step
// (watched time in whole minutes) and the quiz mode from the progress and the answer time.
#include "LIVE/VC/OVLiveStreamingViewController.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<OVLiveStreamingRewardProgressModel> progress(std::int64_t watchedSeconds, std::int64_t lastStepMinutes,
                                                             std::string answered = "") {
  auto p = std::make_shared<OVLiveStreamingRewardProgressModel>();
  for (std::int64_t minutes : {std::int64_t{5}, std::int64_t{10}, lastStepMinutes}) {
    auto step = std::make_shared<OVLiveStreamingRewardProgressListModel>();
    step->time = minutes;
    p->rewardList.push_back(step);
  }
  p->totalWatchTime = watchedSeconds * 1000 + 999;  // the milliseconds beyond a second never count
  p->answerRewardCashback = std::move(answered);
  p->questionReward = "7.5";
  return p;
}

TEST(LiveRoomQuizRules, MinutesStillToWatchCountWholeMinutes) {
  struct Case {
    std::int64_t watched, last;
    std::optional<std::int64_t> remaining;
  } cases[] = {{1199, 20, 1}, {1200, 20, 0}, {0, 20, 20}, {1260, 20, -1}, {59, 1, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(OVLiveStreamingViewController::remainingMinutes(progress(c.watched, c.last).get()), c.remaining)
        << c.watched << " s of " << c.last << " min";
  EXPECT_EQ(OVLiveStreamingViewController::remainingMinutes(nullptr), std::nullopt);
  OVLiveStreamingRewardProgressModel empty;
  EXPECT_EQ(OVLiveStreamingViewController::remainingMinutes(&empty), std::nullopt);
}

TEST(LiveRoomQuizRules, AnsweredGivesTheReviewElseTheAnswerTimeDecides) {
  const double now = 1701681300000;
  struct Case {
    std::string answered;
    double answerTime;
    std::uint64_t mode;
  } cases[] = {{"5", now + 60000, 2}, {"5", now - 1, 2}, {"", now, 0}, {"", now - 1, 0}, {"", now + 1, 1},
               {"", 0, 0}};  // no answer time reads 0: open
  for (const auto& c : cases)
    EXPECT_EQ(OVLiveStreamingViewController::answerMode(progress(1200, 20, c.answered).get(), c.answerTime, now), c.mode)
        << "answered '" << c.answered << "' at " << c.answerTime - now;
  EXPECT_EQ(OVLiveStreamingViewController::answerMode(nullptr, now + 1, now), 1u);
}

}  // namespace
