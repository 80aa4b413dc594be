#include "ACCOUNT/VW/OVApplicationAccountListCell.h"

#include "CATEGORY/UIView+Style.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVApplicationAccountListCell);

namespace {

constexpr double kCornerRadius = 6;

}  // namespace

const std::shared_ptr<ui::Label>& OVApplicationAccountListCell::nameLabel() {
  if (!nameLabel_) {
    nameLabel_ = std::make_shared<ui::Label>();
    nameLabel_->setTextAlignment(ui::TextAlignment::Center);
    nameLabel_->setFont(ui::Font::systemFont(21, ui::FontWeight::Medium));
    nameLabel_->setTextColor(OVApplicationThemeManager::sharedManager().titleColor);
  }
  return nameLabel_;
}

const std::shared_ptr<ui::Label>& OVApplicationAccountListCell::contentLabel() {
  if (!contentLabel_) {
    contentLabel_ = std::make_shared<ui::Label>();
    contentLabel_->setTextAlignment(ui::TextAlignment::Center);
    contentLabel_->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
    contentLabel_->setTextColor(OVApplicationThemeManager::sharedManager().titleColor.withAlpha(0.4));
    contentLabel_->setNumberOfLines(0);
  }
  return contentLabel_;
}

const std::shared_ptr<ui::Button>& OVApplicationAccountListCell::checkButton() {
  if (!checkButton_) {
    checkButton_ = std::make_shared<ui::Button>();
    checkButton_->titleLabel()->setFont(ui::Font::systemFont(15));
    checkButton_->setCornerRadius(15);
    checkButton_->setClipsToBounds(true);
    std::weak_ptr<OVApplicationAccountListCell> weak = foundation::weakSelf(this);
    checkButton_->addTarget(
        [weak](ui::Control&, ui::ControlEvent) {
          if (auto self = weak.lock()) self->p_onCheckAction();
        },
        ui::ControlEventTouchUpInside);
  }
  return checkButton_;
}

void OVApplicationAccountListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::ViewPtr& content = contentView();

  bgView = std::make_shared<ui::View>();
  bgView->setBackgroundColor(backgroundColor());
  bgView->setCornerRadius(kCornerRadius);
  bgView->setClipsToBounds(true);
  content->addSubview(bgView);
  ui::makeConstraints(*bgView, [&](ui::ConstraintMaker& make) {
    make.edges().equalTo(content).insets({5, 13, 5, 13});
  });

  bgView->addSubview(nameLabel());
  bgView->addSubview(contentLabel());
  bgView->addSubview(checkButton());
  ui::makeConstraints(*nameLabel_, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(bgView);
    make.top().equalTo(bgView).offset(15);
    make.width().equalTo(bgView);
  });
  ui::makeConstraints(*contentLabel_, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(bgView);
    make.top().equalTo(ui::anchor(nameLabel_, ui::LayoutAttribute::Bottom)).offset(10);
    make.left().equalTo(bgView).offset(20);
    make.right().equalTo(bgView).offset(-20);
  });
  ui::makeConstraints(*checkButton_, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(bgView);
    make.top().equalTo(ui::anchor(contentLabel_, ui::LayoutAttribute::Bottom)).offset(15);
    make.height().equalTo(30);
    make.bottom().equalTo(bgView).offset(-10);
  });
  p_setButtonWidthRatio(kNotOpenedWidth);

  // The card clips its content, so its soft shadow on every side comes from a view beneath it.
  auto shadowView = makeShadowCarrier(backgroundColor(), theme.titleColor.withAlpha(0.1), kCornerRadius, {0, 0}, 1);
  content->insertSubviewBelow(shadowView, *bgView);
  ui::makeConstraints(*shadowView, [&](ui::ConstraintMaker& make) { make.edges().equalTo(bgView); });
}

void OVApplicationAccountListCell::p_setButtonWidthRatio(double ratio) {
  if (buttonWidth_) buttonWidth_->uninstall();
  buttonWidthRatio_ = ratio;
  ui::makeConstraints(*checkButton_, [&](ui::ConstraintMaker& make) {
    buttonWidth_ = make.width().equalTo(ui::anchor(bgView, ui::LayoutAttribute::Width)).multipliedBy(ratio).group();
  });
}

void OVApplicationAccountListCell::updateAccoutModel(const OVTradeAccountModel* model, bool isDemo) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  nameLabel()->setText(OVLocalizedString(isDemo ? "AccountList_OpenDemoTitle" : "AccountList_OpenLiveTitle"));
  contentLabel()->setText(OVLocalizedString(isDemo ? "AccountList_OpenDemoContent" : "AccountList_OpenLiveContent"));
  accountModel_ = model ? std::optional<OVTradeAccountModel>(*model) : std::nullopt;

  const auto& button = checkButton();
  if (model && !model->accountId.empty() && !model->underReview) {
    button->setBackgroundColor(ui::Color::clear());
    button->setTitleColor(theme.mainTextColor);
    button->setTitle(OVLocalizedString("AccountList_Opened"));
    p_setButtonWidthRatio(kShownWidth);
  } else if (model && model->underReview) {
    button->setBackgroundColor(ui::Color::clear());
    button->setTitleColor(theme.themeTextColor);
    button->setTitle(OVLocalizedString("Open_Account_UnderReviewTip"));
    p_setButtonWidthRatio(kShownWidth);
  } else {
    button->setTitle(OVLocalizedString("AccountList_FreeOpen"));
    button->setBackgroundColor(theme.mainColor);
    button->setTitleColor(theme.themeTextColor);
    p_setButtonWidthRatio(kNotOpenedWidth);
  }
  setNeedsLayout();
}

void OVApplicationAccountListCell::p_onCheckAction() {
  if (onActionBlock_) onActionBlock_();
}
