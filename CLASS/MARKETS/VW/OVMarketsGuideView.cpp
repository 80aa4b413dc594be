#include "MARKETS/VW/OVMarketsGuideView.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Style.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/VC/OVMarketsSettingController.h"
#include "MARKETS/VW/OVMarketsQuoteRowKit.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

using A = ui::LayoutAttribute;
using quoterow::designScaled;

std::shared_ptr<OVMarketsGuideItemView> OVMarketsGuideItemView::viewWithImage(const ui::ImagePtr& image, bool showNew) {
  auto tile = std::make_shared<OVMarketsGuideItemView>();
  tile->initWithImage(image, showNew);
  return tile;
}

void OVMarketsGuideItemView::initWithImage(const ui::ImagePtr& image, bool showNew) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = designScaled(143), h = quoterow::p(66);
  setFrame({0, 0, w, h});
  setBackgroundColor(theme.backgroundColor);
  setCorner(*this, 3);
  imageView = std::make_shared<ui::ImageView>(image);
  imageView->setContentMode(ui::ContentMode::ScaleAspectFit);
  const double iw = designScaled(132);
  const double ih = image && image->size().width > 0 ? iw * image->size().height / image->size().width : 0;
  imageView->setFrame({(w - iw) / 2, (h - ih) / 2, iw, ih});
  addSubview(imageView);
  newimageView = std::make_shared<ui::Label>();
  newimageView->setText(OVLocalizedString("Market_Guide_New"));
  newimageView->setFont(ui::Font::systemFont(designScaled(9), ui::FontWeight::Bold));
  newimageView->setTextColor(ui::Color::whiteColor());
  newimageView->setTextAlignment(ui::TextAlignment::Center);
  newimageView->setBackgroundColor(OVApplicationThemeManager::fillUnderWhiteText(ui::Color::hexOr("F04B4B", theme.decreasePriceColor)));
  newimageView->setCornerRadius(3);
  newimageView->setClipsToBounds(true);
  const double bh = designScaled(13);
  const double bw = std::min(w / 2, std::max(designScaled(29), newimageView->sizeThatFits({w, bh}).width + 8));
  newimageView->setFrame({w - bw, 0, bw, bh});
  newimageView->setHidden(!showNew);
  addSubview(newimageView);
}

std::shared_ptr<OVMarketsGuideView> OVMarketsGuideView::init() {
  auto guide = std::make_shared<OVMarketsGuideView>();
  const ui::Rect screen = ui::Screen::mainScreen().bounds();
  const double shorter = std::min(screen.width(), screen.height()), longer = std::max(screen.width(), screen.height());
  guide->setFrame({0, 0, shorter, longer});
  guide->p_setupViews();
  return guide;
}

void OVMarketsGuideView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(ui::Color::black().withAlpha(0.75));
  auto self = std::static_pointer_cast<ui::View>(shared_from_this());

  editBackgroundView = std::make_shared<ui::View>();
  editBackgroundView->setBackgroundColor(theme.backgroundColor);
  editBackgroundView->setCornerRadius(18);
  addSubview(editBackgroundView);
  ui::makeConstraints(*editBackgroundView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{36, 36});
    m.top().equalTo(self).offset(QDLDeviceInfo::safeAreaTopAdapter(20));
    m.right().equalTo(self).offset(-15);
  });
  editImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_setting"));
  editBackgroundView->addSubview(editImageView);
  ui::makeConstraints(*editImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 20});
    m.center().equalTo(editBackgroundView);
  });

  popupImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_quotation_guide_popup"));
  popupImageView->setContentMode(ui::ContentMode::ScaleToFill);
  popupImageView->setUserInteractionEnabled(true);
  // The picture stretches to the height its contents chain gives it.
  popupImageView->setContentHuggingPriority(1, ui::LayoutAxis::Vertical);
  popupImageView->setContentCompressionResistancePriority(1, ui::LayoutAxis::Vertical);
  addSubview(popupImageView);
  auto popup = popupImageView;
  ui::makeConstraints(*popupImageView, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(designScaled(347));
    m.right().equalTo(self).offset(-4);
    m.top().equalTo(ui::anchor(editBackgroundView, A::Bottom));
  });

  titleLabel = labelWithText(OVLocalizedString("Market_List_Change"), ui::Font::systemFont(designScaled(13), ui::FontWeight::Medium),
                             theme.titleColor_new, ui::TextAlignment::Center);
  popup->addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(popup);
    m.top().equalTo(popup).offset(designScaled(25));
  });

  item0 = OVMarketsGuideItemView::viewWithImage(ui::Image::named("icon_quotation_guide_style_1"), true);
  item1 = OVMarketsGuideItemView::viewWithImage(ui::Image::named("icon_quotation_guide_style_2"), true);
  item2 = OVMarketsGuideItemView::viewWithImage(ui::Image::named("icon_quotation_guide_style_3"), true);
  item3 = OVMarketsGuideItemView::viewWithImage(ui::Image::named("icon_quotation_guide_style_4"), false);
  const ui::Size tile = item0->frame().size;
  for (const auto& item : {item0, item1, item2, item3}) popup->addSubview(item);
  const double side = designScaled(26);
  ui::makeConstraints(*item0, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(tile);
    m.left().equalTo(popup).offset(side);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(designScaled(8));
  });
  ui::makeConstraints(*item1, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(tile);
    m.right().equalTo(popup).offset(-side);
    m.top().equalTo(item0);
  });
  ui::makeConstraints(*item2, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(tile);
    m.left().equalTo(popup).offset(side);
    m.top().equalTo(ui::anchor(item0, A::Bottom)).offset(designScaled(10));
  });
  ui::makeConstraints(*item3, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(tile);
    m.right().equalTo(popup).offset(-side);
    m.top().equalTo(item2);
  });

  auto weak = foundation::weakSelf(this);
  checkButton = ov_buttonInitWithTitle(OVLocalizedString("Bonus_Btn_Examine"), theme.mainTextColor, ui::Font::systemFont(13),
                                       [weak](ui::Button&) {
                                         if (auto me = weak.lock()) me->p_hidden(true);
                                       });
  checkButton->setBackgroundColor(theme.backgroundColor);
  checkButton->setBorderColor(theme.mainColor);
  checkButton->setBorderWidth(theme.separatorHeight);
  checkButton->setCornerRadius(3);
  popup->addSubview(checkButton);
  ui::makeConstraints(*checkButton, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(designScaled(26));
    m.width().equalTo(designScaled(84));
    m.centerX().equalTo(popup);
    m.top().equalTo(ui::anchor(item2, A::Bottom)).offset(designScaled(14));
    m.bottom().equalTo(popup).offset(-designScaled(26));
  });

  closeButton = std::make_shared<ui::Button>();
  closeButton->setImage(ui::Image::named("icon_quotation_guide_close"), ui::ControlStateNormal);
  closeButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto me = weak.lock()) me->p_hidden(false);
  });
  popup->addSubview(closeButton);
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 20});
    m.right().equalTo(popup).offset(-designScaled(17));
    m.bottom().equalTo(popup).offset(-designScaled(20));
  });
  p_closeOnDimTap();
}

void OVMarketsGuideView::p_closeOnDimTap() {
  // The dim covers the tab bar, so a tap on it must let the user out as the close button does;
  // a tap on the popup itself keeps the guide.
  auto tap = std::make_shared<ui::TapGestureRecognizer>();
  tap->setCancelsTouchesInView(false);
  auto* recognizer = tap.get();
  auto weak = foundation::weakSelf(this);
  ov_addActionWithClosure(*tap, [weak, recognizer] {
    auto me = weak.lock();
    if (!me || !me->popupImageView) return;
    const ui::Point at = recognizer->locationInView(me->popupImageView.get());
    if (me->popupImageView->bounds().contains(at)) return;
    me->p_hidden(false);
  });
  addGestureRecognizer(tap);
}

void OVMarketsGuideView::p_hidden(bool openSettings) {
  auto self = std::static_pointer_cast<OVMarketsGuideView>(shared_from_this());
  setUserInteractionEnabled(false);
  ui::animate(kFadeDuration, 0, ui::AnimationOptionCurveLinear, [self] { self->setAlpha(0); },
              [self, openSettings](bool) {
                foundation::UserDefaults::standardUserDefaults().setBool(true, kQuotationListFirstAppearKey);
                self->removeFromSuperview();
                if (!openSettings) return;
                auto settings = std::make_shared<OVMarketsSettingController>();
                settings->setHidesBottomBarWhenPushed(true);
                if (auto* nav = OVCommon::currentNavigationViewController()) nav->pushViewController(settings, true);
              });
}
