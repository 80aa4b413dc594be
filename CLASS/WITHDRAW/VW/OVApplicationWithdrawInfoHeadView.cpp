#include "WITHDRAW/VW/OVApplicationWithdrawInfoHeadView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Style.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

using A = ui::LayoutAttribute;

namespace {
constexpr double kHeadLowPriority = 250;
}

std::shared_ptr<OVApplicationWithdrawInfoHeadView> OVApplicationWithdrawInfoHeadView::create() {
  auto view = std::make_shared<OVApplicationWithdrawInfoHeadView>();
  view->setupView();
  return view;
}

const std::shared_ptr<ui::Label>& OVApplicationWithdrawInfoHeadView::nameLabel() {
  if (!nameLabel_)
    nameLabel_ = labelWithText("", ui::Font::systemFont(20), OVApplicationThemeManager::sharedManager().titleColor,
                               ui::TextAlignment::Center);
  return nameLabel_;
}

const std::shared_ptr<ui::Label>& OVApplicationWithdrawInfoHeadView::subNameLabel() {
  if (!subNameLabel_)
    subNameLabel_ = labelWithText("", ui::Font::systemFont(11), OVApplicationThemeManager::sharedManager().subTitleColor,
                                  ui::TextAlignment::Center);
  return subNameLabel_;
}

const std::shared_ptr<ui::Button>& OVApplicationWithdrawInfoHeadView::editButton() {
  if (editButton_) return editButton_;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);
  editButton_ = ov_buttonInitWithTitle(OVLocalizedString("WithDraw_Info_Modify"), theme.themeTextColor,
                                       ui::Font::systemFont(12), [weak](ui::Button&) {
                                         if (auto self = weak.lock()) self->p_onEditAction();
                                       });
  editButton_->setImage(ui::Image::named("draw_edit_icon"));
  editButton_->setBackgroundColor(theme.mainColor);
  editButton_->setCornerRadius(14);
  editButton_->setClipsToBounds(true);
  editButton_->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  // The gap between pencil and title moves the title without narrowing it: a narrowed title would
  // shrink its font to fit the pill that its own width sized.
  editButton_->setContentEdgeInsets({0, 10, 0, 20});
  editButton_->setTitleEdgeInsets({0, 10, 0, -10});
  return editButton_;
}

void OVApplicationWithdrawInfoHeadView::setupView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  bgView = std::make_shared<ui::View>();
  bgView->setBackgroundColor(theme.backgroundColor);
  bgView->setCornerRadius(6);
  bgView->setClipsToBounds(true);
  auto shadow = makeShadowCarrier(backgroundColor(), theme.titleColor.withAlpha(0.1), 6, {0, 0}, 1);
  addSubview(shadow);
  addSubview(bgView);
  nameLabel()->setText(OVLocalizedString("WithDraw_Info_EpayInfo"));
  subNameLabel()->setText(OVLocalizedString("WithDraw_Info_CorrectTip"));
  for (const ui::ViewPtr& v : {ui::ViewPtr(nameLabel_), ui::ViewPtr(subNameLabel_), ui::ViewPtr(editButton())})
    bgView->addSubview(v);

  ui::makeConstraints(*bgView, [](ui::ConstraintMaker& m) {
    m.left().right().equalTo(0);
    m.top().equalTo(10);
    m.bottom().equalTo(-20).priority(kHeadLowPriority);
  });
  ui::makeConstraints(*shadow, [&](ui::ConstraintMaker& m) { m.edges().equalTo(bgView); });
  ui::makeConstraints(*nameLabel_, [](ui::ConstraintMaker& m) {
    m.top().equalTo(15);
    m.left().right().equalTo(0);
    m.height().equalTo(28);
  });
  ui::makeConstraints(*subNameLabel_, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(0);
    m.top().equalTo(ui::anchor(nameLabel_, A::Bottom));
    m.height().equalTo(16);
  });
  ui::makeConstraints(*editButton_, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo(ui::anchor(subNameLabel_, A::Bottom)).offset(10);
    m.height().equalTo(28);
    m.bottom().equalTo(-10).priority(kHeadLowPriority);
  });
}

void OVApplicationWithdrawInfoHeadView::p_onEditAction() {
  if (onEditActionBlock) onEditActionBlock();
}
