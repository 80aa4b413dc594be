#pragma once
// One selling point of the logged-out Me tab: an icon, a text and a dashed line along the
// bottom. Placed by frame inside the card of OVApplicationMineUnloginView. Main thread only.

#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <string>

class OVApplicationMineUnloginItemView : public ui::View {
 public:
  // `title` is already localised.
  static std::shared_ptr<OVApplicationMineUnloginItemView> itemViewWithImage(ui::ImagePtr image, const std::string& title);
  void initViewWithImage(ui::ImagePtr image, const std::string& title);

  const ui::ImagePtr& image() const { return image_; }
  const std::string& title() const { return title_; }
  const std::shared_ptr<ui::ImageView>& imageView() const { return imageView_; }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<OVApplicationDashLineView>& dashView() const { return dashView_; }

 private:
  void p_setupViews();

  ui::ImagePtr image_;
  std::string title_;
  std::shared_ptr<ui::ImageView> imageView_;
  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<OVApplicationDashLineView> dashView_;
};
