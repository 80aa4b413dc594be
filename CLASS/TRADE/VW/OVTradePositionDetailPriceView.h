#pragma once
// The price block on top of the open-position detail: the current price with the change since
// opening at the left, coloured by the change's sign, and the open price at the right. A refill
// sets texts and colours only, so the owner may call it on every quote. Owned by its screen;
// main thread only.

#include "UIKit/Views/View.h"

#include <memory>

class OVTitleValueView;
struct OVTradePositionModel;
namespace ui {
class Label;
}

class OVTradePositionDetailPriceView : public ui::View {
 public:
  static std::shared_ptr<OVTradePositionDetailPriceView> initWithFrame(const ui::Rect& frame);

  void setupView();
  // None empties every text.
  void setPositionModel(const std::shared_ptr<OVTradePositionModel>& position);
  const std::shared_ptr<OVTradePositionModel>& positionModel() const { return positionModel_; }

  std::shared_ptr<OVTitleValueView> openPriceView;
  std::shared_ptr<OVTitleValueView> currentPriceView;
  std::shared_ptr<ui::Label> openLabel;  // the current price
  std::shared_ptr<ui::Label> riseLabel;  // change rate over change

 private:
  std::shared_ptr<OVTradePositionModel> positionModel_;
};
