#include "USER/REWARD/VW/OVCustomerRewardAlert.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+LSCore.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"

namespace {
using A = ui::LayoutAttribute;
}  // namespace

std::shared_ptr<OVCustomerRewardAlert> OVCustomerRewardAlert::initWithTitle(const std::string& title,
                                                                            const ui::AttributedString& attr1,
                                                                            const ui::AttributedString& attr2) {
  auto popup = create<OVCustomerRewardAlert>();
  popup->title = title;
  popup->attr1 = attr1;
  popup->attr2 = attr2;
  popup->buildViews();
  return popup;
}

void OVCustomerRewardAlert::buildViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = shorterScreenSide();
  setBackgroundColor(ui::Color::whiteColor());

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(title);
  titleLabel->setFont(ui::Font::systemFont(18, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  addSubview(titleLabel);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().top().equalTo(0);
    m.width().equalTo(width);
    m.height().equalTo(62);
  });
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.separatorColor);
  addSubview(line);
  auto head = titleLabel;
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(0);
    m.top().equalTo(ui::anchor(head, A::Bottom));
    m.height().equalTo(1 / ui::Screen::mainScreen().scale());
  });

  textLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 8, 0, 8}, "", ovRewardHex("333333"), ui::Font::systemFont(13),
                                                  ui::TextAlignment::Left);
  textLabel->setNumberOfLines(0);
  textLabel->setAttributedText(attr1);
  addSubview(textLabel);
  ui::makeConstraints(*textLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(ui::anchor(line, A::Bottom)).offset(12);
  });
  explanationLabel = OVEdgeLabel::ov_createEdgeLabelWith({15, 8, 15, 8}, "", ovRewardHex("666666"), ui::Font::systemFont(13),
                                                         ui::TextAlignment::Left);
  explanationLabel->setNumberOfLines(0);
  explanationLabel->setAttributedText(attr2);
  explanationLabel->setBackgroundColor(ovRewardHex("EEF1FA"));
  explanationLabel->setCornerRadius(3);
  explanationLabel->setClipsToBounds(true);
  addSubview(explanationLabel);
  auto text = textLabel;
  ui::makeConstraints(*explanationLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.top().equalTo(ui::anchor(text, A::Bottom)).offset(8);
    m.bottom().equalTo(-20);
  });
  setFrame({{0, 0}, {width, ui::fittingHeight(*this, width).value_or(0)}});
  mx_addRoundedCorners(*this, ui::CornerTopLeft | ui::CornerTopRight, {20, 20});
}
