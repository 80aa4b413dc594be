#pragma once
// Stand-in for the masters feature's figure box until it lands: a title at the left, two
// descriptions (middle and right) and a dashed divider along the bottom. Main thread only.

#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVApplicationDashLineView;

class OVMasterTranscationDataNewCellView : public ui::View {
 public:
  static std::shared_ptr<OVMasterTranscationDataNewCellView> initWithFrame(const ui::Rect& frame);

  std::shared_ptr<ui::Label> titleL, descL0, descL1;
  void setDashHidden(bool hidden);
  bool isDashHidden() const;

 private:
  std::shared_ptr<OVApplicationDashLineView> dash_;
};
