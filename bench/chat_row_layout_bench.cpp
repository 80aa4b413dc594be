// Chat row heights: one scroll step reads the cached height of 1,000 mixed messages (text with
// expressions, pictures, voices, quotes, day rows), against laying the same 1,000 out once (text
// measured with the custom expressions drawn inline), in the same run. The ratio is the share of a
// first layout that a scroll step costs; far below 1 means heights are read, not measured again.

#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/ML/IM/OVAdvisoryFrame.h"
#include "Interleaved.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kMessages = 1000;

std::vector<std::shared_ptr<OVIMMessageDataModel>> mixedMessages() {
  const char* texts[] = {"ok", "Gold just broke 2,320. Are you in? [emo&3;]",
                         "Buyers defend the overnight low while sellers wait above the weekly pivot; "
                         "watch https://vuvuz.example/analysis/gold before the US open [emo&12;]"};
  std::vector<std::shared_ptr<OVIMMessageDataModel>> list;
  for (int i = 0; i < kMessages; ++i) {
    auto m = std::make_shared<OVIMMessageDataModel>();
    m->imUserIdFrom = 900001 + i % 2;
    m->sendTime = 1.7e12 + i * 60000.0;
    m->content = texts[i % 3];
    switch (i % 6) {
      case 1: m->fileType = "IMAGE", m->imageWidth = 600, m->imageHeight = 300; break;
      case 2: m->fileType = "AUDIO", m->audioDuration = 4; break;
      case 3: m->quoteMessage = R"({"fileType":"TEXT","content":"q"})"; break;
      case 5: m->fileType = "Date", m->content = "12-19"; break;
      default: break;
    }
    list.push_back(std::move(m));
  }
  return list;
}

void BM_ChatRowHeightsCachedAgainstFirstLayout(benchmark::State& state) {
  auto messages = mixedMessages();
  double sink = 0;
  for (const auto& m : messages) sink += m->messageFrame()->cellHight;  // the step reads what is laid out
  bench::runInterleaved(
      state,
      [&] {
        for (const auto& m : messages) sink += m->messageFrame()->cellHight;
      },
      [&] {
        for (const auto& m : messages) {
          m->setMessageFrame(nullptr);
          sink += m->messageFrame()->cellHight;
        }
      },
      {"scroll_step_ns", "first_layout_ns", "scroll_to_layout"}, 1);
  benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_ChatRowHeightsCachedAgainstFirstLayout)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
