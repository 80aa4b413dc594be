#include "LAUNCH/NEWBIE/OVNewbieCell.h"

#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"

ui::Size OVNewbieCell::itemSize() { return ui::Screen::mainScreen().bounds().size; }

void OVNewbieCell::qrn_onInitViews() {
  OVApplicationBaseCollectionViewCell::qrn_onInitViews();
  setClipsToBounds(true);
  imageView = std::make_shared<ui::ImageView>();
  imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  contentView()->addSubview(imageView);
  ui::makeConstraints(*imageView, [](ui::ConstraintMaker& m) { m.edges().equalTo(0); });
}

void OVNewbieCell::setCoverView(const ui::ViewPtr& cover) {
  if (coverView) coverView->removeFromSuperview();
  coverView = cover;
  if (cover) contentView()->addSubview(cover);
}
