#include "UIKit/Text/MarqueeLabel.h"

#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Views/Label.h"

#include <cmath>

namespace ui {

std::shared_ptr<MarqueeLabel> MarqueeLabel::create(const Rect& frame) {
  std::shared_ptr<MarqueeLabel> marquee(new MarqueeLabel());
  marquee->setFrame(frame);
  marquee->setUp();
  return marquee;
}

MarqueeLabel::~MarqueeLabel() {
  if (timer_) timer_->invalidate();
}

void MarqueeLabel::setUp() {
  setClipsToBounds(true);
  setUserInteractionEnabled(false);
  label_ = std::make_shared<Label>();
  label_->setNumberOfLines(1);
  label_->setLineBreakMode(LineBreakMode::Clip);
  addSubview(label_);
}

const std::string& MarqueeLabel::text() const { return label_->text(); }

void MarqueeLabel::setText(const std::string& text) {
  if (text == label_->text()) return;
  label_->setText(text);
  restart();
}

const Font& MarqueeLabel::font() const { return label_->font(); }

void MarqueeLabel::setFont(const Font& font) {
  label_->setFont(font);
  restart();
}

const Color& MarqueeLabel::textColor() const { return label_->textColor(); }

void MarqueeLabel::setTextColor(const Color& color) { label_->setTextColor(color); }

void MarqueeLabel::setPaused(bool paused) {
  paused_ = paused;
  updateTimer();
}

double MarqueeLabel::textWidth() const { return label_->intrinsicContentSize().width; }

bool MarqueeLabel::isScrolling() const { return timer_ != nullptr; }

Size MarqueeLabel::intrinsicContentSize() const { return {kNoIntrinsicMetric, label_->intrinsicContentSize().height}; }

void MarqueeLabel::restart() {
  offset_ = 0;
  setNeedsLayout();
  updateTimer();
}

void MarqueeLabel::layoutSubviews() {
  View::layoutSubviews();
  placeText();
  updateTimer();
}

void MarqueeLabel::didMoveToWindow() { updateTimer(); }

void MarqueeLabel::placeText() {
  label_->setFrame({-offset_, 0, std::max(textWidth(), bounds().size.width), bounds().size.height});
}

void MarqueeLabel::step() {
  offset_ += kStepDistance;
  // Wholly out on the left: back to the resting place.
  if (offset_ >= textWidth()) offset_ = 0;
  placeText();
}

void MarqueeLabel::updateTimer() {
  bool run = !paused_ && window() && textWidth() > bounds().size.width;
  if (!run) {
    if (timer_) timer_->invalidate();
    timer_.reset();
    if (offset_ != 0 && !paused_) {
      offset_ = 0;
      placeText();
    }
    return;
  }
  if (timer_) return;
  auto weak = foundation::weakSelf(this);
  timer_ = foundation::Timer::scheduledTimerWithTimeInterval(
      kStepInterval, true,
      [weak](foundation::Timer&) {
        if (auto self = weak.lock()) self->step();
      },
      foundation::RunLoopMode::Common);
}

}  // namespace ui
