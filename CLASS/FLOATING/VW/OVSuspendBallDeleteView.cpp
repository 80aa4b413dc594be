#include "FLOATING/VW/OVSuspendBallDeleteView.h"

#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
ui::Color discColor(bool highlighted) {
  return highlighted ? ui::Color::hexOr("FF1911", ui::Color::black()).withAlpha(0.5) : ui::Color::black().withAlpha(0.5);
}
}  // namespace

std::shared_ptr<OVSuspendBallDeleteView> OVSuspendBallDeleteView::init() {
  auto zone = std::make_shared<OVSuspendBallDeleteView>();
  zone->p_setupViews();
  return zone;
}

OVSuspendBallDeleteView::OVSuspendBallDeleteView() : ui::View(ui::Rect{0, 0, kWidth, kHeight}) {}

void OVSuspendBallDeleteView::p_setupViews() {
  setBackgroundColor(ui::Color::clear());
  // The disc reaches below the zone, so only its upper part shows above the screen's bottom.
  circleView = std::make_shared<ui::View>(ui::Rect{0, 0, kWidth, kWidth});
  circleView->setCornerRadius(kWidth / 2);
  circleView->setClipsToBounds(true);
  circleView->setBackgroundColor(discColor(false));
  circleView->setUserInteractionEnabled(false);
  addSubview(circleView);
  deleteB = std::make_shared<ui::Button>();
  deleteB->setFrame(bounds());
  deleteB->setTitle(OVLocalizedString("Float_Window_Delete"));
  deleteB->setTitleColor(ui::Color::whiteColor());
  deleteB->titleLabel()->setFont(ui::Font::systemFont(10));
  deleteB->setImage(ui::Image::named("icon_float_delete"));
  deleteB->setUserInteractionEnabled(false);
  addSubview(deleteB);
  mx_verticalCenterImageAndTitle(*deleteB, 7.5);
}

void OVSuspendBallDeleteView::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  circleView->setBackgroundColor(discColor(highlighted));
}
