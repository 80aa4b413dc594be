#include "LEADERBOARD/VW/OVMasterBecomeAlert.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

const char* periodKey(std::uint64_t type) { return type == 0 ? "Genius_Become_Week" : "Genius_Become_Month"; }

ui::AttributedString spaced(const std::string& text, const ui::Font& font, const ui::Color& colour,
                            ui::TextAlignment align) {
  ui::TextAttributes a;
  a.font = font;
  a.foregroundColor = colour;
  ui::ParagraphStyle paragraph;
  paragraph.lineSpacing = 3;
  paragraph.alignment = align;
  a.paragraphStyle = paragraph;
  return ui::AttributedString(text, a);
}

}  // namespace

std::string OVMasterBecomeAlert::titleText(std::uint64_t type) {
  return "-- " + OVLocalizedString("Genius_Become_Congratulations") + " --\n" + OVLocalizedString(periodKey(type));
}

std::string OVMasterBecomeAlert::tipText(std::uint64_t type, const std::string& rank, const std::string& time,
                                         const std::string& limitLots) {
  return ov_stringWithFormat(OVLocalizedString("Genius_Become_Tips"),
                             {OVLocalizedString(periodKey(type)), rank, time, limitLots});
}

std::shared_ptr<OVMasterBecomeAlert> OVMasterBecomeAlert::viewWithType(std::uint64_t type, const std::string& time,
                                                                       const std::string& rank,
                                                                       const std::string& limitLots,
                                                                       std::function<void()> dismissBlock) {
  auto popup = std::make_shared<OVMasterBecomeAlert>();
  popup->type = type;
  popup->time = time;
  popup->rank = rank;
  popup->limitLots = limitLots;
  popup->setOnDismissBlock(std::move(dismissBlock));
  popup->initWithFrame({});
  popup->p_setupViews();
  return popup;
}

void OVMasterBecomeAlert::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(theme.backgroundColor);
  setCornerRadius(10.5);
  setClipsToBounds(true);
  const std::uint64_t kind = type;

  topView = std::make_shared<ui::View>();
  topView->setBackgroundColor(theme.titleColor);
  logoImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_genius_logo"));
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(titleText(kind));
  titleLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  titleLabel->setTextColor(ui::Color::hexOr("FFE05D", ui::Color::whiteColor()));
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(0);
  tipLabel = std::make_shared<ui::Label>();
  tipLabel->setNumberOfLines(0);
  tipLabel->setAttributedText(spaced(tipText(kind, rank, time, limitLots), ui::Font::systemFont(13),
                                     theme.subTitleColor, ui::TextAlignment::Natural));
  checkButton = std::make_shared<ui::Button>();
  checkButton->setImage(ui::Image::named("icon_checkbox_normal"));
  checkButton->setImage(ui::Image::named("icon_checkbox_select"), ui::ControlStateSelected);
  checkButton->setSelected(true);
  checkButton->setAccessibilityLabel(OVLocalizedString("Genius_Become_Publish_Tips"));
  ov_addEvent(*checkButton, ui::ControlEventTouchUpInside, [](ui::Button& b) { b.setSelected(!b.isSelected()); });
  publishTipLabel = std::make_shared<ui::Label>();
  publishTipLabel->setNumberOfLines(0);
  publishTipLabel->setAttributedText(spaced(OVLocalizedString("Genius_Become_Publish_Tips"),
                                            ui::Font::boldSystemFont(11), theme.titleColor,
                                            ui::TextAlignment::Natural));
  confirmButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_IKnow"), theme.titleColor,
                                         ui::Font::systemFont(16, ui::FontWeight::Medium), [weak](ui::Button&) {
                                           if (auto me = weak.lock()) me->p_confirmAction();
                                         });
  confirmButton->setBackgroundColor(theme.mainColor);
  confirmButton->setCornerRadius(3);
  confirmButton->setClipsToBounds(true);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{topView, logoImageView, titleLabel, tipLabel, checkButton,
                                                       publishTipLabel, confirmButton})
    addSubview(v);

  auto panel = topView;
  auto logo = logoImageView;
  auto tip = tipLabel;
  auto publish = publishTipLabel;
  ui::makeConstraints(*topView, [&](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(self);
    make.width().equalTo(kWidth);
    make.height().equalTo(165);
  });
  ui::makeConstraints(*logoImageView, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{198, 121});
    make.centerX().equalTo(panel);
    make.top().equalTo(panel);
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.centerX().equalTo(self);
    make.left().greaterThanOrEqualTo(self).offset(15);
    make.top().equalTo(ui::anchor(logo, ui::LayoutAttribute::Bottom)).offset(-8);
  });
  ui::makeConstraints(*tipLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(15);
    make.right().equalTo(self).offset(-15);
    make.top().equalTo(ui::anchor(panel, ui::LayoutAttribute::Bottom)).offset(15);
  });
  ui::makeConstraints(*publishTipLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(35);
    make.right().equalTo(self).offset(-15);
    make.top().equalTo(ui::anchor(tip, ui::LayoutAttribute::Bottom)).offset(10);
  });
  ui::makeConstraints(*checkButton, [&](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{12, 12});
    make.left().equalTo(self).offset(15);
    make.top().equalTo(publish).offset(2);
  });
  ui::makeConstraints(*confirmButton, [&](ui::ConstraintMaker& make) {
    make.height().equalTo(42);
    make.left().equalTo(self).offset(25);
    make.centerX().equalTo(self);
    make.top().equalTo(ui::anchor(publish, ui::LayoutAttribute::Bottom)).offset(15);
    make.bottom().equalTo(self).offset(-20);
  });
  setFrame({frame().origin, {kWidth, ui::fittingHeight(*this, kWidth).value_or(0)}});
}

void OVMasterBecomeAlert::p_confirmAction() {
  const bool ticked = checkButton->isSelected();
  const auto user = OVCustomerManager::sharedManager().user();
  const bool current = user && user->autoFollowFlag();
  if (ticked != current)
    OVApplicationConfigSetting::updateQuickFollow(ticked, [] { OVCustomerManager::updateUserInfoOnCompletionBlock({}); });
  ov_dismissPopup();
}
