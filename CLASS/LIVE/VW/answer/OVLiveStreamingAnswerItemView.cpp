#include "LIVE/VW/answer/OVLiveStreamingAnswerItemView.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/Date.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/VC/OVLiveStreamingViewController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVLiveStreamingAnswerItemView> OVLiveStreamingAnswerItemView::initWithAmount(std::string amount,
                                                                                           std::string time,
                                                                                           bool isAnswer) {
  auto view = std::make_shared<OVLiveStreamingAnswerItemView>();
  view->amount = std::move(amount);
  view->time = std::move(time);
  view->isAnswer = isAnswer;
  view->p_setupViews();
  return view;
}

void OVLiveStreamingAnswerItemView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  amountLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 26, 0, 4}, "", theme.themeTextColor,
                                                    OVCommon::numberFontWithFontName("Roboto-Medium", 12),
                                                    ui::TextAlignment::Left);
  amountLabel->setCornerRadius(8);
  amountLabel->setClipsToBounds(true);
  // On the narrowest screens the ladder cannot widen its steps for every amount.
  amountLabel->setAdjustsFontSizeToFitWidth(true);
  amountLabel->setMinimumScaleFactor(0.6);
  imageView = std::make_shared<ui::ImageView>(ui::Image::named(isAnswer ? "icon_answer_gift" : "icon_answer_coin"));
  auto weak = foundation::weakSelf(this);
  button = ov_buttonInitWithTitle("", theme.titleColor_new, ui::Font::systemFont(13, ui::FontWeight::Medium),
                                  [weak](ui::Button&) {
                                    if (auto s = weak.lock()) s->p_tap();
                                  });
  addSubview(amountLabel);
  addSubview(imageView);
  addSubview(button);
  auto tag = amountLabel;
  ui::makeConstraints(*amountLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(self);
    m.top().equalTo(self).offset(20);
    m.height().equalTo(16);
  });
  ui::makeConstraints(*imageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{24, 24});
    m.left().equalTo(tag);
    m.centerY().equalTo(tag);
  });
  ui::makeConstraints(*button, [&](ui::ConstraintMaker& m) {
    m.centerX().equalTo(self);
    m.top().equalTo(ui::anchor(tag, ui::LayoutAttribute::Bottom)).offset(10);
    m.height().equalTo(17);
    m.bottom().equalTo(self).offset(-6);
  });
  p_showAmount();
  button->setTitle(time + " " + OVLocalizedString("Minutes"));
  amountLabel->setBackgroundColor(ui::Color::hexOr("DBDBDB", theme.backgroundColor));
}

// "+$?" while the reward is not known yet.
void OVLiveStreamingAnswerItemView::p_showAmount() { amountLabel->setText(ov_profitText(amount, "USD", "+$?")); }

bool OVLiveStreamingAnswerItemView::canAnswer(double answerTime) {
  return foundation::Date::now().secondsSince1970() >= answerTime / 1000;
}

void OVLiveStreamingAnswerItemView::updateProgressModel(const std::shared_ptr<OVLiveStreamingRewardProgressModel>& model,
                                                        size_t index, double answerTime) {
  progressModel = model;
  answerTime_ = answerTime;
  if (!model || index >= model->rewardList.size()) return;
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto& step = *model->rewardList[index];
  const std::string quizReward = !model->answerRewardCashback.empty() ? model->answerRewardCashback : model->questionReward;
  amount = isAnswer && !quizReward.empty() ? quizReward : step.rewardCashBack;
  p_showAmount();
  time = std::to_string(step.time);
  button->setTitle(time + " " + OVLocalizedString("Minutes"));
  const bool reached = model->u_totalWatchTime() >= step.time * 60;
  amountLabel->setBackgroundColor(reached ? theme.mainColor : ui::Color::hexOr("DBDBDB", theme.backgroundColor));

  button->setAccessibilityLabel("");
  if (step.status == "UN_RECEIVE") {
    button->setSelected(false);
    button->setEnabled(true);
    button->setImage(nullptr);
    button->setAttributedTitle(std::nullopt, ui::ControlStateSelected);
    button->setTitle(time + " " + OVLocalizedString("Minutes"));
    button->setTitleColor(theme.titleColor_new);
  } else if (step.status == "CAN_RECEIVE") {
    std::string action = OVLocalizedString("Coupons_Status_Receive");
    const bool quiz = isAnswer && !model->questionReward.empty();
    if (quiz) {
      action = OVLocalizedString("Living_Answer");
      if (answerTime > 0 && !canAnswer(answerTime))
        action = ov_dateText(foundation::Date(answerTime / 1000), OVDateShown::time) + " " + action;
    }
    ui::TextAttributes look;
    look.foregroundColor = ui::Color::hexOr("0057FF", theme.mainColor);
    look.underline = ui::UnderlineStyle::Single;
    look.underlineColor = look.foregroundColor;
    ui::AttributedString title(action, look);
    // The quiz link ends in the links' chevron, not in typed arrows.
    if (quiz) ov_appendChevron(title, *look.foregroundColor, ui::Font::systemFont(13, ui::FontWeight::Medium));
    button->setImage(nullptr);
    button->setEnabled(true);
    button->setAccessibilityLabel(action);
    button->setAttributedTitle(std::move(title), ui::ControlStateSelected);
    button->setSelected(true);
  } else if (step.status == "RECEIVED") {
    button->setSelected(false);
    button->setAttributedTitle(std::nullopt, ui::ControlStateSelected);
    button->setTitle(std::string());
    button->setImage(ui::Image::named("icon_answer_complete"));
    button->setAccessibilityLabel(OVLocalizedString("Coupons_Status_Received"));
    button->setEnabled(false);
  }
}

void OVLiveStreamingAnswerItemView::p_tap() {
  if (!button->isSelected()) return;
  auto room = std::dynamic_pointer_cast<OVLiveStreamingViewController>(OVCommon::currentViewController());
  if (!room) return;
  if (isAnswer && progressModel && !progressModel->questionReward.empty()) room->answer();
  else room->claim(time);
}
