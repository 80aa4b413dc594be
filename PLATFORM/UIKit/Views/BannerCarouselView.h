#pragma once
// Pages that loop in both directions: a swipe turns one page, the carousel turns by itself on
// the run loop's clock while it is in a window, dots under it show the page, and a tap reports
// the page shown. The owner makes each page view once (pages are reused) and fills it per
// position. With one page it stands still; with none it shows nothing. Main thread only.

#include "UIKit/Drawing/Image.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace foundation {
class Timer;
}

namespace ui {

class PageControl;
class ScrollView;
class ScrollViewDelegate;

class BannerCarouselView : public View {
 public:
  enum class Direction { Horizontal, Vertical };
  static constexpr double kDefaultAutoScrollInterval = 5;

  static std::shared_ptr<BannerCarouselView> create(const Rect& frame = {});
  ~BannerCarouselView() override;

  // Pages -------------------------------------------------------------------------------------
  using PageFactory = std::function<ViewPtr()>;
  using PageFiller = std::function<void(View& page, int64_t index)>;
  // How page views are made (once each) and filled for a position; drops the page views made so far.
  void setPageFactory(PageFactory make, PageFiller fill);
  // The number of pages; starts again on the first one, keeping the page views.
  void reloadPages(int64_t count);
  // Image pages that fill their page, cropped to it.
  void setImages(std::vector<ImagePtr> images);
  int64_t numberOfPages() const { return count_; }
  int64_t currentPage() const { return current_; }
  // Moves one page on (the last wraps to the first), as the clock does.
  void showNextPage(bool animated);
  // Puts the current page back in place after the carousel was covered or stopped mid-way.
  void realign();

  // Behaviour ---------------------------------------------------------------------------------
  Direction direction() const { return direction_; }
  void setDirection(Direction direction);
  // Seconds between turns by itself; 0 stops it.
  double autoScrollInterval() const { return interval_; }
  void setAutoScrollInterval(double seconds);
  bool isDraggable() const;
  void setDraggable(bool draggable);
  // A page's size, centred in the carousel; empty: the carousel's own size.
  Size pageSize() const { return pageSize_; }
  void setPageSize(Size size);
  // How far a page one position away from the centre is inset along the direction.
  double sidePageInset() const { return sideInset_; }
  void setSidePageInset(double inset);
  bool showsPageControl() const { return showsDots_; }
  void setShowsPageControl(bool shows);
  const std::shared_ptr<PageControl>& pageControl() const { return dots_; }

  std::function<void(int64_t index)> pageTapHandler;
  std::function<void(int64_t index)> pageChangeHandler;

  void layoutSubviews() override;

 protected:
  void didMoveToWindow() override;

 private:
  class Pager;
  friend class Pager;
  static constexpr int kSlots = 5;  // the page, two on either side for peeking neighbours
  static constexpr int kCentre = 2;

  BannerCarouselView() = default;
  // Builds the scroll view and the dots; create() calls it.
  void setUp();
  Size page() const;
  double pitch() const;
  Point offsetForSlot(double slot) const;
  double slotAtOffset() const;
  void placeSlots();
  void fillSlots();
  void settle();
  void updateTimer();
  void dragBegan();
  void dragEnded();

  std::shared_ptr<ScrollView> scroll_;
  std::shared_ptr<ScrollViewDelegate> pager_;
  std::shared_ptr<PageControl> dots_;
  std::vector<ViewPtr> slots_;
  std::shared_ptr<foundation::Timer> timer_;
  PageFactory make_;
  PageFiller fill_;
  std::shared_ptr<std::vector<ImagePtr>> images_;  // what image pages show, when they are in use
  Size laidOutPage_;
  int64_t count_ = 0, current_ = 0;
  Direction direction_ = Direction::Horizontal;
  double interval_ = kDefaultAutoScrollInterval;
  Size pageSize_;
  double sideInset_ = 0;
  bool showsDots_ = true;
  bool draggable_ = true;
  bool settling_ = false;
};

}  // namespace ui
