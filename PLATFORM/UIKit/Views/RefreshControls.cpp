#include "UIKit/Views/RefreshControls.h"

namespace ui {

namespace {
template <class T>
std::shared_ptr<T> findIn(const ScrollView& scrollView) {
  for (const auto& sub : scrollView.subviews())
    if (auto found = std::dynamic_pointer_cast<T>(sub)) return found;
  return nullptr;
}
}  // namespace

// Header ------------------------------------------------------------------------------------

std::shared_ptr<RefreshHeader> RefreshHeader::install(const std::shared_ptr<ScrollView>& scrollView,
                                                      std::function<void()> block) {
  std::shared_ptr<RefreshHeader> header(new RefreshHeader());
  header->block_ = std::move(block);
  header->setFrame({{0, -kHeight}, {scrollView->bounds().size.width, kHeight}});
  header->image_ = std::make_shared<ImageView>();
  header->image_->setContentMode(ContentMode::Center);
  header->image_->setFrame(header->bounds());
  header->addSubview(header->image_);
  header->stateLabel_ = std::make_shared<Label>();
  header->timeLabel_ = std::make_shared<Label>();
  header->addSubview(header->stateLabel_);
  header->addSubview(header->timeLabel_);
  scrollView->addSubview(header);
  std::weak_ptr<RefreshHeader> weak = header;
  scrollView->addScrollObserver([weak](ScrollView& s) {
    if (auto h = weak.lock()) h->scrolled(s);
  });
  return header;
}

std::shared_ptr<RefreshHeader> RefreshHeader::of(const ScrollView& scrollView) { return findIn<RefreshHeader>(scrollView); }

std::shared_ptr<ScrollView> RefreshHeader::scrollView() const { return std::dynamic_pointer_cast<ScrollView>(superview()); }

void RefreshHeader::setImages(RefreshState state, std::vector<ImagePtr> frames, double duration) {
  images_[state] = {std::move(frames), duration};
  if (state == state_) setState(state_);
}

void RefreshHeader::setState(RefreshState s) {
  state_ = s;
  if (auto it = images_.find(s); it != images_.end()) {
    image_->setAnimationImages(it->second.first);
    image_->setAnimationDuration(it->second.second);
  }
  if (s == RefreshState::Idle) {
    image_->stopAnimating();
  } else {
    image_->startAnimating();
  }
}

void RefreshHeader::scrolled(ScrollView& s) {
  if (isRefreshing()) return;
  const double pulled = -(s.contentOffset().y + s.adjustedContentInset().top);
  if (s.isDragging()) {
    setState(pulled >= kHeight ? RefreshState::Pulling : RefreshState::Idle);
  } else if (state_ == RefreshState::Pulling) {
    beginRefreshing();
  }
}

void RefreshHeader::beginRefreshing() {
  if (isRefreshing()) return;
  setState(RefreshState::Refreshing);
  if (auto s = scrollView()) {
    auto inset = s->contentInset();
    inset.top += kHeight;
    insetAdded_ = kHeight;
    s->setContentInset(inset);
    s->setContentOffset({s->contentOffset().x, s->minContentOffset().y});
  }
  if (block_) {
    auto block = block_;  // the block may replace the header's state (an immediate end)
    block();
  }
}

void RefreshHeader::endRefreshing() {
  if (!isRefreshing()) return;
  setState(RefreshState::Idle);
  if (auto s = scrollView(); s && insetAdded_ > 0) {
    auto inset = s->contentInset();
    inset.top -= insetAdded_;
    insetAdded_ = 0;
    s->setContentInset(inset);
    // The list slides back up to its first row rather than keeping the header's gap.
    if (!s->isDragging() && s->contentOffset().y < s->minContentOffset().y)
      s->setContentOffset({s->contentOffset().x, s->minContentOffset().y});
  }
}

// Footer ------------------------------------------------------------------------------------

std::shared_ptr<LoadMoreFooter> LoadMoreFooter::install(const std::shared_ptr<ScrollView>& scrollView,
                                                        std::function<void()> block) {
  std::shared_ptr<LoadMoreFooter> footer(new LoadMoreFooter());
  footer->block_ = std::move(block);
  footer->label_ = std::make_shared<Label>();
  footer->label_->setTextAlignment(TextAlignment::Center);
  footer->label_->setTextColor(Color::white(0.5));
  footer->addSubview(footer->label_);
  footer->spinner_ = std::make_shared<ActivityIndicatorView>(ActivityIndicatorViewStyle::Gray);
  footer->spinner_->setHidesWhenStopped(true);
  footer->addSubview(footer->spinner_);
  scrollView->addSubview(footer);
  auto inset = scrollView->contentInset();
  inset.bottom += kHeight;
  scrollView->setContentInset(inset);
  footer->setState(RefreshState::Idle);
  footer->place(*scrollView);
  std::weak_ptr<LoadMoreFooter> weak = footer;
  scrollView->addScrollObserver([weak](ScrollView& s) {
    if (auto f = weak.lock()) f->scrolled(s);
  });
  // Rows that arrive without a scroll move the content's end: left where the content once ended,
  // the footer would lie over the rows and take their taps.
  scrollView->addContentSizeObserver([weak](ScrollView& s) {
    if (auto f = weak.lock()) f->place(s);
  });
  return footer;
}

std::shared_ptr<LoadMoreFooter> LoadMoreFooter::of(const ScrollView& scrollView) { return findIn<LoadMoreFooter>(scrollView); }

std::shared_ptr<ScrollView> LoadMoreFooter::scrollView() const { return std::dynamic_pointer_cast<ScrollView>(superview()); }

void LoadMoreFooter::setTitle(RefreshState state, std::string title) {
  titles_[state] = std::move(title);
  if (state == state_) setState(state_);
}

void LoadMoreFooter::setState(RefreshState s) {
  state_ = s;
  const auto it = titles_.find(s);
  label_->setText(it == titles_.end() ? "" : it->second);
  if (s == RefreshState::Refreshing) {
    spinner_->startAnimating();
  } else {
    spinner_->stopAnimating();
  }
}

void LoadMoreFooter::place(const ScrollView& s) {
  const double width = s.bounds().size.width;
  setFrame({{0, s.contentSize().height}, {width, kHeight}});
  label_->setFrame(bounds());
  spinner_->setFrame({{width / 2 - 70, (kHeight - 20) / 2}, {20, 20}});
}

void LoadMoreFooter::scrolled(ScrollView& s) {
  place(s);
  if (state_ != RefreshState::Idle || s.contentSize().height <= 0) return;
  // Only a scroll that moved off the top counts: a list that fits its view loads nothing by itself.
  if (s.contentOffset().y + s.adjustedContentInset().top <= 0) return;
  if (s.contentOffset().y + s.bounds().size.height >= s.contentSize().height) beginRefreshing();
}

void LoadMoreFooter::beginRefreshing() {
  if (state_ == RefreshState::Refreshing) return;
  setState(RefreshState::Refreshing);
  if (block_) {
    auto block = block_;
    block();
  }
}

void LoadMoreFooter::endRefreshing() {
  if (state_ == RefreshState::Refreshing) setState(RefreshState::Idle);
}

void LoadMoreFooter::endRefreshingWithNoMoreData() { setState(RefreshState::NoMoreData); }

void LoadMoreFooter::resetNoMoreData() {
  if (state_ == RefreshState::NoMoreData) setState(RefreshState::Idle);
}

}  // namespace ui
