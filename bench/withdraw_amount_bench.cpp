// One capital change (a quote tick's recompute) through the withdrawal amount row: the available
// amount, its money label, the tile's second bound and the held-back bonus line, against the same
// change heard by a listener that only reads the capital. The free margin moves every change, as
// on ticks. The row must not ask its table to re-lay out on a capital change: counted as
// "reloads" (0 expected).

#include "Interleaved.h"

#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Lists/TableViewCell.h"
#include "WITHDRAW/VW/OVApplicationWithdrawAmountTableViewCell.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct ReadingListener : OVTradeAccountManagerProtocol {
  void onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>& c) override {
    benchmark::DoNotOptimize(c->freeMargin.data());
  }
};

void BM_CapitalChangeThroughWithdrawAmountRow(benchmark::State& state) {
  auto& manager = OVTradeAccountManager::shardManager();
  auto capital = std::make_shared<OVTradeCapitalModel>();
  capital->balance = "10000.00";
  capital->creadit = "100.00";
  manager.capitalModel = capital;
  std::vector<std::string> margins;
  for (int i = 0; i < 64; ++i) margins.push_back("8" + std::to_string(100 + i) + "." + std::to_string(10 + i % 80));

  auto row = ui::ReusableView::create<OVApplicationWithdrawAmountTableViewCell>(
      ui::TableViewCellStyle::Default, OVApplicationWithdrawAmountTableViewCell::cellID());
  long reloads = 0;
  row->reloadBlock = [&reloads] { ++reloads; };
  row->handleDepositDesc(std::string(""), std::string("50"));
  reloads = 0;
  auto reader = std::make_shared<ReadingListener>();

  size_t tick = 0;
  bench::runInterleaved(
      state,
      [&] {
        capital->freeMargin = margins[tick++ % margins.size()];
        row->onMTAccountManagerCapitalChanged(capital);
      },
      [&] {
        capital->freeMargin = margins[tick++ % margins.size()];
        reader->onMTAccountManagerCapitalChanged(capital);
      },
      {});
  state.counters["reloads"] = static_cast<double>(reloads);
  manager.capitalModel.reset();
}
BENCHMARK(BM_CapitalChangeThroughWithdrawAmountRow);

}  // namespace

BENCHMARK_MAIN();
