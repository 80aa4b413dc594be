#include "LIVE/VW/answer/OVLiveStreamingAnswerUnfoldView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/NSString+TextSize.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kItemWidth = 64;
// The ladder's fixed parts: its left margin, the two end segments, the six gaps beside the
// steps, and the least the two middle segments keep so the ladder still reads as one.
constexpr double kLeastSegment = 3;
constexpr double kLadderFixed = 15 + 15 * 2 + 4 * 6 + kLeastSegment * 2;

}  // namespace

std::shared_ptr<OVLiveStreamingAnswerUnfoldView> OVLiveStreamingAnswerUnfoldView::init() {
  auto view = std::make_shared<OVLiveStreamingAnswerUnfoldView>();
  view->setFrame(ui::Rect{0, 0, ui::Screen::mainScreen().shorterSide(), 80});
  view->p_setupViews();
  return view;
}

void OVLiveStreamingAnswerUnfoldView::p_setupViews() {
  using A = ui::LayoutAttribute;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);
  setBackgroundColor(ui::Color::clear());

  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  container->setCornerRadius(9);
  container->setShadow({.color = ui::Color::black(), .opacity = 0.09, .radius = 9, .offset = {0, 0}});
  addSubview(container);
  auto card = container;
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.right().equalTo(self).offset(-15);
    m.bottom().equalTo(self);
    m.height().equalTo(69);
  });
  arrowImageView = std::make_shared<ui::Button>();
  arrowImageView->setImage(ui::Image::named("icon_answer_fold"));
  arrowImageView->setAccessibilityLabel(OVLocalizedString("Message_Fold"));
  ov_addEvent(*arrowImageView, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto s = weak.lock();
    if (s && s->foldBlock) s->foldBlock();
  });
  container->addSubview(arrowImageView);
  auto arrow = arrowImageView;
  ui::makeConstraints(*arrowImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{20, 20});
    m.right().equalTo(card).offset(-5);
    m.centerY().equalTo(card);
  });
  leftContainer = std::make_shared<ui::View>();
  container->addSubview(leftContainer);
  auto ladder = leftContainer;
  ui::makeConstraints(*leftContainer, [&](ui::ConstraintMaker& m) {
    m.left().top().bottom().equalTo(card);
    m.right().equalTo(ui::anchor(arrow, A::Left)).offset(-13);
  });

  progress1 = OVLiveStreamingAnswerProgressView::create();
  progress2 = OVLiveStreamingAnswerProgressView::create();
  progress3 = OVLiveStreamingAnswerProgressView::create();
  progress4 = OVLiveStreamingAnswerProgressView::create();
  item1 = OVLiveStreamingAnswerItemView::initWithAmount("5", "5", false);
  item2 = OVLiveStreamingAnswerItemView::initWithAmount("15", "10", false);
  item3 = OVLiveStreamingAnswerItemView::initWithAmount("?", "20", true);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{progress1, progress2, progress3, progress4, item1, item2, item3})
    leftContainer->addSubview(v);
  progress1->setCornerRadius(2);  // the outer ends are the rounded ones
  progress4->setCornerRadius(2);
  auto bar = [&](const std::shared_ptr<OVLiveStreamingAnswerProgressView>& v) {
    ui::makeConstraints(*v, [&](ui::ConstraintMaker& m) {
      m.top().equalTo(ladder).offset(26);
      m.height().equalTo(4);
    });
  };
  for (const auto& v : {progress1, progress2, progress3, progress4}) bar(v);
  auto p1 = progress1, p4 = progress4;
  auto i1 = item1, i2 = item2, i3 = item3;
  ui::makeConstraints(*progress1, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ladder).offset(15);
    m.width().equalTo(15);
  });
  ui::makeConstraints(*progress4, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(ladder);
    m.width().equalTo(15);
  });
  auto step = [&](const std::shared_ptr<OVLiveStreamingAnswerItemView>& v) {
    ui::makeConstraints(*v, [&](ui::ConstraintMaker& m) {
      m.top().bottom().equalTo(ladder);
      itemWidths_.push_back(m.width().equalTo(kItemWidth).group());
    });
  };
  for (const auto& v : {item1, item2, item3}) step(v);
  ui::makeConstraints(*item1, [&](ui::ConstraintMaker& m) { m.left().equalTo(ui::anchor(p1, A::Right)).offset(4); });
  // The middle step is centred where the steps fit so; on the narrowest screens it gives way
  // before it would lie over its neighbours.
  ui::makeConstraints(*item2, [&](ui::ConstraintMaker& m) { m.centerX().equalTo(ladder).priority(750); });
  ui::makeConstraints(*item3, [&](ui::ConstraintMaker& m) { m.right().equalTo(ui::anchor(p4, A::Left)).offset(-4); });
  ui::makeConstraints(*progress2, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(i1, A::Right)).offset(4);
    m.right().equalTo(ui::anchor(i2, A::Left)).offset(-4);
    m.width().greaterThanOrEqualTo(kLeastSegment);
  });
  ui::makeConstraints(*progress3, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(i2, A::Right)).offset(4);
    m.right().equalTo(ui::anchor(i3, A::Left)).offset(-4);
    m.width().greaterThanOrEqualTo(kLeastSegment);
  });

  bubbleLabel = std::make_shared<ui::Label>();
  bubbleLabel->setText(OVLocalizedString("Living_Answer_Title"));
  bubbleLabel->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  bubbleLabel->setTextColor(theme.themeTextColor);
  bubbleLabel->setTextAlignment(ui::TextAlignment::Center);
  bubbleLabel->setBackgroundColor(ui::Color::hexOr("FF8A00", theme.mainColor));
  bubbleLabel->setCornerRadius(9);
  bubbleLabel->setClipsToBounds(true);
  bubbleImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_answer_bubble"));
  addSubview(bubbleLabel);
  addSubview(bubbleImageView);
  const double bubbleWidth = mx_sizeWithFont(bubbleLabel->text(), bubbleLabel->font()).width + 24;
  auto bubble = bubbleLabel;
  ui::makeConstraints(*bubbleLabel, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(self);
    m.height().equalTo(18);
    m.width().equalTo(bubbleWidth);
    m.centerX().equalTo(ui::anchor(i3, A::Left)).offset(12);
  });
  ui::makeConstraints(*bubbleImageView, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{9, 5});
    m.top().equalTo(ui::anchor(bubble, A::Bottom));
    m.centerX().equalTo(bubble);
  });
}

void OVLiveStreamingAnswerUnfoldView::update(const std::shared_ptr<OVLiveStreamingRewardProgressModel>& progress,
                                             double answerTime) {
  if (!progress || progress->rewardList.size() != 3) {
    setHidden(true);
    return;
  }
  item1->updateProgressModel(progress, 0, answerTime);
  item2->updateProgressModel(progress, 1, answerTime);
  item3->updateProgressModel(progress, 2, answerTime);
  const double w = double(progress->u_totalWatchTime());
  const double t1 = double(progress->rewardList[0]->time) * 60, t2 = double(progress->rewardList[1]->time) * 60,
               t3 = double(progress->rewardList[2]->time) * 60;
  progress1->updateProgress(w, 0, t1);
  progress2->updateProgress(w, t1, t2);
  progress3->updateProgress(w, t2, t3);
  progress4->updateProgress(w, t3, t3);
  const bool quiz = !progress->questionReward.empty();
  bubbleLabel->setHidden(!quiz);
  bubbleImageView->setHidden(!quiz);
}

void OVLiveStreamingAnswerUnfoldView::layoutSubviews() {
  ui::View::layoutSubviews();
  p_fitSteps();
}

// The steps take the width of their widest amount ("+$15.00") as far as the ladder has room, and
// no more than the room (at 320 points not even their usual 64); where that is short, the
// amounts shrink (see the step's tag) instead of losing their cents.
void OVLiveStreamingAnswerUnfoldView::p_fitSteps() {
  const double room = (leftContainer->bounds().width() - kLadderFixed) / 3;
  if (room <= 0) return;
  double widest = 0;
  for (const auto& item : {item1, item2, item3})
    widest = std::max(widest, std::ceil(item->amountLabel->sizeThatFits({0, 0}).width));
  const double width = std::min(std::max(kItemWidth, widest), room);
  if (width == itemWidth_) return;
  itemWidth_ = width;
  for (const auto& group : itemWidths_) group->setOffset(width);
}

std::shared_ptr<OVLiveStreamingAnswerFoldView> OVLiveStreamingAnswerFoldView::init() {
  auto view = std::make_shared<OVLiveStreamingAnswerFoldView>();
  view->setFrame(ui::Rect{0, 0, 65, 46});
  auto& theme = OVApplicationThemeManager::sharedManager();
  view->setBackgroundColor(theme.backgroundColor);
  view->setCornerRadius(9);
  view->setShadow({.color = ui::Color::black(), .opacity = 0.09, .radius = 9, .offset = {0, 0}});
  auto gift = std::make_shared<ui::ImageView>(ui::Image::named("icon_answer_gift"));
  gift->setFrame(ui::Rect{8, 11, 24, 24});
  auto arrow = std::make_shared<ui::ImageView>(ui::Image::named("icon_answer_unfold"));
  arrow->setFrame(ui::Rect{40, 15, 16, 16});
  view->addSubview(gift);
  view->addSubview(arrow);
  auto weak = foundation::weakSelf(view.get());
  view->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    auto s = weak.lock();
    if (s && s->foldBlock) s->foldBlock();
  }));
  return view;
}
