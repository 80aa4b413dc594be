#include "TOPUP/VW/OVTransferStepTableViewCell.h"

#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationAuditStepModel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"

OV_REGISTER_TABLE_CELL(OVTransferStepTableViewCell);

namespace {

const ui::Color kStepRed = ui::Color::rgba(1, 0, 0);

ui::Color faintStepColor() { return OVApplicationThemeManager::sharedManager().titleColor.withAlpha(0.2); }

ui::Color dotColorForStatus(int64_t status) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  switch (status) {
    case 0: return faintStepColor();
    case 1:
    case 2: return theme.mainColor;
    case 3: return kStepRed;
    default: return theme.subTitleColor;
  }
}

ui::Color lineColorIntoStatus(int64_t status) {
  if (status == 1 || status == 2) return OVApplicationThemeManager::sharedManager().mainColor;
  if (status == 3) return kStepRed;
  return faintStepColor();
}

}  // namespace

void OVTransferStepTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();

  circleImageView = std::make_shared<ui::ImageView>();
  circleImageView->setBackgroundColor(content->backgroundColor());
  circleView = std::make_shared<ui::View>();
  circleView->setCornerRadius(5);
  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setFont(ui::Font::systemFont(14));
  nameLabel->setTextColor(theme.titleColor);
  infoLabel = std::make_shared<ui::Label>();
  infoLabel->setFont(ui::Font::systemFont(11));
  infoLabel->setTextColor(theme.subTitleColor);
  infoLabel->setNumberOfLines(1);
  topLineView = OVApplicationDashLineView::dashLineViewWithQrnSettleLineLength(2, 2, theme.darkBackgroundColor,
                                                                              ui::Color::whiteColor(), false);
  bottomLineView = OVApplicationDashLineView::dashLineViewWithQrnSettleLineLength(2, 2, theme.darkBackgroundColor,
                                                                                 ui::Color::whiteColor(), false);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{circleView, nameLabel, infoLabel, topLineView, bottomLineView,
                                                       circleImageView})
    content->addSubview(v);

  ui::makeConstraints(*nameLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(55);
    make.right().equalTo(-15);
    make.top().equalTo(10);
  });
  ui::makeConstraints(*circleImageView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(20);
    make.size().equalTo(20);
    make.centerY().equalTo(nameLabel);
  });
  ui::makeConstraints(*circleView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(10);
    make.center().equalTo(circleImageView);
  });
  ui::makeConstraints(*infoLabel, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(nameLabel);
    make.top().equalTo(ui::anchor(nameLabel, ui::LayoutAttribute::Bottom)).offset(3);
    make.bottom().equalTo(-30);
  });
  // A vertical dash line is drawn centred on its left edge, so it starts at the dot's centre.
  ui::makeConstraints(*topLineView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(circleView, ui::LayoutAttribute::CenterX));
    make.width().equalTo(1);
    make.top().equalTo(0);
    make.bottom().equalTo(ui::anchor(circleView, ui::LayoutAttribute::Top));
  });
  ui::makeConstraints(*bottomLineView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(circleView, ui::LayoutAttribute::CenterX));
    make.width().equalTo(1);
    make.top().equalTo(ui::anchor(circleView, ui::LayoutAttribute::Bottom));
    make.bottom().equalTo(0);
  });
}

void OVTransferStepTableViewCell::updateStepModelWithindex(int64_t index, const Steps& totalSteps) {
  const int64_t n = int64_t(totalSteps.size());
  if (index < 0 || index >= n || !totalSteps[size_t(index)]) return;
  const auto& step = *totalSteps[size_t(index)];
  topLineView->setHidden(index == 0);
  bottomLineView->setHidden(index == n - 1);
  nameLabel->setText(step.title);
  infoLabel->setText(step.content);
  const bool icon = !step.imageName.empty();
  circleImageView->setImage(icon ? ui::Image::named(step.imageName) : nullptr);
  circleImageView->setHidden(!icon);
  circleView->setHidden(icon);

  const ui::Color dot = dotColorForStatus(step.status);
  const ui::Color below = index < n - 1 && totalSteps[size_t(index + 1)]
                              ? lineColorIntoStatus(totalSteps[size_t(index + 1)]->status)
                              : faintStepColor();
  circleView->setBackgroundColor(dot);
  topLineView->redrawWithQrnSettleLineLength(2, 2, dot, ui::Color::whiteColor());
  bottomLineView->redrawWithQrnSettleLineLength(2, 2, below, ui::Color::whiteColor());
  nameLabel->setTextColor(step.textColor.value_or(ui::Label().textColor()));
}

std::shared_ptr<ui::View> ov_transferStepsFooter(double inset) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto footer = std::make_shared<ui::View>();
  footer->setBackgroundColor(theme.backgroundColor);
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.titleColor.withAlpha(0.1));
  footer->addSubview(line);
  ui::makeConstraints(*line, [inset](ui::ConstraintMaker& make) {
    make.left().equalTo(inset);
    make.right().equalTo(-inset);
    make.height().equalTo(1);
    make.centerY().equalTo(0);
  });
  return footer;
}
