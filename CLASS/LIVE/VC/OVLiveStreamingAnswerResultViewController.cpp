#include "LIVE/VC/OVLiveStreamingAnswerResultViewController.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "LIVE/VC/OVLiveStreamingAnswerViewController.h"
#include "LIVE/VW/answer/OVLiveStreamingViewAllButton.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <charconv>

std::string OVLiveStreamingAnswerResultViewController::plainNumber(double value) {
  char text[64];
  const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
  return ec == std::errc() ? std::string(text, end) : std::string("0");
}

ui::AttributedString OVLiveStreamingAnswerResultViewController::resultText() const {
  ui::AttributedString text(OVLocalizedPlural("Living_Answer_Total_Correct", static_cast<int64_t>(trueCount)));
  ui::TextAttributes reward;
  reward.foregroundColor = OVApplicationThemeManager::sharedManager().mainTextColor;
  text.append("\n");
  text.append(ov_profitText(plainNumber(cashback), "USD", "$0.00") + " " + OVLocalizedString("Bonus_CashBack"), reward);
  return text;
}

void OVLiveStreamingAnswerResultViewController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  setTitle(OVLocalizedString("Living_Answer_Title"));
  auto root = view();
  root->setBackgroundColor(theme.backgroundColor_new);
  auto card = card_ = std::make_shared<ui::View>();
  card->setBackgroundColor(theme.backgroundColor);
  root->addSubview(card);
  ui::makeConstraints(*card, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(root).offset(12);
    make.right().equalTo(root).offset(-12);
    make.top().equalTo(root).offset(12);
  });
  auto picture = std::make_shared<ui::ImageView>(ui::Image::named("icon_answer_result"));
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Living_Answer_Completed"));
  titleLabel->setFont(ui::Font::systemFont(20, ui::FontWeight::Semibold));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setTextAlignment(ui::TextAlignment::Center);
  titleLabel->setNumberOfLines(0);
  resultLabel = std::make_shared<ui::Label>();
  resultLabel->setFont(ui::Font::systemFont(16));
  resultLabel->setTextColor(theme.subTitleColor_new);
  resultLabel->setTextAlignment(ui::TextAlignment::Center);
  resultLabel->setNumberOfLines(0);
  resultLabel->setAttributedText(resultText());
  auto weak = foundation::weakSelf(this);
  confirmButton = plainStyle(OVLocalizedString("Btn_Confirm"));
  confirmButton->titleLabel()->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  ov_addEvent(*confirmButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (self && self->navigationController()) self->navigationController()->popViewController(true);
  });
  viewAllButton = ov_liveViewAllButton("EEF2FF", [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_viewAll();
  });
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{picture, titleLabel, resultLabel, confirmButton, viewAllButton})
    card->addSubview(v);
  auto title = titleLabel;
  auto result = resultLabel;
  auto confirm = confirmButton;
  ui::makeConstraints(*picture, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(card).offset(30);
    make.centerX().equalTo(card);
  });
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(picture, ui::LayoutAttribute::Bottom)).offset(15);
    make.left().equalTo(card).offset(15);
    make.right().equalTo(card).offset(-15);
  });
  ui::makeConstraints(*resultLabel, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(title, ui::LayoutAttribute::Bottom)).offset(6);
    make.left().right().equalTo(title);
  });
  ui::makeConstraints(*confirmButton, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(result, ui::LayoutAttribute::Bottom)).offset(48);
    make.left().equalTo(card).offset(38);
    make.right().equalTo(card).offset(-38);
    make.height().equalTo(42);
  });
  ui::makeConstraints(*viewAllButton, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(ui::anchor(confirm, ui::LayoutAttribute::Bottom)).offset(15);
    make.left().right().height().equalTo(confirm);
    make.bottom().equalTo(card).offset(-22);
  });
}

void OVLiveStreamingAnswerResultViewController::viewDidLayoutSubviews() {
  OVApplicationBaseViewController::viewDidLayoutSubviews();
  // The card starts 12 points below the bars.
  const double top = safeAreaInsets().top;
  if (!card_ || top == topInset_) return;
  topInset_ = top;
  auto root = view();
  ui::updateConstraints(*card_, [&](ui::ConstraintMaker& m) { m.top().equalTo(root).offset(top + 12); });
  root->setNeedsLayout();
}

void OVLiveStreamingAnswerResultViewController::p_viewAll() {
  auto* navigation = navigationController();
  if (!navigation) return;
  auto review = std::make_shared<OVLiveStreamingAnswerViewController>();
  review->recordId = recordId;
  review->answerType = 2;
  // The review takes this screen's place: back from it returns to the room.
  auto stack = navigation->viewControllers();
  std::erase(stack, std::static_pointer_cast<ui::ViewController>(shared_from_this()));
  stack.push_back(review);
  navigation->setViewControllers(std::move(stack), true);
}
