#include "ADVISORY/VW/OVAdvisoryListTableViewCell.h"

#include "ADVISORY/ML/OVAdvisoryListModel.h"
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+TimeSpan.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

OV_REGISTER_TABLE_CELL(OVAdvisoryListTableViewCell);
OV_REGISTER_TABLE_CELL(OVAdvisoryMoreListTableViewCell);

namespace {
using A = ui::LayoutAttribute;
}

void OVAdvisoryListTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(colorWithHexStringOrClear("F1F1F1"));
  timeLabel = OVEdgeLabel::ov_createEdgeLabelWith({3, 5, 3, 5}, "", theme.titleColor, ui::Font::systemFont(14),
                                                  ui::TextAlignment::Center);
  timeLabel->setCornerRadius(3);
  timeLabel->setClipsToBounds(true);
  timeLabel->setBackgroundColor(theme.backgroundColor);
  contentView()->addSubview(timeLabel);
  ui::makeConstraints(*timeLabel, [](ui::ConstraintMaker& m) {
    m.centerX().equalTo(0);
    m.top().equalTo(20);
    m.height().equalTo(24);
  });
  container = std::make_shared<ui::View>();
  container->setCornerRadius(4);
  container->setBackgroundColor(theme.backgroundColor);
  contentView()->addSubview(container);
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(timeLabel, A::Bottom)).offset(12);
    m.left().equalTo(12);
    m.right().equalTo(-12);
    m.bottom().equalTo(0);
  });
  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  nameLabel->setTextColor(theme.titleColor_new);
  nameLabel->setNumberOfLines(1);
  descLabel = std::make_shared<ui::Label>();
  descLabel->setFont(ui::Font::systemFont(14));
  descLabel->setTextColor(ui::darkenedToContrast(colorWithHexStringOrClear("777B83"), ui::Color::whiteColor(), ui::kTextContrast));
  descLabel->setNumberOfLines(0);
  container->addSubview(nameLabel);
  container->addSubview(descLabel);
  ui::makeConstraints(*nameLabel, [](ui::ConstraintMaker& m) {
    m.left().top().equalTo(15);
    m.right().equalTo(-15);
  });
  ui::makeConstraints(*descLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(nameLabel);
    m.top().equalTo(ui::anchor(nameLabel, A::Bottom)).offset(10);
    m.bottom().equalTo(-15);
  });
}

void OVAdvisoryListTableViewCell::setMsgListModel(std::shared_ptr<OVAdvisoryListModel> model) {
  msgListModel = std::move(model);
  const OVAdvisoryListModel empty;
  const auto& m = msgListModel ? *msgListModel : empty;
  nameLabel->setText(m.title);
  descLabel->setText(m.content);
  timeLabel->setText(msgListModel ? ov_dateTextFromMilliseconds(m.time, OVDateShown::dayAndTime) : "");
}

void OVAdvisoryMoreListTableViewCell::qrn_onInitViews() {
  OVAdvisoryListTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  ui::remakeConstraints(*descLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(nameLabel);
    m.top().equalTo(ui::anchor(nameLabel, A::Bottom)).offset(10);
  });
  line = std::make_shared<ui::View>();
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  moreLabel = std::make_shared<ui::Label>();
  moreLabel->setText(ov_stringWithFormat("%@ >", {OVLocalizedString("Message_SeaDetail")}));
  moreLabel->setFont(ui::Font::systemFont(14));
  moreLabel->setTextColor(colorWithHexStringOrClear("000613"));
  moreLabel->setUserInteractionEnabled(false);
  container->addSubview(line);
  container->addSubview(moreLabel);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(nameLabel);
    m.top().equalTo(ui::anchor(descLabel, A::Bottom)).offset(10);
    m.height().equalTo(theme.separatorHeight);
  });
  ui::makeConstraints(*moreLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(nameLabel, A::Left));
    m.top().equalTo(ui::anchor(line, A::Bottom)).offset(12);
    m.bottom().equalTo(-15);
  });
}
