#pragma once
// One symbol card of the live room's markets tab: the code, Bid and Ask with the spread between
// them, and the pending, sell and buy buttons. It follows the quote feed for its own symbol only
// and asks for the latest price whenever it is given a symbol. Main thread only.

#include "COMPONENT/BASE/OVApplicationBaseCollectionViewCell.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "UIKit/Views/Button.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"

#include <functional>
#include <memory>
#include <string>

class OVLiveStreamingQuotationCollectionViewCell : public OVApplicationBaseCollectionViewCell,
                                                   public OVMarketsWebSocketDelegate {
 public:
  using OVApplicationBaseCollectionViewCell::OVApplicationBaseCollectionViewCell;
  static std::string cellID() { return "OVLiveStreamingQuotationCollectionViewCell"; }
  // The shorter screen side less 30 wide, 125 high.
  static ui::Size itemSize();
  // A button's width: the shorter screen side × 75 / 375.
  static double buttonWidth();

  void setSymbolModel(std::shared_ptr<OVMarketsSymbolModel> symbol);
  const std::shared_ptr<OVMarketsSymbolModel>& symbolModel() const { return symbolModel_; }
  // "/market/symbol/price" for the card's symbol; merges a matching answer. `done` runs on any answer.
  void getMTLatestPriceOnCompletionBlock(std::function<void()> done);
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) override;

  std::function<void(int64_t)> actionBlock;
  ui::ViewPtr container;
  std::shared_ptr<ui::Label> symbolL;
  std::shared_ptr<OVTitleValueView> bidView;
  std::shared_ptr<OVTitleValueView> askView;
  std::shared_ptr<OVEdgeLabel> spreadL;
  std::shared_ptr<ui::Button> pendingB, buyB, sellB;

 protected:
  void qrn_onInitViews() override;

 private:
  void p_redrawPrices();
  std::shared_ptr<OVMarketsSymbolModel> symbolModel_;
};
