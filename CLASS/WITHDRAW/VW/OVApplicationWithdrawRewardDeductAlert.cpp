#include "WITHDRAW/VW/OVApplicationWithdrawRewardDeductAlert.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIButton+OCNEdgeInset.h"
#include "CATEGORY/UILabel+Category.h"
#include "COMMON/POPUP/OVPopupParts.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <limits>

namespace {

constexpr double kDeductButtonHeight = 45;

double deductShorterSide() { return OVBasePopup::shorterScreenSide(); }
double deductPixel() { return 1 / std::max(1.0, ui::Screen::mainScreen().scale()); }

}  // namespace

std::shared_ptr<OVApplicationWithdrawRewardDeductAlert> OVApplicationWithdrawRewardDeductAlert::viewWithTitle(
    std::string title, std::string content, std::string buttonTitle, Actions actions) {
  auto alert = std::make_shared<OVApplicationWithdrawRewardDeductAlert>();
  alert->title_ = std::move(title);
  alert->content_ = std::move(content);
  alert->buttonTitle_ = std::move(buttonTitle);
  alert->actions_ = std::move(actions);
  alert->initWithFrame({});
  alert->p_setupViews();
  return alert;
}

double OVApplicationWithdrawRewardDeductAlert::widthAdaptePercent() const {
  const double side = deductShorterSide();
  return side > 70 ? (side - 70) / side : 1;
}

void OVApplicationWithdrawRewardDeductAlert::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(ui::Color::whiteColor());
  setCornerRadius(15);
  setClipsToBounds(true);
  const double textWidth = deductShorterSide() - 100;

  titleL = labelWithText(title_, ui::Font::systemFont(13), theme.titleColor, ui::TextAlignment::Center);
  titleL->setNumberOfLines(0);
  addSubview(titleL);

  std::weak_ptr<OVApplicationWithdrawRewardDeductAlert> weak =
      std::static_pointer_cast<OVApplicationWithdrawRewardDeductAlert>(shared_from_this());
  reasonB = ov_buttonInitWithTitle(buttonTitle_, theme.subTitleColor, ui::Font::systemFont(10), [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onReasonAction();
  });
  reasonB->setImage(ui::Image::named("icon_draw_triangle_down"));
  reasonB->setImage(ui::Image::named("icon_draw_triangle_up"), ui::ControlStateSelected);
  reasonB->sizeToFit();
  ui::Rect toggle = reasonB->frame();
  toggle.size.width += 8;
  reasonB->setFrame(toggle);
  reasonB->layoutIfNeeded();
  mx_horizontalCenterTitleAndImage(*reasonB, 8);
  addSubview(reasonB);

  contentView = std::make_shared<ui::View>();
  contentView->setClipsToBounds(true);
  addSubview(contentView);
  contentL = labelWithText("", ui::Font::systemFont(10), theme.subTitleColor, ui::TextAlignment::Center);
  contentL->setNumberOfLines(0);
  ui::AttributedString reason(content_, {.font = ui::Font::systemFont(10),
                                         .foregroundColor = theme.subTitleColor,
                                         .paragraphStyle = ui::ParagraphStyle{.alignment = ui::TextAlignment::Natural,
                                                                              .lineSpacing = 3}});
  contentL->setAttributedText(reason);
  const double reasonHeight = content_.empty() ? 0 : ovpopup::textHeight(reason, ui::Font::systemFont(10), textWidth);
  contentL->setFrame({{0, 0}, {textWidth, reasonHeight}});
  contentView->addSubview(contentL);
  contentViewHeight_ = reasonHeight + 1 + 8;

  line = std::make_shared<ui::View>();
  line->setBackgroundColor(theme.separatorColor);
  addSubview(line);

  const double half = (deductShorterSide() - 70 - 40) / 2;
  auto fits = [&](const std::shared_ptr<ZUDAlertAction>& a) {
    return boundingRectWithfont(a->title(), ui::Font::systemFont(13), {std::numeric_limits<float>::max(), 45}).width <=
           half;
  };
  sideBySide_ = actions_.size() == 2 && fits(actions_[0]) && fits(actions_[1]);
  for (const auto& action : actions_) {
    std::weak_ptr<OVApplicationWithdrawRewardDeductAlert> popup = weak;
    auto button = ov_buttonInitWithTitle(action->title(), theme.titleColor, ui::Font::systemFont(13),
                                         [popup, action](ui::Button&) {
                                           auto self = popup.lock();
                                           if (!self) return;
                                           // The action runs once the popup has gone.
                                           self->ov_dismissPopup([action] { action->press(); });
                                         });
    actionButtons.push_back(button);
    addSubview(button);
  }
  const size_t dividerCount = sideBySide_ ? 1 : (actionButtons.empty() ? 0 : actionButtons.size() - 1);
  for (size_t i = 0; i < dividerCount; ++i) {
    auto divider = std::make_shared<ui::View>();
    divider->setBackgroundColor(theme.separatorColor);
    dividers.push_back(divider);
    addSubview(divider);
  }
  p_layout();
}

void OVApplicationWithdrawRewardDeductAlert::p_layout() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = frame().width();
  const double textWidth = deductShorterSide() - 100;
  const double titleHeight = ovpopup::textHeight(title_, ui::Font::systemFont(13), textWidth);
  titleL->setFrame({{15, 18}, {textWidth, titleHeight}});
  ui::Rect toggle = reasonB->frame();
  toggle.origin = {(width - toggle.width()) / 2, titleL->frame().maxY() + 10};
  reasonB->setFrame(toggle);
  contentView->setFrame({{15, reasonB->frame().maxY() + 8}, {textWidth, open_ ? contentViewHeight_ : 0}});
  line->setFrame({{15, contentView->frame().maxY()}, {textWidth, theme.separatorHeight}});
  layoutButtons(line->frame().maxY());
}

void OVApplicationWithdrawRewardDeductAlert::layoutButtons(double top) {
  const double width = frame().width();
  const double pixel = deductPixel();
  double bottom = top;
  if (sideBySide_) {
    const double half = (deductShorterSide() - 70 - 40) / 2;
    actionButtons[0]->setFrame({{10, top}, {half, kDeductButtonHeight}});
    actionButtons[1]->setFrame({{width - 10 - half, top}, {half, kDeductButtonHeight}});
    dividers[0]->setFrame({{(width - pixel) / 2, top}, {pixel, kDeductButtonHeight}});
    bottom = top + kDeductButtonHeight;
  } else {
    for (size_t i = 0; i < actionButtons.size(); ++i) {
      actionButtons[i]->setFrame({{10, bottom}, {width - 20, kDeductButtonHeight}});
      bottom += kDeductButtonHeight;
      if (i < dividers.size()) {
        dividers[i]->setFrame({{10, bottom}, {width - 20, pixel}});
        bottom += pixel;
      }
    }
  }
  ui::Rect f = frame();
  f.size.height = bottom;
  setFrame(f);
}

void OVApplicationWithdrawRewardDeductAlert::p_onReasonAction() {
  reasonB->setSelected(!reasonB->isSelected());
  open_ = reasonB->isSelected();
  std::weak_ptr<OVApplicationWithdrawRewardDeductAlert> weak =
      std::static_pointer_cast<OVApplicationWithdrawRewardDeductAlert>(shared_from_this());
  ui::animate(0.25, [weak] {
    if (auto self = weak.lock()) self->p_layout();
  });
}
