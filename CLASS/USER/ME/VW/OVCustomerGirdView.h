#pragma once
// One entry of the Me tab's menu grid: the server's icon over its name (at most two lines). A tap
// anywhere runs tapBlock. Made by the menu grid cell, which owns it; main thread only.

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

class OVCustomerGirdView : public ui::View {
 public:
  static std::shared_ptr<OVCustomerGirdView> create();
  // (shorter screen side - 2 x xPadding) / 4 - 1.
  static double width();
  // The name's room: width - 4.
  static double titleWidth();
  // The name's height within titleWidth at the 12-point font shrunk until each word fits, plus 1.
  static double titleHeight(const std::string& title);

  const std::optional<std::string>& imageName() const { return imageName_; }
  void setImageName(std::optional<std::string> imageName);
  const std::string& title() const { return title_; }
  void setTitle(std::string title);

  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::function<void()> tapBlock;

 private:
  void setupViews();
  std::optional<std::string> imageName_;
  std::string title_;
};
