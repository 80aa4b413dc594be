#pragma once
// The 60-point strip at the bottom of the demo account cards: a picture titled with the
// live-account opening text that starts live-account opening when tapped. Main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVTradeAccountOpenLiveView : public ui::View {
 public:
  static std::shared_ptr<OVTradeAccountOpenLiveView> create();

  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> label;

 private:
  void p_setupViews();
};
