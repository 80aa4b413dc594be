#pragma once
// The head of friends help: the friends' total contribution and their number either side of a
// hairline, their captions, and the ranking's section title. 166 high. The list owns it; main thread only.

#include "UIKit/Views/View.h"

#include <memory>

struct OVCustomerRewardFriendsHelpDetailModel;
namespace ui {
class Label;
}

class OVCustomerRewardFirendsHelpHeader : public ui::View {
 public:
  static constexpr double kHeight = 166;
  static std::shared_ptr<OVCustomerRewardFirendsHelpHeader> init();
  // "$" and the friends' bonus ("$0.00" when missing) and their number ("0").
  void setModel(const OVCustomerRewardFriendsHelpDetailModel& model);

  std::shared_ptr<ui::Label> amountL, quantityL;

 private:
  void setupView();
};
