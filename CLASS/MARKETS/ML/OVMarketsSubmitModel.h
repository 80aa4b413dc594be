#pragma once
// The values of one order while it is prepared and sent: symbol, side, market or pending, lots,
// price, pending price and the two stop levels with their switches. One instance is shared by
// reference between the ticket that creates and edits it, the submission that sends it and the
// confirmation sheet that rewrites its price live, so the order goes out at the price the sheet
// showed last. A plain holder: no checks, no notifications. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class OVMarketsSubmitModel {
 public:
  // A market order (isPending false) without a pending price; the take-profit switch comes
  // before the stop-loss switch.
  static std::shared_ptr<OVMarketsSubmitModel> initWithSymbolCode(std::string symbolCode, int64_t Side,
                                                                   std::string price, std::string lots,
                                                                   std::optional<std::string> stopLoss,
                                                                   std::optional<std::string> takeProfit,
                                                                   bool enableTakProfit, bool enableStopLoss) {
    auto model = std::make_shared<OVMarketsSubmitModel>();
    model->symbolCode = std::move(symbolCode);
    model->side = Side;
    model->price = std::move(price);
    model->lots = std::move(lots);
    model->stopLoss = std::move(stopLoss);
    model->takeProfit = std::move(takeProfit);
    model->enableTakeProfit = enableTakProfit;
    model->enableStopLoss = enableStopLoss;
    return model;
  }

  bool isPending = false;
  std::string symbolCode;
  int64_t side = 0;  // 0 buy, 1 sell
  std::string lots;
  std::string price;  // the ask for a buy, the bid for a sell; empty until the ticket sets it
  std::optional<std::string> stopLoss;    // none while switched off
  std::optional<std::string> takeProfit;  // none while switched off
  bool enableTakeProfit = false;
  bool enableStopLoss = false;
  std::optional<std::string> pendingPrice;  // a pending order's trigger price
};
