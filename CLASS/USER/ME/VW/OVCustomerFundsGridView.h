#pragma once
// One tile of the Me tab's funds shortcuts: an icon, the caption and an arrow, centred; a tap
// anywhere runs block. Owned by the funds cell; main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class OVCustomerFundsGridView : public ui::View {
 public:
  static std::shared_ptr<OVCustomerFundsGridView> create();
  void p_depoistStyle();
  void p_withdrawalStyle();

  std::shared_ptr<ui::ImageView> iconImageView, arrowImageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::function<void()> block;

 private:
  void setupViews();
  void setStyle(const char* icon, const char* titleKey);
};
