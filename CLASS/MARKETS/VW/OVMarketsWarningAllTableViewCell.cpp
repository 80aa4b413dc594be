#include "MARKETS/VW/OVMarketsWarningAllTableViewCell.h"

#include "CATEGORY/UILabel+Category.h"
#include "MARKETS/VW/OVMarketsWarningMetrics.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVMarketsWarningAllTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();
  const double left = textLeft();
  titleL = labelWithText("", ui::Font::systemFont(13, ui::FontWeight::Medium), theme.titleColor, ui::Color::clear(),
                         ui::TextAlignment::Left);
  content->addSubview(titleL);
  ui::makeConstraints(*titleL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(left);
    m.top().equalTo(content).offset(10);
  });
  descL = labelWithText("", ui::Font::systemFont(12), theme.subTitleColor, ui::Color::clear(), ui::TextAlignment::Left);
  content->addSubview(descL);
  ui::makeConstraints(*descL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(left);
    m.top().equalTo(ui::anchor(titleL, ui::LayoutAttribute::Bottom)).offset(4);
  });
  closeL = OVEdgeLabel::ov_createEdgeLabelWith({0, 6, 0, 6}, OVLocalizedString("Deal_Warning_Closed"),
                                               theme.subTitleColor, ui::Font::systemFont(10), ui::TextAlignment::Center);
  closeL->setBorderWidth(warningHairline());
  closeL->setBorderColor(theme.subTitleColor);
  closeL->setCornerRadius(2);
  closeL->setClipsToBounds(true);
  content->addSubview(closeL);
  ui::makeConstraints(*closeL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(titleL, ui::LayoutAttribute::Right)).offset(12);
    m.centerY().equalTo(titleL);
    m.height().equalTo(14);
  });
}

void OVMarketsWarningAllTableViewCell::setModel(std::shared_ptr<OVMarketsWarningModel> model) {
  model_ = std::move(model);
  if (!model_) return;
  titleL->setText(model_->u_description());
  descL->setText(model_->u_remindDescription());
  closeL->setHidden(model_->switchFlag);
}
