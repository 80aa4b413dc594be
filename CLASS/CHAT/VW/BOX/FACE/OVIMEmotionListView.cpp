#include "CHAT/VW/BOX/FACE/OVIMEmotionListView.h"

#include "CHAT/VW/BOX/OVIMPanelParts.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"

#include <cmath>

std::shared_ptr<OVIMEmotionListView> OVIMEmotionListView::create() {
  auto list = std::make_shared<OVIMEmotionListView>();
  list->buildViews();
  return list;
}

void OVIMEmotionListView::buildViews() {
  setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  scrollView_ = chatPanelPagingScrollView(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(shared_from_this()));
  addSubview(scrollView_);
  pageControl_ = std::make_shared<ui::PageControl>();
  pageControl_->setCurrentPageIndicatorTintColor(ui::Color::white(0.5));
  pageControl_->setPageIndicatorTintColor(ui::Color::white(0.85));
  pageControl_->setUserInteractionEnabled(false);
  addSubview(pageControl_);
  topLine_ = chatPanelTopLine();
  addSubview(topLine_);
}

void OVIMEmotionListView::setEmotions(const std::vector<OVApplicationEmotion>& emotions) {
  emotions_ = emotions;
  for (auto& page : pages_) page->removeFromSuperview();
  pages_.clear();
  const std::size_t per = OVIMEmotionPageView::kPerPage;
  for (std::size_t start = 0; start < emotions_.size(); start += per) {
    auto page = OVIMEmotionPageView::create();
    const auto end = emotions_.begin() + static_cast<std::ptrdiff_t>(std::min(emotions_.size(), start + per));
    page->setEmotions({emotions_.begin() + static_cast<std::ptrdiff_t>(start), end});
    scrollView_->addSubview(page);
    pages_.push_back(page);
  }
  pageControl_->setNumberOfPages(static_cast<std::int64_t>(pages_.size()));
  setNeedsLayout();
}

void OVIMEmotionListView::layoutSubviews() {
  ui::View::layoutSubviews();
  const auto size = bounds().size;
  topLine_->setFrame({0, 0, ui::Screen::mainScreen().shorterSide(), 0.5});
  pageControl_->setFrame({0, size.height - 5 - 10, size.width, 10});
  scrollView_->setFrame({0, 0, size.width, size.height - 15});
  const auto page = scrollView_->bounds().size;
  for (std::size_t p = 0; p < pages_.size(); ++p)
    pages_[p]->setFrame({static_cast<double>(p) * page.width, 0, page.width, page.height});
  scrollView_->setContentSize({static_cast<double>(pages_.size()) * page.width, page.height});
}

void OVIMEmotionListView::scrollViewDidScroll(ui::ScrollView& scrollView) {
  const double width = scrollView.bounds().size.width;
  if (width <= 0) return;
  pageControl_->setCurrentPage(static_cast<std::int64_t>(std::floor(scrollView.contentOffset().x / width + 0.5)));
}
