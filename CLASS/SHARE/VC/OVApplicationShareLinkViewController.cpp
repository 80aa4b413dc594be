#include "SHARE/VC/OVApplicationShareLinkViewController.h"

#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

namespace {

using A = ui::LayoutAttribute;
constexpr double kThumbSide = 56;

}  // namespace

ui::ViewPtr OVApplicationShareLinkViewController::panelContent() {
  auto box = std::make_shared<ui::View>();
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(titleText);
  titleLabel->setNumberOfLines(2);
  titleLabel->setFont(ui::Font::systemFont(14));
  titleLabel->setTextColor(OVApplicationThemeManager::sharedManager().titleColor);
  box->addSubview(titleLabel);
  if (image) {
    imageView = std::make_shared<ui::ImageView>(image);
    imageView->setContentMode(ui::ContentMode::ScaleAspectFill);
    imageView->setClipsToBounds(true);
    imageView->setCornerRadius(4);
    box->addSubview(imageView);
    ui::makeConstraints(*imageView, [&](ui::ConstraintMaker& m) {
      m.top().left().equalTo(box);
      m.size().equalTo(ui::Size{kThumbSide, kThumbSide});
    });
  }
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.top().right().equalTo(box);
    if (imageView) {
      m.left().equalTo(ui::anchor(imageView, A::Right)).offset(12);
    } else {
      m.left().equalTo(box);
    }
  });
  // As tall as the taller of the title and the picture.
  ui::makeConstraints(*box, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(0).priority(250);
    m.bottom().greaterThanOrEqualTo(ui::anchor(titleLabel, A::Bottom));
    if (imageView) m.bottom().greaterThanOrEqualTo(ui::anchor(imageView, A::Bottom));
  });
  return box;
}

void OVApplicationShareLinkViewController::shareToPlatform(const std::string& platform) {
  auto weak = foundation::weakSelf(this);
  ShareKit::shareLink(platform, titleText, image, link, [weak](ShareKit::Result result, const std::string& error) {
    if (auto self = weak.lock()) self->handleShareResult(result, error);
  });
}
