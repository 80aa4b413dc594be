#pragma once
// Stand-in for the order ticket bottom sheet until the trading core lands: it keeps what it was
// built with, and showing it records it, so callers' tickets can be seen. Main thread.

#include "COMMON/POPUP/OVBasePopup.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class OVHomeQuickTranscationView : public OVBasePopup {
 public:
  // `side`: 0 buy, 1 sell.
  static std::shared_ptr<OVHomeQuickTranscationView> viewWithSymbol(
      std::shared_ptr<OVMarketsSymbolModel> symbol, std::int64_t side, std::string lots,
      std::optional<std::string> takeProfit, std::optional<std::string> stopLoss, bool pending, std::string version);
  void setWeakSuperVC(const ui::ViewControllerPtr& controller) { superVC_ = controller; }
  ui::ViewControllerPtr weakSuperVC() const { return superVC_.lock(); }

  std::shared_ptr<OVMarketsSymbolModel> symbol;
  std::int64_t side = 0;
  std::string lots;
  std::optional<std::string> takeProfit, stopLoss;
  bool pending = false;
  std::string version;

 private:
  std::weak_ptr<ui::ViewController> superVC_;
};
