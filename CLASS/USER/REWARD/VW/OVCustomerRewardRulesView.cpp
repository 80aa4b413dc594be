#include "USER/REWARD/VW/OVCustomerRewardRulesView.h"
#include "RUNINFO/OVApplicationThemeManager.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/ML/OVCustomerRewardRuleModel.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {
using A = ui::LayoutAttribute;

ui::AttributedString paragraphText(const std::string& text, const ui::Font& font, const ui::Color& colour,
                                   ui::TextAlignment alignment = ui::TextAlignment::Natural) {
  return ui::AttributedString(text, {.font = font, .foregroundColor = colour, .paragraphStyle = ovRewardParagraph(alignment)});
}

std::shared_ptr<ui::Label> wrappingLabel() {
  auto label = std::make_shared<ui::Label>();
  label->setNumberOfLines(0);
  return label;
}
}  // namespace

std::shared_ptr<OVCustomerRewardRulesView> OVCustomerRewardRulesView::initWithRulesModel(
    const OVCustomerRewardRuleModel& model) {
  auto page = std::make_shared<OVCustomerRewardRulesView>();
  page->buildViews(model);
  return page;
}

void OVCustomerRewardRulesView::buildViews(const OVCustomerRewardRuleModel& model) {
  const double width = OVBasePopup::shorterScreenSide();
  const ui::Font body = ui::Font::systemFont(13, ui::FontWeight::Medium);
  contentView = std::make_shared<ui::View>();
  contentView->setBackgroundColor(ui::Color::whiteColor());
  contentView->setCornerRadius(7);
  contentView->setClipsToBounds(true);
  addSubview(contentView);
  ui::makeConstraints(*contentView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.width().equalTo(width - 30);
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(100));
    m.bottom().equalTo(0);
  });

  topImageView = std::make_shared<ui::ImageView>(ui::Image::named("bonus_rules_bg"));
  topImageView->setContentMode(ui::ContentMode::ScaleToFill);
  addSubview(topImageView);
  ui::makeConstraints(*topImageView, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(width - 49);
    m.centerX().equalTo(0);
    m.top().equalTo(QDLDeviceInfo::safeAreaTopAdapter(64));
    m.height().greaterThanOrEqualTo(114);
  });
  // Dark text on the orange banner: white on it does not read.
  const ui::Color onBanner = OVApplicationThemeManager::sharedManager().themeTextColor;
  topColorBgL = OVEdgeLabel::ov_createEdgeLabelWith({15, 15, 15, 15}, "", onBanner,
                                                    ui::Font::systemFont(14, ui::FontWeight::Medium),
                                                    ui::TextAlignment::Center);
  topColorBgL->setNumberOfLines(0);
  topColorBgL->setAttributedText(paragraphText(model.content1, ui::Font::systemFont(14, ui::FontWeight::Medium),
                                               onBanner, ui::TextAlignment::Center));
  topImageView->addSubview(topColorBgL);
  ui::makeConstraints(*topColorBgL, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(width - 60);
    m.centerX().equalTo(0);
    m.top().equalTo(15);
    m.bottom().lessThanOrEqualTo(-15);
  });

  topL = wrappingLabel();
  auto top = paragraphText(model.content2 + "\n\n" + model.content3, body, ovRewardHex("333333"));
  ovRewardEmphasiseFirst(top, model.content3,
                         {.font = ui::Font::systemFont(14, ui::FontWeight::Medium), .foregroundColor = ui::Color::black()});
  topL->setAttributedText(top);
  contentView->addSubview(topL);
  auto image = topImageView;
  ui::makeConstraints(*topL, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(image, A::Bottom));
    m.left().equalTo(20);
    m.right().equalTo(-20);
  });

  rulesL = OVEdgeLabel::ov_createEdgeLabelWith({15, 15, 15, 15}, "", ovRewardHex("666666"),
                                               ui::Font::systemFont(12, ui::FontWeight::Medium),
                                               ui::TextAlignment::Natural);
  rulesL->setNumberOfLines(0);
  rulesL->setBackgroundColor(ovRewardHex("F5F5F5"));
  rulesL->setAttributedText(
      paragraphText(model.content4, ui::Font::systemFont(12, ui::FontWeight::Medium), ovRewardHex("666666")));
  contentView->addSubview(rulesL);
  auto above = topL;
  ui::makeConstraints(*rulesL, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(above, A::Bottom)).offset(15);
    m.left().equalTo(20);
    m.right().equalTo(-20);
  });

  bottomL = wrappingLabel();
  bottomL->setAttributedText(
      paragraphText(model.content5 + "\n\n" + model.content6 + "\n\n" + model.content7, body, ovRewardHex("333333")));
  contentView->addSubview(bottomL);
  auto rules = rulesL;
  ui::makeConstraints(*bottomL, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(rules, A::Bottom)).offset(15);
    m.left().equalTo(20);
    m.right().equalTo(-20);
    m.bottom().equalTo(-20);
  });
}
