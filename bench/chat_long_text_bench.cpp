// One chat message from its pushed body to a drawn row: the body mapped onto the message model,
// the row laid out (text measured) and the text row drawn at the screen's scale. A message of
// 1,000,000 letters without a space against a one-line message, in alternating slices of one run:
// "long_ms" is what the main thread spends on the huge one in its frame, "x_short" its share over
// the ordinary one.

#include "Interleaved.h"
#include "ScratchDataRoot.h"

#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/VW/CELL/OVIMAdvisoryCells.h"
#include "Foundation/ModelMapping.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/TableView.h"

#include <boost/json/serialize.hpp>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

std::string pushedBody(const std::string& content) {
  return boost::json::serialize(boost::json::object{{"id", 5000001},     {"chatId", 7001},
                                                    {"imUserIdFrom", 900002}, {"imUserIdTo", 900001},
                                                    {"fileType", "TEXT"}, {"content", content},
                                                    {"sendTime", 1773583500000}, {"imUserFromNickname", "Lena"}});
}

// Received, laid out and drawn: what the chat screen does for a pushed row.
void receiveAndDraw(const std::string& body) {
  auto message = foundation::modelFromJsonText<OVIMMessageDataModel>(body);
  if (!message) return;
  auto model = std::make_shared<OVIMMessageDataModel>(std::move(*message));
  auto cell = ui::ReusableView::create<OVIMAdvisoryTextCell>(ui::TableViewCellStyle::Default, "TEXT");
  cell->setDataModel(model);
  cell->setFrame({0, 0, 375, model->messageFrame()->cellHight});
  cell->layoutIfNeeded();
  benchmark::DoNotOptimize(ui::renderView(*cell, 3));
}

void BM_LongTextReceivedAndDrawn(benchmark::State& state) {
  ui::ScopedMainScreen screen{{{375, 812}, 3, {}}};
  const std::string huge = pushedBody(std::string(1000000, 'x'));
  const std::string ordinary = pushedBody("Gold just broke 2,320. Are you in?");
  bench::runInterleaved(
      state, [&] { receiveAndDraw(huge); }, [&] { receiveAndDraw(ordinary); },
      {"long_ns", "short_ns", "x_short"}, 1);
  state.counters["long_ms"] = state.counters["long_ns"] / 1e6;
}
BENCHMARK(BM_LongTextReceivedAndDrawn)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runBenchmarksInScratchDataRoot(argc, argv); }
