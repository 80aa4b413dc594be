// The Markets tab's hot paths, each against a baseline in the same run: one quote tick reaching
// four loaded category pages of 200 symbols and the watch list, against the same tick reaching one
// page; and one scroll step of a trend-style list, against the same step in the classic style.

#include "Interleaved.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VC/OVMarketsSymbolListController.h"
#include "MARKETS/VC/OVMarketsWatchListController.h"
#include "UIKit/Lists/TableView.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

quotelist::Symbols symbols(size_t n) {
  quotelist::Symbols list;
  for (size_t i = 0; i < n; ++i) {
    auto m = std::make_shared<OVMarketsSymbolModel>();
    m->symbolCode = "SYM" + std::to_string(i);
    m->desc = "Symbol " + std::to_string(i);
    m->ask = "1.00010";
    m->bid = "1.00000";
    m->tradeOpen = true;
    list.push_back(std::move(m));
  }
  return list;
}

template <class Page>
std::shared_ptr<Page> laidOut(std::shared_ptr<Page> page, quotelist::Symbols list) {
  page->view()->setFrame({0, 0, 375, 700});
  page->p_setSymbols(std::move(list));
  page->tableView()->reloadData();
  page->view()->layoutIfNeeded();
  return page;
}

std::shared_ptr<OVMarketsSymbolListController> categoryPage(uint64_t style) {
  OVMaketsSettingManager::shared().listStyle = style;
  return laidOut(OVMarketsSymbolListController::initWithCategoryCode("FOREX"), symbols(200));
}

void BM_TickReachingFourPagesAndTheWatchListAgainstOnePage(benchmark::State& state) {
  OVMaketsSettingManager::shared() = OVMaketsSettingManager::defaultSettings();
  std::vector<std::shared_ptr<OVMarketsSymbolListController>> pages;
  for (int i = 0; i < 4; ++i) pages.push_back(categoryPage(0));
  auto watch = laidOut(std::make_shared<OVMarketsWatchListController>(), symbols(20));
  auto single = categoryPage(0);
  // A visible symbol, so each page redraws its one row.
  OVLatestMarketModel quote;
  quote.s = "SYM3";
  const std::string bids[] = {"1.00001", "1.00002"};
  const std::string asks[] = {"1.00011", "1.00012"};
  int n = 0, m = 0;
  bench::runInterleaved(
      state,
      [&] {
        quote.b = bids[n & 1];
        quote.a = asks[n++ & 1];
        for (const auto& p : pages) p->socket_onReceivedLatestQuotation(quote);
        watch->socket_onReceivedLatestQuotation(quote);
      },
      [&] {
        quote.b = bids[m & 1];
        quote.a = asks[m++ & 1];
        single->socket_onReceivedLatestQuotation(quote);
      },
      {"five_lists_ns", "one_page_ns", "five_lists_x_one_page"});
}
BENCHMARK(BM_TickReachingFourPagesAndTheWatchListAgainstOnePage);

void BM_TrendListScrollStepAgainstClassic(benchmark::State& state) {
  OVMaketsSettingManager::shared() = OVMaketsSettingManager::defaultSettings();
  auto trend = categoryPage(3);
  auto classic = categoryPage(0);
  double yt = 0, yc = 0;
  auto step = [](OVMarketsSymbolListController& page, double& y) {
    auto table = page.tableView();
    const double room = table->contentSize().height - table->bounds().height();
    y = y + 7 > room ? 0 : y + 7;
    table->setContentOffset({0, y});
    page.view()->layoutIfNeeded();
  };
  bench::runInterleaved(
      state, [&] { step(*trend, yt); }, [&] { step(*classic, yc); },
      {"trend_ns", "classic_ns", "trend_x_classic"});
}
BENCHMARK(BM_TrendListScrollStepAgainstClassic);

}  // namespace

BENCHMARK_MAIN();
