#include "WITHDRAW/VW/OVApplicationTradingSafeAlert.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

namespace {
constexpr double kSafeAlertWidth = 300;
}

std::shared_ptr<OVApplicationTradingSafeAlert> OVApplicationTradingSafeAlert::initWithType(bool isDraw) {
  auto alert = std::make_shared<OVApplicationTradingSafeAlert>();
  alert->initWithFrame({});
  alert->backgoundTapDismissEnable = true;
  alert->isDraw_ = isDraw;
  alert->p_setupViews();
  return alert;
}

void OVApplicationTradingSafeAlert::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  ui::ParagraphStyle paragraph;
  paragraph.lineSpacing = 3;
  paragraph.alignment = ui::TextAlignment::Left;

  topContent = std::make_shared<ui::View>(ui::Rect{{0, 0}, {kSafeAlertWidth, 124}});
  topContent->setBackgroundColor(theme.mainColor);
  addSubview(topContent);
  shieldImageView = std::make_shared<ui::ImageView>(ui::Image::named("draw_safe_shield"));
  shieldImageView->setFrame({{kSafeAlertWidth - 14.5 - 65.5, 28.5}, {65.5, 82}});
  topContent->addSubview(shieldImageView);

  const std::string first = OVLocalizedString(isDraw_ ? "Trading_Safety_Alert_Draw_Title" : "Trading_Safety_Alert_Deposit_Title");
  const std::string header = ov_stringWithFormat(
      "%@\n%@\n%@", {first, OVLocalizedString("Trading_Safety_Alert_Title1"), OVLocalizedString("Trading_Safety_Alert_Title2")});
  ui::TextAttributes headerStyle;
  headerStyle.font = ui::Font::systemFont(13);
  headerStyle.foregroundColor = theme.themeTextColor;
  headerStyle.paragraphStyle = paragraph;
  ui::AttributedString headerText = toAttrMWith(header, headerStyle);
  ui::TextAttributes bold = headerStyle;
  bold.font = ui::Font::boldSystemFont(15);
  changeWithText(headerText, first, bold);
  titleLable = std::make_shared<ui::Label>();
  titleLable->setNumberOfLines(4);
  titleLable->setAttributedText(headerText);
  const double headerWidth = kSafeAlertWidth - 15 - 83.5;
  const double headerHeight = std::min(124.0, ovpopup::textHeight(headerText, ui::Font::systemFont(13), headerWidth) + 1);
  titleLable->setFrame({{15, (124 - headerHeight) / 2}, {headerWidth, headerHeight}});
  topContent->addSubview(titleLable);

  const char* headings[] = {"Trading_Safety_Alert_Content1", "Trading_Safety_Alert_Content2", "Setting_Service_Title"};
  const std::string body = ov_stringWithFormat(
      "%@\n%@\n\n%@\n%@\n\n%@\n%@",
      {OVLocalizedString(headings[0]), OVLocalizedString("Trading_Safety_Alert_Desc1"), OVLocalizedString(headings[1]),
       OVLocalizedString("Trading_Safety_Alert_Desc2"), OVLocalizedString(headings[2]),
       OVLocalizedString("Trading_Safety_Alert_Desc3")});
  ui::TextAttributes bodyStyle;
  bodyStyle.font = ui::Font::systemFont(12);
  bodyStyle.foregroundColor = theme.subTitleColor;
  bodyStyle.paragraphStyle = paragraph;
  ui::AttributedString bodyText = toAttrMWith(body, bodyStyle);
  ui::TextAttributes headingStyle = bodyStyle;
  headingStyle.font = ui::Font::systemFont(17);
  headingStyle.foregroundColor = ui::Color::black();
  for (const char* key : headings) changeWithText(bodyText, OVLocalizedString(key), headingStyle);
  contentLabel = std::make_shared<ui::Label>();
  contentLabel->setNumberOfLines(0);
  contentLabel->setAttributedText(bodyText);
  const double bodyWidth = kSafeAlertWidth - 30;
  const double bodyHeight = ovpopup::textHeight(bodyText, ui::Font::systemFont(12), bodyWidth) + 1;
  contentLabel->setFrame({{15, 124 + 15}, {bodyWidth, bodyHeight}});
  addSubview(contentLabel);

  const double hairline = 1 / std::max(1.0, ui::Screen::mainScreen().scale());
  const ui::Color lineColour = ui::Color::black().withAlpha(0.1);
  const double lineY = contentLabel->frame().maxY() + 15;
  auto line = std::make_shared<ui::View>(ui::Rect{{15, lineY}, {kSafeAlertWidth - 30, hairline}});
  line->setBackgroundColor(lineColour);
  addSubview(line);
  auto split = std::make_shared<ui::View>(ui::Rect{{kSafeAlertWidth / 2, lineY + 4.5}, {hairline, 28.5}});
  split->setBackgroundColor(lineColour);
  addSubview(split);

  auto weak = foundation::weakSelf(this);
  const double half = kSafeAlertWidth / 2;
  serviceButton = ov_buttonInitWithTitle(OVLocalizedString("Setting_Service_Title"), ui::Color::hexOr("333333", theme.titleColor),
                                         ui::Font::systemFont(13), [weak](ui::Button&) {
                                           if (auto self = weak.lock()) self->p_serviceAction();
                                         });
  serviceButton->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  serviceButton->setFrame({{5, lineY}, {half - 10, 38.5}});
  addSubview(serviceButton);
  iknowButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_IKnow"), theme.mainTextColor, ui::Font::systemFont(13),
                                       [weak](ui::Button&) {
                                         if (auto self = weak.lock()) self->p_iknowAction();
                                       });
  iknowButton->titleLabel()->setAdjustsFontSizeToFitWidth(true);
  iknowButton->setFrame({{half + 5, lineY}, {half - 10, 38.5}});
  addSubview(iknowButton);

  setBackgroundColor(ui::Color::whiteColor());
  setCornerRadius(14);
  setClipsToBounds(true);
  setFrame({{0, 0}, {kSafeAlertWidth, lineY + 38.5}});
}

void OVApplicationTradingSafeAlert::p_serviceAction() {
  auto weak = foundation::weakSelf(this);
  ov_dismissPopup([weak] {
    auto self = weak.lock();
    if (self && self->serviceBlock) self->serviceBlock();
  });
}

void OVApplicationTradingSafeAlert::p_iknowAction() { ov_dismissPopup(); }
