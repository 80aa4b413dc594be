#pragma once
// A row of page dots: the number of pages and the current one, with a colour for each kind of
// dot. A tap on the right of the current dot moves one page on, on the left one page back, and
// sends ValueChanged; setting the page from code sends nothing. Main thread only.

#include "UIKit/Views/Control.h"

#include <cstdint>

namespace ui {

class PageControl : public Control {
 public:
  PageControl();
  explicit PageControl(const Rect& frame);

  int64_t numberOfPages() const { return pages_; }
  void setNumberOfPages(int64_t n);  // negative counts as none; the current page stays inside
  int64_t currentPage() const { return current_; }
  void setCurrentPage(int64_t page);  // clamped to the pages
  // With one page or none the dots are not shown (and take no touches).
  bool hidesForSinglePage() const { return hidesForSinglePage_; }
  void setHidesForSinglePage(bool h);
  void setPageIndicatorTintColor(const Color& c);
  void setCurrentPageIndicatorTintColor(const Color& c);
  const Color& pageIndicatorTintColor() const { return dot_; }
  const Color& currentPageIndicatorTintColor() const { return currentDot_; }

  // Whether the dots are drawn now.
  bool showsDots() const { return pages_ > 1 || (pages_ == 1 && !hidesForSinglePage_); }
  // The centre of each dot, in bounds; empty when they are not shown.
  Rect dotRect(int64_t page) const;
  Size sizeForNumberOfPages(int64_t pages) const;
  Size intrinsicContentSize() const override { return sizeForNumberOfPages(pages_); }
  void draw(Canvas& canvas, const Rect& rect) override;

 protected:
  bool receivesTouches() const override { return Control::receivesTouches() && showsDots(); }
  void endTrackingWithTouch(Point p) override;

 private:
  int64_t pages_ = 0, current_ = 0;
  bool hidesForSinglePage_ = false;
  Color dot_ = Color::white(1, 0.35);
  Color currentDot_ = Color::whiteColor();
};

}  // namespace ui
