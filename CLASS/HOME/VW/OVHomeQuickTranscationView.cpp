#include "HOME/VW/OVHomeQuickTranscationView.h"

std::shared_ptr<OVHomeQuickTranscationView> OVHomeQuickTranscationView::viewWithSymbol(
    std::shared_ptr<OVMarketsSymbolModel> symbol, std::int64_t side, std::string lots,
    std::optional<std::string> takeProfit, std::optional<std::string> stopLoss, bool pending, std::string version) {
  auto view = std::make_shared<OVHomeQuickTranscationView>();
  view->symbol = std::move(symbol);
  view->side = side;
  view->lots = std::move(lots);
  view->takeProfit = std::move(takeProfit);
  view->stopLoss = std::move(stopLoss);
  view->pending = pending;
  view->version = std::move(version);
  view->initWithFrame({});
  return view;
}
