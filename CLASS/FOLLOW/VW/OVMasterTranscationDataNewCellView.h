#pragma once
// One figure box of a master period: the figure's name at the left, what the period reached in
// the middle, what is still needed (or done) at the right, over a dashed divider. The progress
// rows, the past periods and the trading statistics' master block are built from it; the owner
// fills the labels. Main thread only.

#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVApplicationDashLineView;

class OVMasterTranscationDataNewCellView : public ui::View {
 public:
  static constexpr double kHeight = 38;

  static std::shared_ptr<OVMasterTranscationDataNewCellView> init();
  static std::shared_ptr<OVMasterTranscationDataNewCellView> initWithFrame(const ui::Rect& frame);

  void setDashHidden(bool hidden);
  bool isDashHidden() const;

  std::shared_ptr<ui::Label> titleL, descL0, descL1;
  std::shared_ptr<OVApplicationDashLineView> dashLine;

 private:
  void p_setupViews();
};
