#include "Photos/PhotoBrowserController.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Views/BarButtonItem.h"
#include "WebImage/ImageCache.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace photos {

namespace {

constexpr ui::Size kPlaceholderSize{120, 90};

}  // namespace

// PhotoPageView -------------------------------------------------------------------------------

std::shared_ptr<PhotoPageView> PhotoPageView::create() {
  std::shared_ptr<PhotoPageView> page(new PhotoPageView());
  page->setBackgroundColor(ui::Color::black());
  page->setClipsToBounds(true);

  page->imageView_ = std::make_shared<ui::ImageView>();
  page->imageView_->setContentMode(ui::ContentMode::ScaleAspectFit);
  page->addSubview(page->imageView_);

  page->placeholder_ = std::make_shared<ui::View>(ui::Rect({0, 0}, kPlaceholderSize));
  page->placeholder_->setBackgroundColor(ui::Color::white(0.22));
  page->placeholder_->setCornerRadius(6);
  page->placeholder_->setHidden(true);
  page->addSubview(page->placeholder_);

  page->indicator_ = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorViewStyle::WhiteLarge);
  page->addSubview(page->indicator_);
  return page;
}

void PhotoPageView::startLoading() {
  state_ = State::Loading;
  imageView_->setImage(nullptr);
  placeholder_->setHidden(true);
  indicator_->startAnimating();
}

void PhotoPageView::finishLoading(ui::ImagePtr image) {
  if (state_ != State::Loading) return;
  show(std::move(image));
}

void PhotoPageView::show(ui::ImagePtr image) {
  indicator_->stopAnimating();
  state_ = image ? State::Loaded : State::Failed;
  placeholder_->setHidden(image != nullptr);
  imageView_->setImage(std::move(image));
}

void PhotoPageView::layoutSubviews() {
  View::layoutSubviews();
  const ui::Rect& b = bounds();
  const ui::Point centre{b.midX(), b.midY()};
  imageView_->setFrame(b);
  placeholder_->setCenter(centre);
  indicator_->setCenter(centre);
}

// PhotoBrowserController ----------------------------------------------------------------------

PhotoBrowserController::PhotoBrowserController(std::vector<PhotoModel> models, size_t index)
    : models_(std::move(models)), current_(index < models_.size() ? index : 0) {}

const std::shared_ptr<PhotoConfiguration>& PhotoBrowserController::configuration() const {
  return configuration_ ? configuration_ : PhotoConfiguration::defaultConfiguration();
}

std::shared_ptr<PhotoPageView> PhotoBrowserController::pageView(size_t index) const {
  return index < pages_.size() ? pages_[index] : nullptr;
}

void PhotoBrowserController::setHideToolBar(bool hide) {
  hideToolBar_ = hide;
  if (toolBar_) toolBar_->setHidden(hide);
}

void PhotoBrowserController::cancel() {
  if (cancelBlock_) {
    auto block = cancelBlock_;  // the block may release this controller
    block();
    return;
  }
  dismissViewController(true);
}

void PhotoBrowserController::viewDidLoad() {
  ui::View& root = *view();
  root.setBackgroundColor(ui::Color::black());
  auto weak = foundation::weakSelf(this);

  scroll_ = std::make_shared<ui::ScrollView>(root.bounds());
  scroll_->setPagingEnabled(true);
  scroll_->setShowsHorizontalScrollIndicator(false);
  scroll_->setShowsVerticalScrollIndicator(false);
  scroll_->setScrollsToTop(false);
  root.addSubview(scroll_);
  for (size_t i = 0; i < models_.size(); ++i) {
    pages_.push_back(PhotoPageView::create());
    scroll_->addSubview(pages_.back());
  }
  scroll_->addScrollObserver([weak](ui::ScrollView&) {
    if (auto self = weak.lock()) self->scrolled();
  });

  toolBar_ = std::make_shared<ui::View>();
  toolBar_->setBackgroundColor(ui::Color::black().withAlpha(0.6));
  toolBar_->setHidden(hideToolBar_);
  pageControl_ = std::make_shared<ui::PageControl>();
  pageControl_->setNumberOfPages(int64_t(models_.size()));
  pageControl_->setHidesForSinglePage(true);
  pageControl_->setPageIndicatorTintColor(ui::Color::white(1, 0.4));
  pageControl_->setCurrentPageIndicatorTintColor(ui::Color::whiteColor());
  pageControl_->addTarget(
      [weak](ui::Control& control, ui::ControlEvent) {
        if (auto self = weak.lock())
          self->setCurrentIndex(size_t(static_cast<ui::PageControl&>(control).currentPage()), true);
      },
      ui::ControlEventValueChanged);
  toolBar_->addSubview(pageControl_);
  root.addSubview(toolBar_);

  navigationItem()->setLeftBarButtonItem(
      std::make_shared<ui::BarButtonItem>(configuration()->cancelTitle(), [weak](ui::BarButtonItem&) {
        if (auto self = weak.lock()) self->cancel();
      }));
  pageChanged();
}

void PhotoBrowserController::viewDidLayoutSubviews() {
  layingOut_ = true;
  const ui::Rect bounds = view()->bounds();
  const double w = bounds.size.width, h = bounds.size.height;
  const bool widthChanged = laidOutWidth_ != w;
  laidOutWidth_ = w;
  scroll_->setFrame(bounds);
  for (size_t i = 0; i < pages_.size(); ++i) pages_[i]->setFrame({double(i) * w, 0, w, h});
  scroll_->setContentSize({w * double(pages_.size()), h});
  // Only a new width moves the content: a layout pass during a swipe must not stop it.
  if (widthChanged) scroll_->setContentOffset({double(current_) * w, 0});

  const double barHeight = kToolBarHeight + safeAreaInsets().bottom;
  toolBar_->setFrame({0, h - barHeight, w, barHeight});
  pageControl_->setFrame({0, 0, w, kToolBarHeight});
  layingOut_ = false;
  loadAround(current_);
}

void PhotoBrowserController::setCurrentIndex(size_t index, bool animated) {
  if (index >= models_.size()) return;
  if (scroll_ && scroll_->bounds().size.width > 0)
    scroll_->setContentOffset({double(index) * scroll_->bounds().size.width, 0}, animated);
  current_ = index;
  pageChanged();
}

void PhotoBrowserController::scrolled() {
  if (layingOut_ || pages_.empty()) return;
  const double w = scroll_->bounds().size.width;
  if (w <= 0) return;
  const double position = std::round(scroll_->contentOffset().x / w);
  const size_t index = size_t(std::clamp(position, 0.0, double(pages_.size() - 1)));
  if (index == current_) return;
  current_ = index;
  pageChanged();
}

void PhotoBrowserController::pageChanged() {
  if (models_.empty()) {
    setTitle(std::nullopt);
    return;
  }
  setTitle(std::to_string(current_ + 1) + "/" + std::to_string(models_.size()));
  if (pageControl_) pageControl_->setCurrentPage(int64_t(current_));
  if (scroll_ && scroll_->bounds().size.width > 0) loadAround(current_);
}

void PhotoBrowserController::loadAround(size_t index) {
  if (index >= pages_.size()) return;
  load(index);
  if (index + 1 < pages_.size()) load(index + 1);
  if (index > 0) load(index - 1);
}

void PhotoBrowserController::load(size_t index) {
  PhotoPageView& page = *pages_[index];
  if (page.state() != PhotoPageView::State::Idle) return;
  const PhotoModel& model = models_[index];
  if (model.type != PhotoKind::NetworkImage) {
    page.show(nullptr);
    return;
  }
  if (auto cached = webimage::ImageCache::sharedImageCache().imageFromMemoryCacheForKey(model.url)) {
    page.show(std::move(cached));
    return;
  }
  auto loader = configuration()->networkImageLoader;
  if (!loader) {
    page.show(nullptr);
    return;
  }
  page.startLoading();
  std::weak_ptr<PhotoPageView> weakPage = pages_[index];
  loader(model.url, [weakPage](ui::ImagePtr image) {
    if (auto p = weakPage.lock()) p->finishLoading(std::move(image));
  });
}

}  // namespace photos
