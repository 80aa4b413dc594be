#pragma once
// One service entry of the Me tab's bonus cell: the server's icon over its name; a tap opens the
// entry's link from the screen on top. Sizes itself from its name. Owned by the bonus cell; main
// thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

struct OVApplicationOptionsModel;

class OVCustomerRewardGridView : public ui::View {
 public:
  static std::shared_ptr<OVCustomerRewardGridView> initWithModel(std::shared_ptr<OVApplicationOptionsModel> model);
  // (shorter screen side - 2 x xPadding) / 4 - 1.
  static double width();
  // 48 and the name's height within width - 4 in 12-point medium shrunk until each word fits, at
  // least 16 for the name.
  static double heightForName(const std::string& name);

  std::shared_ptr<OVApplicationOptionsModel> model;
  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> titleLabel;

 private:
  void setupViews();
};
