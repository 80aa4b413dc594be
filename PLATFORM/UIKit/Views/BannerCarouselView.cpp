#include "UIKit/Views/BannerCarouselView.h"

#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/PageControl.h"
#include "UIKit/Views/ScrollView.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

int64_t wrap(int64_t index, int64_t count) { return count > 0 ? ((index % count) + count) % count : 0; }

}  // namespace

// Tells the carousel where the paging scroll view came to rest. Owned by the carousel; the
// scroll view holds it weakly, so it never outlives its owner's use of it.
class BannerCarouselView::Pager : public ScrollViewDelegate {
 public:
  explicit Pager(BannerCarouselView& owner) : owner_(owner) {}
  void scrollViewDidScroll(ScrollView&) override {
    if (!owner_.settling_) owner_.placeSlots();
  }
  void scrollViewWillBeginDragging(ScrollView&) override { owner_.dragBegan(); }
  void scrollViewDidEndDragging(ScrollView&, bool willDecelerate) override {
    if (!willDecelerate) owner_.settle();
    owner_.dragEnded();
  }
  void scrollViewDidEndDecelerating(ScrollView&) override { owner_.settle(); }
  void scrollViewDidEndScrollingAnimation(ScrollView&) override { owner_.settle(); }

 private:
  BannerCarouselView& owner_;
};

std::shared_ptr<BannerCarouselView> BannerCarouselView::create(const Rect& frame) {
  std::shared_ptr<BannerCarouselView> carousel(new BannerCarouselView());
  carousel->setFrame(frame);
  carousel->setUp();
  return carousel;
}

BannerCarouselView::~BannerCarouselView() {
  if (timer_) timer_->invalidate();
}

void BannerCarouselView::setUp() {
  setClipsToBounds(true);
  scroll_ = std::make_shared<ScrollView>();
  scroll_->setPagingEnabled(true);
  scroll_->setClipsToBounds(false);  // neighbours peek beside a page narrower than the carousel
  scroll_->setShowsHorizontalScrollIndicator(false);
  scroll_->setShowsVerticalScrollIndicator(false);
  scroll_->setScrollsToTop(false);
  scroll_->setScrollEnabled(false);
  pager_ = std::make_shared<Pager>(*this);
  scroll_->setDelegate(pager_);
  addSubview(scroll_);

  dots_ = std::make_shared<PageControl>();
  dots_->setHidesForSinglePage(true);
  dots_->setUserInteractionEnabled(false);
  addSubview(dots_);

  addGestureRecognizer(std::make_shared<TapGestureRecognizer>([](GestureRecognizer& tap) {
    auto* carousel = static_cast<BannerCarouselView*>(tap.view());
    if (!carousel) return;
    carousel->realign();  // a finger that caught a turn mid-way leaves the nearest page
    if (carousel->count_ > 0 && carousel->pageTapHandler) carousel->pageTapHandler(carousel->current_);
  }));
}

// Pages -----------------------------------------------------------------------------------------

void BannerCarouselView::setPageFactory(PageFactory make, PageFiller fill) {
  for (auto& slot : slots_) slot->removeFromSuperview();
  slots_.clear();
  images_.reset();
  make_ = std::move(make);
  fill_ = std::move(fill);
  reloadPages(count_);
}

void BannerCarouselView::reloadPages(int64_t count) {
  count_ = std::max<int64_t>(0, count);
  current_ = 0;
  if (slots_.empty() && count_ > 0 && make_) {
    for (int k = 0; k < kSlots; ++k) {
      ViewPtr page = make_();
      if (!page) page = std::make_shared<View>();
      slots_.push_back(page);
      scroll_->addSubview(page);
    }
  }
  scroll_->setScrollEnabled(draggable_ && count_ > 1);
  dots_->setNumberOfPages(count_);
  dots_->setCurrentPage(0);
  settling_ = true;
  scroll_->setContentOffset(offsetForSlot(kCentre));
  settling_ = false;
  fillSlots();
  placeSlots();
  setNeedsLayout();
  updateTimer();
}

void BannerCarouselView::setImages(std::vector<ImagePtr> images) {
  if (!images_) {
    auto shown = std::make_shared<std::vector<ImagePtr>>();
    setPageFactory(
        [] {
          auto image = std::make_shared<ImageView>();
          image->setContentMode(ContentMode::ScaleAspectFill);
          image->setClipsToBounds(true);
          return image;
        },
        [shown](View& page, int64_t index) {
          if (size_t(index) < shown->size()) static_cast<ImageView&>(page).setImage((*shown)[size_t(index)]);
        });
    images_ = shown;
  }
  *images_ = std::move(images);
  reloadPages(int64_t(images_->size()));
}

void BannerCarouselView::showNextPage(bool animated) {
  if (count_ < 2) return;
  double target = std::min<double>(kSlots - 1, std::floor(slotAtOffset() + 0.5) + 1);
  scroll_->setContentOffset(offsetForSlot(target), animated);
  if (!animated) settle();
}

void BannerCarouselView::realign() {
  scroll_->setContentOffset(scroll_->contentOffset(), false);  // stops any motion where it is
  settle();
}

// Behaviour -------------------------------------------------------------------------------------

void BannerCarouselView::setDirection(Direction direction) {
  direction_ = direction;
  laidOutPage_ = {};
  setNeedsLayout();
}

void BannerCarouselView::setAutoScrollInterval(double seconds) {
  interval_ = std::max(0.0, seconds);
  if (timer_) timer_->invalidate();
  timer_.reset();
  updateTimer();
}

bool BannerCarouselView::isDraggable() const { return draggable_; }

void BannerCarouselView::setDraggable(bool draggable) {
  draggable_ = draggable;
  scroll_->setScrollEnabled(draggable_ && count_ > 1);
}

void BannerCarouselView::setPageSize(Size size) {
  pageSize_ = size;
  setNeedsLayout();
}

void BannerCarouselView::setSidePageInset(double inset) {
  sideInset_ = std::max(0.0, inset);
  placeSlots();
}

void BannerCarouselView::setShowsPageControl(bool shows) {
  showsDots_ = shows;
  dots_->setHidden(!shows);
}

// Layout ----------------------------------------------------------------------------------------

Size BannerCarouselView::page() const {
  return pageSize_.width > 0 && pageSize_.height > 0 ? pageSize_ : bounds().size;
}

double BannerCarouselView::pitch() const {
  return direction_ == Direction::Horizontal ? page().width : page().height;
}

Point BannerCarouselView::offsetForSlot(double slot) const {
  return direction_ == Direction::Horizontal ? Point{slot * pitch(), 0} : Point{0, slot * pitch()};
}

double BannerCarouselView::slotAtOffset() const {
  double p = pitch();
  if (p <= 0) return kCentre;
  Point o = scroll_->contentOffset();
  return (direction_ == Direction::Horizontal ? o.x : o.y) / p;
}

void BannerCarouselView::layoutSubviews() {
  View::layoutSubviews();
  const Rect& b = bounds();
  Size p = page();
  scroll_->setFrame({b.midX() - p.width / 2, b.midY() - p.height / 2, p.width, p.height});
  bool horizontal = direction_ == Direction::Horizontal;
  scroll_->setContentSize(horizontal ? Size{kSlots * p.width, p.height} : Size{p.width, kSlots * p.height});
  if (p != laidOutPage_) {
    laidOutPage_ = p;
    settling_ = true;
    scroll_->setContentOffset(offsetForSlot(kCentre));  // a new size drops any motion; the page stays
    settling_ = false;
  }
  placeSlots();
  double dotsHeight = dots_->intrinsicContentSize().height;
  dots_->setFrame({b.minX(), b.maxY() - dotsHeight, b.size.width, dotsHeight});
}

void BannerCarouselView::placeSlots() {
  Size p = page();
  double at = slotAtOffset();
  bool horizontal = direction_ == Direction::Horizontal;
  for (int k = 0; k < int(slots_.size()); ++k) {
    // Pages shrink along the direction as they move off the centre, up to a full position.
    double inset = sideInset_ * std::min(1.0, std::abs(k - at));
    Rect frame = horizontal ? Rect{k * p.width + inset, 0, p.width - 2 * inset, p.height}
                            : Rect{0, k * p.height + inset, p.width, p.height - 2 * inset};
    slots_[size_t(k)]->setFrame(frame);
  }
}

void BannerCarouselView::fillSlots() {
  for (int k = 0; k < int(slots_.size()); ++k) {
    View& slot = *slots_[size_t(k)];
    bool shown = count_ > 1 || (count_ == 1 && k == kCentre);
    slot.setHidden(!shown);
    if (shown && fill_) fill_(slot, wrap(current_ + k - kCentre, count_));
  }
}

void BannerCarouselView::settle() {
  int delta = int(std::lround(slotAtOffset())) - kCentre;
  if (count_ > 0 && delta != 0) current_ = wrap(current_ + delta, count_);
  settling_ = true;
  scroll_->setContentOffset(offsetForSlot(kCentre));
  settling_ = false;
  fillSlots();
  placeSlots();
  dots_->setCurrentPage(current_);
  if (count_ > 0 && delta != 0 && pageChangeHandler) pageChangeHandler(current_);
}

// Clock -----------------------------------------------------------------------------------------

void BannerCarouselView::didMoveToWindow() { updateTimer(); }

void BannerCarouselView::dragBegan() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

void BannerCarouselView::dragEnded() { updateTimer(); }

void BannerCarouselView::updateTimer() {
  bool run = interval_ > 0 && count_ >= 2 && window() && !scroll_->isDragging();
  if (!run) {
    if (timer_) timer_->invalidate();
    timer_.reset();
    return;
  }
  if (timer_) return;
  auto weak = foundation::weakSelf(this);
  timer_ = foundation::Timer::scheduledTimerWithTimeInterval(
      interval_, true,
      [weak](foundation::Timer&) {
        if (auto self = weak.lock()) self->showNextPage(true);
      },
      foundation::RunLoopMode::Default);
}

}  // namespace ui
