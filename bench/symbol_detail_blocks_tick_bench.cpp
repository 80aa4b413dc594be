// One quote tick of the page's symbol through every symbol detail block: the day data line, the
// trading bar with its spread, the positions block with 5 positions (profits and table reload),
// the price change and price range blocks and the VIP banner, beside the same tick through the
// day data block alone (x_data_block).

#include "Interleaved.h"

#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VW/OVMarketsDetailDataView.h"
#include "MARKETS/VW/OVMarketsDetailOperationView.h"
#include "MARKETS/VW/OVMarketsDetailPositionView.h"
#include "MARKETS/VW/OVMarketsDetailPriceChgView.h"
#include "MARKETS/VW/OVMarketsDetailPriceRangeView.h"
#include "MARKETS/VW/OVMarketsDetailVipView.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

std::string price(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.5f", v);
  return text;
}

std::shared_ptr<OVMarketsSymbolDetailNewModel> benchPayload() {
  auto m = std::make_shared<OVMarketsSymbolDetailNewModel>();
  m->symbolCode = "EURUSD";
  m->priceDiff = "5";
  m->symbolTradeDetailsDTO = std::make_shared<OVMarketsSymbolDetailModel>();
  m->symbolTradeDetailsDTO->c = "1.08000";
  for (int i = 0; i < 3; ++i) {
    auto w = std::make_shared<OVMarketsSymbolPriceUpDownModel>();
    w->setMinPrice("1.07900");
    w->setMaxPrice("1.08600");
    w->currentPrice = "1.08500";
    w->volatility = "0.0012";
    m->u_priceRiseFallList.push_back(w);
  }
  for (int i = 0; i < 5; ++i) {
    auto p = std::make_shared<OVTradePositionModel>();
    p->symbol = "EURUSD", p->volume = "0.10", p->direction = i % 2 ? "SELL" : "BUY";
    p->openPrice = "1.08400", p->currentPrice = "1.08500", p->contractSize = "100000", p->profit = "10";
    p->profitAskExchangeRate = "1", p->profitBidExchangeRate = "1", p->tradeOpen = true;
    m->u_tradingHoldPositionList.push_back(p);
  }
  return m;
}

void BM_SymbolDetailBlocksTick(benchmark::State& state) {
  auto model = benchPayload();
  auto data = OVMarketsDetailDataView::viewWithModel(model);
  auto bar = OVMarketsDetailOperationView::init();
  auto positions = OVMarketsDetailPositionView::initWithModel(model);
  auto change = OVMarketsDetailPriceChgView::init();
  auto range = OVMarketsDetailPriceRangeView::init();
  auto banner = OVMarketsDetailVipView::init();
  change->setModel(model);
  range->setModel(model);
  positions->layoutIfNeeded();
  auto symbol = std::make_shared<OVMarketsSymbolModel>();
  symbol->symbolCode = "EURUSD", symbol->tickSize = "0.00001", symbol->tradeOpen = true;

  OVLatestMarketModel quote;
  quote.s = "EURUSD";
  bool up = false;
  auto next = [&] {
    up = !up;
    quote.b = price(up ? 1.08520 : 1.08480);
    quote.a = price(up ? 1.08540 : 1.08500);
    symbol->bid = quote.b, symbol->ask = quote.a;
  };
  auto subject = [&] {
    next();
    data->updateSymbol(symbol);
    bar->updateSymbol(symbol);
    positions->socket_onReceivedLatestQuotation(quote);
    positions->layoutIfNeeded();
    change->socket_onReceivedLatestQuotation(quote);
    range->socket_onReceivedLatestQuotation(quote);
    banner->updateSpread(symbol->u_spread(), model->priceDiff);
  };
  auto baseline = [&] {
    next();
    data->updateSymbol(symbol);
  };
  bench::runInterleaved(state, subject, baseline, {"blocks_tick_ns", "data_block_ns", "x_data_block"}, 20);
  benchmark::DoNotOptimize(positions->topPriceLabel->text().size());
}

BENCHMARK(BM_SymbolDetailBlocksTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
