#include "LIVE/VW/answer/OVLiveStreamingAnswerPopup.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/VW/answer/OVLiveStreamingViewAllButton.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVLiveStreamingAnswerPopup> OVLiveStreamingAnswerPopup::initWithTime(std::string time, std::string cashBack,
                                                                                   std::function<void()> viewAnswerBlock) {
  auto popup = std::make_shared<OVLiveStreamingAnswerPopup>();
  popup->time = std::move(time);
  popup->cashback = std::move(cashBack);
  popup->viewAnswerBlock = std::move(viewAnswerBlock);
  popup->initWithFrame({});
  return popup;
}

void OVLiveStreamingAnswerPopup::setupViews() {
  OVBasePopup::setupViews();
  constexpr double kWidth = 315;
  using A = ui::LayoutAttribute;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);

  p_addCard(true, 13);
  backgroudImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_answer_bg"));
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Living_Answer_Title"));
  titleLabel->setFont(ui::Font::systemFont(20, ui::FontWeight::Bold));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setNumberOfLines(0);

  ui::TextAttributes plain;
  plain.font = ui::Font::systemFont(15, ui::FontWeight::Medium);
  plain.foregroundColor = theme.subTitleColor_new;
  const std::string reward = ov_moneyText(cashback, "USD", "$0.00") + " " + OVLocalizedString("Bonus_CashBack");
  ui::AttributedString text = toAttrMWith(OVLocalizedPlural("Living_Answer_Another_Minutes", std::strtoll(time.c_str(), nullptr, 10)) +
                                              ", " + ov_stringWithFormat(OVLocalizedString("Living_Answer_All_Correct"), {reward}),
                                          plain);
  ui::TextAttributes highlighted = plain;
  highlighted.foregroundColor = theme.mainTextColor;
  changeWithText(text, reward, highlighted);
  subtitleLabel = std::make_shared<ui::Label>();
  subtitleLabel->setNumberOfLines(0);
  subtitleLabel->setAttributedText(text);

  keepButton = plainStyle(OVLocalizedString("Living_Answer_Keep_Watching"));
  keepButton->titleLabel()->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  ov_addEvent(*keepButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->ov_dismissPopup();
  });
  viewButton = ov_liveViewAllButton("EAEEFF", [weak](ui::Button&) {
    auto s = weak.lock();
    if (!s) return;
    auto block = s->viewAnswerBlock;
    s->ov_dismissPopup([block] {
      if (block) block();
    });
  });
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{backgroudImageView, titleLabel, subtitleLabel, keepButton, viewButton})
    container->addSubview(v);

  auto box = container;
  auto title = titleLabel;
  auto subtitle = subtitleLabel;
  auto keep = keepButton;
  p_pinCard(kWidth);
  p_pinTopPicture(*backgroudImageView, 144);
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(box).offset(33);
    m.left().equalTo(box).offset(20);
    m.right().equalTo(box).offset(-20);
  });
  ui::makeConstraints(*subtitleLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(title, A::Bottom)).offset(36);
    m.left().right().equalTo(title);
  });
  ui::makeConstraints(*keepButton, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(subtitle, A::Bottom)).offset(30);
    m.left().right().equalTo(title);
    m.height().equalTo(42);
  });
  ui::makeConstraints(*viewButton, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(keep, A::Bottom)).offset(15);
    m.left().right().height().equalTo(keep);
    m.bottom().equalTo(box).offset(-20);
  });
  p_fitToCard(kWidth);
}
