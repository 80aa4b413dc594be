#include "ADVISORY/VW/NEW/OVAdvisoryCashBonusTableViewCell.h"

#include "ADVISORY/ML/OVAdvisoryListModel.h"
#include "ADVISORY/VW/OVAdvisoryCard.h"
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/OVDateFormatter.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"

OV_REGISTER_TABLE_CELL(OVAdvisoryCashBonusTableViewCell);

void OVAdvisoryCashBonusTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  using A = ui::LayoutAttribute;
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(ovRewardHex("efefef"));
  contentView()->setBackgroundColor(ovRewardHex("efefef"));
  container = ovAdvisoryAddCard(contentView());
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::boldSystemFont(18));
  titleLabel->setTextColor(theme.titleColor_new);
  contentLabel = std::make_shared<ui::Label>();
  contentLabel->setFont(ui::Font::systemFont(14));
  contentLabel->setTextColor(ovRewardHex("777B83"));
  contentLabel->setNumberOfLines(0);
  seperator = std::make_shared<ui::View>();
  seperator->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  timeLabel = std::make_shared<ui::Label>();
  timeLabel->setFont(ui::Font::systemFont(14));
  timeLabel->setTextColor(theme.subTitleColor_new_lighter);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{titleLabel, contentLabel, seperator, timeLabel})
    container->addSubview(v);
  ui::makeConstraints(*titleLabel, [](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().equalTo(-15);
    m.top().equalTo(13);
    m.height().equalTo(22);
  });
  ui::ViewPtr above = titleLabel;
  const struct {
    ui::ViewPtr view;
    double gap;
  } rows[] = {{contentLabel, 8}, {seperator, 12}, {timeLabel, 12}};
  for (const auto& row : rows) {
    ui::makeConstraints(*row.view, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(15);
      m.right().equalTo(-15);
      m.top().equalTo(ui::anchor(above, A::Bottom)).offset(row.gap);
      if (row.view == seperator) m.height().equalTo(0.5);
      if (row.view == timeLabel) m.bottom().equalTo(-18);
    });
    above = row.view;
  }
}

void OVAdvisoryCashBonusTableViewCell::setModel(const OVAdvisoryListModel& model) {
  titleLabel->setText(model.title);
  contentLabel->setText(model.content);
  timeLabel->setText(ov_dateText(foundation::Date(model.time / 1000), OVDateShown::dayAndTime));
}
