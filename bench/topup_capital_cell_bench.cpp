// One capital change through the deposit area's capital cell shown in a window (floating profit
// with its colour, equity, margin level), against formatting the same three figures alone. The
// profit and equity move every change, as on quote ticks.

#include "Interleaved.h"

#include "ACCOUNT/ML/OVTradeCapitalModel.h"
#include "TOPUP/VW/OVApplicationTopupCapitalTableViewCell.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Lists/TableViewCell.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

void BM_CapitalChangeThroughTopupCapitalCell(benchmark::State& state) {
  auto window = std::make_shared<ui::Window>();
  auto cell = ui::ReusableView::create<OVApplicationTopupCapitalTableViewCell>(
      ui::TableViewCellStyle::Default, OVApplicationTopupCapitalTableViewCell::cellID());
  cell->setFrame({{0, 0}, {375, 120}});
  window->addSubview(cell);
  window->layoutIfNeeded();

  std::vector<std::shared_ptr<OVTradeCapitalModel>> ticks;
  for (int i = 0; i < 64; ++i) {
    auto c = std::make_shared<OVTradeCapitalModel>();
    c->floatProfitLoss = (i % 2 ? "-" : "") + std::to_string(10 + i) + "." + std::to_string(10 + i % 80);
    c->equity = "10" + std::to_string(100 + i) + ".25";
    c->marginLevel = std::to_string(300 + i) + ".5";
    ticks.push_back(std::move(c));
  }
  size_t tick = 0;
  bench::runInterleaved(
      state, [&] { cell->onMTAccountManagerCapitalChanged(ticks[tick++ % ticks.size()]); },
      [&] {
        const auto& c = *ticks[tick++ % ticks.size()];
        benchmark::DoNotOptimize(OVMarketsUtil::currencyString(c.floatProfitLoss, "0.00"));
        benchmark::DoNotOptimize(OVMarketsUtil::currencyColor(c.floatProfitLoss));
        benchmark::DoNotOptimize(OVMarketsUtil::currencyString(c.equity, "0.00"));
        benchmark::DoNotOptimize(OVMarketsUtil::marginLevelPercentFormmate(c.marginLevel));
      },
      {});
}
BENCHMARK(BM_CapitalChangeThroughTopupCapitalCell);

}  // namespace

BENCHMARK_MAIN();
