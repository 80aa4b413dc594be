#pragma once
// The price header of the pending-order detail: the order's live current price at the left,
// coloured by its last move, and its pending price at the right. A refill sets texts and colours
// only, so the owner may call it on every quote. Owned by its screen; main thread only.

#include "UIKit/Views/View.h"

#include <memory>

class OVTitleValueView;
struct OVTradePendingModel;

class OVTradePendingDetailPriceView : public ui::View {
 public:
  static std::shared_ptr<OVTradePendingDetailPriceView> initWithFrame(const ui::Rect& frame);

  void setupView();
  // None empties both values.
  void setPositionModel(const std::shared_ptr<OVTradePendingModel>& pending);
  const std::shared_ptr<OVTradePendingModel>& positionModel() const { return positionModel_; }

  std::shared_ptr<OVTitleValueView> currentPriceView;
  std::shared_ptr<OVTitleValueView> openPriceView;

 private:
  std::shared_ptr<OVTradePendingModel> positionModel_;
};
