// The quote rows' hot paths, each against a baseline in the same run:
// - a quote tick on a visible classic row (model merge, texts, colours, visibility, layout), and on
//   a change row (the same with its flash), against building and laying out the same row afresh;
// - a tick on a trend row with a 240-point sparkline (the line is rebuilt), against a fresh row;
// - a scroll step of a list of classic rows (one row handed a new symbol), against a fresh row;
// - 60 rows restyled by the settings notification, against one row restyled.

#include "Interleaved.h"

#include "Foundation/NotificationCenter.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VW/OVMarketsSymbolListCell.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleChangeCell.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleLineCell.h"
#include "UIKit/Lists/ReusableView.h"

#include <benchmark/benchmark.h>

#include <boost/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

std::shared_ptr<OVMarketsSymbolModel> model(const std::string& code, int points) {
  auto m = std::make_shared<OVMarketsSymbolModel>();
  m->symbolCode = code;
  m->desc = "Euro vs US Dollar";
  m->ask = "1.08532";
  m->bid = "1.08520";
  m->tickSize = "0.00001";
  m->yc = "1.08000";
  m->priceScale = 5;
  m->tradeOpen = true;
  m->t = 1704204309000;
  std::vector<boost::json::value> line;
  for (int i = 0; i < points; ++i)
    line.push_back(boost::json::object{{"c", "1.08" + std::to_string(400 + (i * 37) % 200)}});
  m->setSelectKlineCache(std::move(line));
  return m;
}

template <class Cell>
std::shared_ptr<Cell> freshRow() {
  auto cell = ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
  cell->setFrame({0, 0, 375, Cell::rowHeight()});
  return cell;
}

// Alternating up and down ticks on one model, so every tick changes the shown prices.
struct Ticker {
  std::shared_ptr<OVMarketsSymbolModel> m;
  int n = 0;
  void next() {
    static const char* asks[] = {"1.08540", "1.08530"};
    static const char* bids[] = {"1.08528", "1.08518"};
    m->syncAsk(asks[n & 1], bids[n & 1], true);
    ++n;
  }
};

template <class Cell>
void tickAgainstFreshRow(benchmark::State& state, int points) {
  auto row = freshRow<Cell>();
  Ticker ticker{model("EURUSD", points)};
  row->setSymbolModel(ticker.m);
  row->layoutIfNeeded();
  bench::runInterleaved(
      state,
      [&] {
        ticker.next();
        row->setSymbolModel(ticker.m);
        row->layoutIfNeeded();
      },
      [&] {
        auto fresh = freshRow<Cell>();
        fresh->setSymbolModel(ticker.m);
        fresh->layoutIfNeeded();
        benchmark::DoNotOptimize(fresh.get());
      },
      {"tick_ns", "fresh_row_ns", "tick_to_fresh_row"}, 16);
}

void BM_ClassicRowTick(benchmark::State& state) { tickAgainstFreshRow<OVMarketsSymbolListCell>(state, 30); }
BENCHMARK(BM_ClassicRowTick);

void BM_ChangeRowTickWithFlash(benchmark::State& state) {
  tickAgainstFreshRow<OVMarketsSymbolListStyleChangeCell>(state, 0);
}
BENCHMARK(BM_ChangeRowTickWithFlash);

void BM_TrendRowTickWith240PointSparkline(benchmark::State& state) {
  tickAgainstFreshRow<OVMarketsSymbolListStyleLineCell>(state, 240);
}
BENCHMARK(BM_TrendRowTickWith240PointSparkline);

// A scroll step hands the row that left the screen the symbol that enters it.
void BM_ClassicListScrollStep(benchmark::State& state) {
  std::vector<std::shared_ptr<OVMarketsSymbolModel>> symbols;
  for (int i = 0; i < 60; ++i) symbols.push_back(model("SYM" + std::to_string(i), 30));
  auto row = freshRow<OVMarketsSymbolListCell>();
  row->setSymbolModel(symbols[0]);
  row->layoutIfNeeded();
  size_t next = 1;
  bench::runInterleaved(
      state,
      [&] {
        row->setSymbolModel(symbols[next++ % symbols.size()]);
        row->layoutIfNeeded();
      },
      [&] {
        auto fresh = freshRow<OVMarketsSymbolListCell>();
        fresh->setSymbolModel(symbols[next++ % symbols.size()]);
        fresh->layoutIfNeeded();
        benchmark::DoNotOptimize(fresh.get());
      },
      {"step_ns", "fresh_row_ns", "step_to_fresh_row"}, 16);
}
BENCHMARK(BM_ClassicListScrollStep);

// One save restyles every live row; 60 rows should cost about 60 times one.
void BM_SixtyRowsRestyled(benchmark::State& state) {
  auto& settings = OVMaketsSettingManager::shared();
  settings = OVMaketsSettingManager::defaultSettings();
  std::vector<std::shared_ptr<OVMarketsSymbolListCell>> rows;
  for (int i = 0; i < 60; ++i) {
    rows.push_back(freshRow<OVMarketsSymbolListCell>());
    rows.back()->setSymbolModel(model("SYM" + std::to_string(i), 30));
    rows.back()->layoutIfNeeded();
  }
  bool color = true;
  bench::runInterleaved(
      state,
      [&] {
        settings.showColor = color = !color;
        foundation::NotificationCenter::defaultCenter().post(kQuotationSettingChangedNotification);
      },
      [&] {
        settings.showColor = color = !color;
        rows[0]->p_reload();
      },
      {"sixty_rows_ns", "one_row_ns", "sixty_to_one"}, 4);
  settings = OVMaketsSettingManager::defaultSettings();
}
BENCHMARK(BM_SixtyRowsRestyled);

}  // namespace

BENCHMARK_MAIN();
