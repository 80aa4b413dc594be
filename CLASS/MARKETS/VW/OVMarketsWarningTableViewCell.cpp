#include "MARKETS/VW/OVMarketsWarningTableViewCell.h"

#include "CATEGORY/UILabel+Category.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"

void OVMarketsWarningTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  titleL = labelWithText("", ui::Font::systemFont(13, ui::FontWeight::Medium), theme.titleColor, ui::Color::clear(),
                         ui::TextAlignment::Left);
  content->addSubview(titleL);
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(15);
    m.top().equalTo(content).offset(10);
    m.height().equalTo(17);
  });
  descL = labelWithText("", ui::Font::systemFont(12), theme.subTitleColor, ui::Color::clear(), ui::TextAlignment::Left);
  content->addSubview(descL);
  ui::makeConstraints(*descL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(15);
    m.top().equalTo(ui::anchor(titleL, ui::LayoutAttribute::Bottom)).offset(4);
    m.height().equalTo(16);
  });
  switchView = std::make_shared<ui::Switch>();
  switchView->setOnTintColor(theme.mainColor);
  switchView->setTag(1000);
  switchView->setTransform(ui::AffineTransform::scale(0.6, 0.6));
  content->addSubview(switchView);
  ui::makeConstraints(*switchView, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(content).offset(-15);
    m.centerY().equalTo(content);
  });
  auto weak = foundation::weakSelf(this);
  switchView->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        auto self = weak.lock();
        if (self && self->switchChangedBlock && self->model_) self->switchChangedBlock(self->model_);
      },
      ui::ControlEventValueChanged);
}

void OVMarketsWarningTableViewCell::setModel(std::shared_ptr<OVMarketsWarningModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  titleL->setText(model_->u_description());
  descL->setText(model_->u_remindDescription());
  switchView->setOn(model_->switchFlag);
}
