#pragma once
// The Me tab header's VIP badge: a dark pill with the member icon, "Vip_Already" or
// "Vip_Deposit_Enjoy" and an arrow; its width follows its text. Owned by the header; main thread.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVCustomerInfoVipView : public ui::View {
 public:
  static std::shared_ptr<OVCustomerInfoVipView> create();
  bool vip() const { return vip_; }
  void setVip(bool vip);

  std::shared_ptr<ui::ImageView> vipImageView, arrowImageView;
  std::shared_ptr<ui::Label> titleLabel;

 private:
  void setupViews();
  bool vip_ = false;
};
