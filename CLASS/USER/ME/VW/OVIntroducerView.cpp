#include "USER/ME/VW/OVIntroducerView.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/Date.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/ME/MANAGER/OVIntroducerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

constexpr double kIntroducerHidePeriod = 86400;

std::string introducerCloseKey() { return appendUserID("kIntroducerLastCloseTimeKey"); }

}  // namespace

std::shared_ptr<OVIntroducerView> OVIntroducerView::create() {
  auto view = std::shared_ptr<OVIntroducerView>(new OVIntroducerView());
  view->p_build();
  return view;
}

void OVIntroducerView::p_build() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  setHidden(true);
  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  container->setCornerRadius(10);
  container->setClipsToBounds(true);
  addSubview(container);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor_new);
  container->addSubview(titleLabel);

  contentLabel = std::make_shared<ui::Label>();
  contentLabel->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  contentLabel->setTextColor(theme.subTitleColor_new);
  contentLabel->setTextAlignment(ui::TextAlignment::Left);
  contentLabel->setNumberOfLines(0);
  container->addSubview(contentLabel);

  actionButton = std::make_shared<ui::Button>();
  actionButton->titleLabel()->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  actionButton->setTitleColor(theme.themeTextColor);
  actionButton->setBackgroundColor(theme.mainColor);
  actionButton->setCornerRadius(15);
  container->addSubview(actionButton);

  closeButton = std::make_shared<ui::Button>();
  closeButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  closeButton->setImage(ui::Image::named("icon_close"));
  closeButton->setImageEdgeInsets({4, 4, 4, 4});
  closeButton->setBackgroundColor(theme.darkBackgroundColor);
  closeButton->setCornerRadius(10);
  closeButton->setMaskedCorners(ui::CornerTopRight);
  container->addSubview(closeButton);

  ui::makeConstraints(*container, [&](ui::ConstraintMaker& make) { make.edges().equalTo(0).inset(5); });
  auto box = container;
  auto button = actionButton;
  auto title = titleLabel;
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(box).offset(20);
    make.top().equalTo(box).offset(15);
  });
  ui::makeConstraints(*actionButton, [&](ui::ConstraintMaker& make) {
    make.centerY().equalTo(box);
    make.right().equalTo(box).offset(-30);
    make.height().equalTo(30);
  });
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(title, ui::LayoutAttribute::Bottom)).offset(5);
    make.left().equalTo(box).offset(20);
    make.right().lessThanOrEqualTo(ui::anchor(button, ui::LayoutAttribute::Left)).offset(-20);
    make.bottom().equalTo(box).offset(-15);
  });
  ui::makeConstraints(*closeButton, [&](ui::ConstraintMaker& make) {
    make.top().right().equalTo(box);
    make.size().equalTo(ui::Size{15, 15});
  });

  auto weak = foundation::weakSelf(this);
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto view = weak.lock()) view->p_close();
  });
}

bool OVIntroducerView::shouldShow() const {
  const double closedAt = foundation::UserDefaults::standardUserDefaults().doubleForKey(introducerCloseKey());
  return foundation::Date::now().secondsSince1970() - closedAt > kIntroducerHidePeriod;
}

void OVIntroducerView::p_setShown(bool shown) {
  setHidden(!shown);
  // The screen under the card keeps its lists clear of it, so it lays out again.
  if (auto screen = superview()) screen->setNeedsLayout();
}

void OVIntroducerView::setModel(const std::shared_ptr<OVIntroducerModel>& model) {
  bool visible = model && shouldShow();
  if (visible && isInMine_ && model->type == OVIntroducerModel::kRegister) visible = false;
  if (visible && model->type == OVIntroducerModel::kDepositPercent) visible = false;
  p_setShown(visible);
  if (visible) setAlpha(1);
  model_ = model;
  if (!model) return;
  titleLabel->setText(model->title);
  contentLabel->setText(model->content);
  actionButton->setTitle(" " + model->buttonTitle + " ");
  auto action = model->block;
  ov_addEvent(*actionButton, ui::ControlEventTouchUpInside, [action](ui::Button&) {
    if (action) action();
  });
  setNeedsLayout();
}

void OVIntroducerView::p_close() {
  auto weak = foundation::weakSelf(this);
  ui::animate(
      0.25, 0, ui::AnimationOptionCurveLinear, [weak] {
        if (auto view = weak.lock()) view->setAlpha(0);
      },
      [weak](bool) {
        if (auto view = weak.lock()) view->p_setShown(false);
        foundation::UserDefaults::standardUserDefaults().setDouble(foundation::Date::now().secondsSince1970(),
                                                                   introducerCloseKey());
        foundation::NotificationCenter::defaultCenter().post("kIntroducerCloseNotification");
      });
}

void OVIntroducerView::layoutSubviews() {
  ui::View::layoutSubviews();
  ui::View::Shadow shadow;
  shadow.color = ui::Color::black().withAlpha(0.1);
  shadow.radius = 10;
  shadow.offset = {0, 0};
  shadow.opacity = 1;
  container->setShadow(shadow);
}
