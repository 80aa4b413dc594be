#pragma once
// The buyers-sellers ratio bar: the sellers' share from the left in the sell colour, the buyers'
// share from the right in the buy colour, each with its percentage above, a mark where the
// sellers' part ends. Shares are drawn as given (no clamping): a sum below 1 leaves a gap, above
// 1 the parts overlap. Main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVAskBidChooseProgress : public ui::View {
 public:
  static constexpr double kHeight = 49;
  static std::shared_ptr<OVAskBidChooseProgress> init();

  // Both exactly 0 count as half and half.
  void updateWithBidRate(float bidRate, float askRate);
  // The bar's track: the width between the two end caps.
  double trackLength() const;
  void layoutSubviews() override;

  float bidRate = 0, askRate = 0;
  std::shared_ptr<ui::Label> bidL, askL;
  ui::ViewPtr bidV, askV;
  std::shared_ptr<ui::ImageView> centerImageView;

 private:
  void p_setupViews();
  ui::ViewPtr leftCap_, rightCap_;
};
