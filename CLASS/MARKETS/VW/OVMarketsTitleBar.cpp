#include "MARKETS/VW/OVMarketsTitleBar.h"

#include "Foundation/WeakSelf.h"
#include "CATEGORY/NSString+TextSize.h"

#include <algorithm>

std::shared_ptr<OVMarketsTitleBar> OVMarketsTitleBar::create() {
  auto bar = std::make_shared<OVMarketsTitleBar>();
  bar->scroll_ = std::make_shared<ui::ScrollView>();
  bar->scroll_->setShowsHorizontalScrollIndicator(false);
  bar->scroll_->setBounces(false);
  bar->scroll_->setFadesTrailingEdge(true);
  bar->scroll_->setDelegate(bar);
  bar->addSubview(bar->scroll_);
  bar->indicator_ = std::make_shared<ui::View>();
  bar->indicator_->setCornerRadius(1.5);
  bar->scroll_->addSubview(bar->indicator_);
  return bar;
}

void OVMarketsTitleBar::setTitles(std::vector<std::string> titles) {
  for (auto& item : items_) item->removeFromSuperview();
  for (auto& dot : dots_) dot->removeFromSuperview();
  items_.clear();
  dots_.clear();
  auto weak = foundation::weakSelf(this);
  for (size_t i = 0; i < titles.size(); ++i) {
    auto item = std::make_shared<ui::Button>();
    item->setTitle(titles[i]);
    const int64_t index = int64_t(i);
    item->addTarget(
        [weak, index](ui::Control&, ui::ControlEvent) {
          auto self = weak.lock();
          if (!self) return;
          self->selectItemAtIndex(index);
          self->revealAnimated_ = true;
          if (self->didSelectItemAtIndex) self->didSelectItemAtIndex(index);
        },
        ui::ControlEventTouchUpInside);
    scroll_->addSubview(item);
    items_.push_back(item);
    auto dot = std::make_shared<ui::View>();
    dot->setHidden(true);
    dot->setCornerRadius(3);
    scroll_->addSubview(dot);
    dots_.push_back(dot);
  }
  if (selected_ >= int64_t(items_.size())) selected_ = 0;
  restyle();
  setNeedsLayout();
}

void OVMarketsTitleBar::setTitleAtIndex(size_t index, const std::string& title) {
  if (index >= items_.size()) return;
  items_[index]->setTitle(title);
}

void OVMarketsTitleBar::selectItemAtIndex(int64_t index) {
  if (index < 0 || index >= int64_t(items_.size())) return;
  selected_ = index;
  revealSelected_ = true;
  revealAnimated_ = false;
  restyle();
  setNeedsLayout();
}

void OVMarketsTitleBar::setBadgeShownAtIndex(size_t index, bool shown) {
  if (index < dots_.size()) dots_[index]->setHidden(!shown);
}

bool OVMarketsTitleBar::badgeShownAtIndex(size_t index) const { return index < dots_.size() && !dots_[index]->isHidden(); }

void OVMarketsTitleBar::restyle() {
  for (size_t i = 0; i < items_.size(); ++i) {
    const bool on = int64_t(i) == selected_;
    items_[i]->setTitleColor(on ? titleSelectedColor : titleColor);
    items_[i]->titleLabel()->setFont(on ? titleSelectedFont : titleFont);
    dots_[i]->setBackgroundColor(dotColor);
  }
  indicator_->setBackgroundColor(indicatorColor);
  indicator_->setHidden(items_.empty());
}

void OVMarketsTitleBar::layoutSubviews() {
  ui::View::layoutSubviews();
  scroll_->setFrame(bounds());
  const double h = bounds().height();
  double x = kItemSpacing / 2;
  for (size_t i = 0; i < items_.size(); ++i) {
    // Measured in the wider selected font, so a title keeps its place when it is chosen.
    const auto text = items_[i]->titleLabel()->text();
    const double w = text.empty() ? 0 : std::max(boundingRectWithfont(text, titleSelectedFont, {1e4, 1e4}).width, boundingRectWithfont(text, titleFont, {1e4, 1e4}).width);
    items_[i]->setFrame({{x, 0}, {w, h}});
    dots_[i]->setFrame({{x + w, 4}, {6, 6}});
    dots_[i]->setAlpha(text.empty() ? 0 : 1);  // a hidden title's dot would float beside its neighbour
    x += w + kItemSpacing;
  }
  scroll_->setContentSize({std::max(x - kItemSpacing / 2, paddedWidth_), h});
  if (!items_.empty()) {
    const ui::Rect item = items_[size_t(selected_)]->frame();
    indicator_->setFrame({{item.midX() - indicatorWidth / 2, h - indicatorHeight}, {indicatorWidth, indicatorHeight}});
    scroll_->bringSubviewToFront(*indicator_);
    // Not before the bar has its width, or a choice made while it is built stays out of view.
    if (revealedWidth_ > 0 && bounds().width() != revealedWidth_) revealSelected_ = true;
    if (revealSelected_ && !scroll_->isDragging() && bounds().width() > 0) {
      // The chosen title comes to the middle as far as the row allows, and the row then starts
      // at a gap between titles, never inside a word.
      revealSelected_ = false;
      revealedWidth_ = bounds().width();
      const double room = std::max(0.0, x - kItemSpacing / 2 - bounds().width());
      double offset = std::clamp(item.midX() - bounds().width() / 2, 0.0, room);
      double before = 0, after = -1;
      for (const auto& other : items_) {
        const double gap = std::max(0.0, other->frame().minX() - kItemSpacing / 2);
        if (gap > item.minX()) break;
        if (gap <= offset) before = gap;
        else if (after < 0) after = gap;
      }
      // Back to the gap before, unless that pushes the chosen title out at the end; then on to
      // the gap after, the row's end padded as far as that needs.
      offset = item.maxX() <= before + bounds().width() || after < 0 ? before : after;
      paddedWidth_ = offset + bounds().width() > x - kItemSpacing / 2 ? offset + bounds().width() : 0;
      scroll_->setContentSize({std::max(x - kItemSpacing / 2, paddedWidth_), h});
      scroll_->setContentOffset({offset, 0}, revealAnimated_);
    }
  }
}
