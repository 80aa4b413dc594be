// Sizing a live room's chat: the room sizes every line again on each pushed message, and a
// message never changes. One pass sizes 500 lines with the size kept on each message object,
// against the same 500 lines measured again every time, in the same run, as a ratio per pass.

#include "LIVE/ML/OVIMModel.h"
#include "LIVE/VW/OVLiveStreamingChatroomCollectionViewCell.h"
#include "Interleaved.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kLines = 500;

std::vector<std::shared_ptr<OVIMModel>> roomLines() {
  const char* contents[] = {"Gold is testing 2040 again.", "[emo&4;]",
                            "I am long from 2031 with a stop under 2020 and a target at 2065 before the close.",
                            "Thanks!", "What about the dollar index today, is it leading or following?"};
  const char* levels[] = {"0", "3", "-1", "7", "999"};
  std::vector<std::shared_ptr<OVIMModel>> lines;
  for (int i = 0; i < kLines; ++i) {
    auto m = std::make_shared<OVIMModel>();
    m->nickname = "Viewer " + std::to_string(i % 37);
    m->level = levels[i % 5];
    m->masterFlag = i % 4 == 2;
    m->content = contents[i % 5];
    lines.push_back(std::move(m));
  }
  return lines;
}

// The allowance the room's line rule gives a message.
double allowanceOf(const OVIMModel& m) {
  if (m.isHostOrVip() || m.isMaster()) return OVLiveStreamingChatroomTagCollectionViewCell::kBadgeAllowance;
  if (m.isVipAndMaster()) return OVLiveStreamingChatroomTagAndMasterCollectionViewCell::kBadgeAllowance;
  return OVLiveStreamingChatroomNormalCollectionViewCell::kBadgeAllowance;
}

void BM_LiveRoomLines_Size500(benchmark::State& state) {
  const auto lines = roomLines();
  auto kept = [&] {
    double total = 0;
    for (const auto& m : lines) total += OVLiveStreamingChatroomBaseCollectionViewCell::keptItemSize(*m, allowanceOf(*m)).height;
    benchmark::DoNotOptimize(total);
  };
  auto measured = [&] {
    double total = 0;
    for (const auto& m : lines) total += OVLiveStreamingChatroomBaseCollectionViewCell::measureItemSize(*m, allowanceOf(*m)).height;
    benchmark::DoNotOptimize(total);
  };
  bench::runInterleaved(state, kept, measured, {"kept_ns", "measured_ns", "x_measured"}, 1);
}
BENCHMARK(BM_LiveRoomLines_Size500)->Iterations(40);

}  // namespace

BENCHMARK_MAIN();
