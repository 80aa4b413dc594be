#include "WITHDRAW/VW/OVApplicationSafeServiceView.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Common.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/ColorContrast.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <limits>

namespace {

constexpr double kPillX = 24, kPillY = 16, kPillHeight = 24;

}  // namespace

OVApplicationSafeServiceView::TextMeasurer OVApplicationSafeServiceView::systemMeasurer() {
  return [](const std::string& text) {
    ui::TextAttributes attributes;
    attributes.font = ui::Font::systemFont(12);
    return boundingSizeWithAttributes(text, attributes, {std::numeric_limits<double>::infinity(), kPillHeight},
                                      StringDrawingUsesLineFragmentOrigin)
        .width;
  };
}

std::shared_ptr<OVApplicationSafeServiceView> OVApplicationSafeServiceView::create(const TextMeasurer& measure) {
  auto view = std::make_shared<OVApplicationSafeServiceView>();
  view->p_setupViews(measure);
  return view;
}

void OVApplicationSafeServiceView::p_setupViews(const TextMeasurer& measure) {
  setFrame({{0, 0}, {OVScreenShortSide(), kHeight}});
  std::weak_ptr<OVApplicationSafeServiceView> weak = foundation::weakSelf(this);
  ov_addActionWithClosure(*this, [weak] {
    if (auto self = weak.lock()) self->p_tapAction();
  });

  // Wide enough for either text, so the switch to the safe one does not resize the pill.
  const std::string testing = OVLocalizedString("Trading_Environment_Testing");
  const double width = std::max(measure(testing), measure(OVLocalizedString("Safe_Trading_Environment"))) + 1 + 63;

  bgView = std::make_shared<ui::View>(ui::Rect{{kPillX, kPillY}, {width, kPillHeight}});
  ov_makeLayerGrandientWithFrame(*bgView, bgView->bounds(), 0, ui::Color::rgb255(0x4B, 0x59, 0xFF),
                                ui::darkenedToContrast(ui::Color::rgb255(0x71, 0x9A, 0xFF), ui::Color::whiteColor(), ui::kTextContrast));
  bgView->setCornerRadius(kPillHeight / 2);
  bgView->setClipsToBounds(true);
  addSubview(bgView);

  serviceImageView = std::make_shared<ui::ImageView>();
  serviceImageView->setFrame({{7.5, 0}, {48, 48}});
  serviceImageView->setImage(ui::Image::named("draw_service"));
  addSubview(serviceImageView);

  textLabel = labelWithText(testing, ui::Font::systemFont(12), ui::Color::whiteColor(), ui::TextAlignment::Center);
  textLabel->setFrame({{36.5, 0}, {width - 36.5 - 26.5, kPillHeight}});
  bgView->addSubview(textLabel);

  arrowImageView = std::make_shared<ui::ImageView>();
  arrowImageView->setFrame({{width - 6.5 - 5.5, (kPillHeight - 10) / 2}, {5.5, 10}});
  arrowImageView->setImage(mx_imageTintedWithColor(ui::Image::named("draw_safe_arrow"), ui::Color::whiteColor()));
  bgView->addSubview(arrowImageView);
}

void OVApplicationSafeServiceView::p_tapAction() {
  if (block_) block_();
}

void OVApplicationSafeServiceView::didMoveToSuperview() {
  ui::View::didMoveToSuperview();
  // Holds the banner until it has run, also after an immediate removal.
  auto self = std::static_pointer_cast<OVApplicationSafeServiceView>(shared_from_this());
  dispatch::main().after(kSafeTextDelay, [self] {
    self->textLabel->setText(OVLocalizedString("Safe_Trading_Environment"));
  });
}
