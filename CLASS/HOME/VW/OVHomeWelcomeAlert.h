#pragma once
// The Home tab's promotional picture popup: the server's picture almost as wide as the screen
// (its proportions set the height) with a close button under it. A tap on the picture closes the
// popup, then runs the dismiss closure and then the tap closure; the close button and a tap
// outside only close it. Created, shown and closed once by the home popup queue. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"

#include <functional>
#include <memory>

class OVHomeWelcomeAlert : public OVBasePopup {
 public:
  static std::shared_ptr<OVHomeWelcomeAlert> initWithImage(ui::ImagePtr image, std::function<void()> dismissBlock);

  double widthAdaptePercent() const override { return 1; }
  void setupViews() override;

  void setTapBlock(std::function<void()> block) { tapBlock_ = std::move(block); }
  const std::function<void()>& tapBlock() const { return tapBlock_; }
  const ui::ImagePtr& image() const { return image_; }

  const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }
  void p_onTapImage();

 private:
  ui::ImagePtr image_;
  std::function<void()> tapBlock_;
  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<ui::Button> closeButton_;
};
