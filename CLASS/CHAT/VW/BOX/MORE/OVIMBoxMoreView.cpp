#include "CHAT/VW/BOX/MORE/OVIMBoxMoreView.h"

#include "CHAT/VW/BOX/OVIMPanelParts.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Text/Font.h"

#include <cmath>

std::shared_ptr<OVIMBoxMoreViewItem> OVIMBoxMoreViewItem::createChatBoxMoreItemWithTitle(const std::string& title,
                                                                                         const std::string& imageName) {
  auto item = std::make_shared<OVIMBoxMoreViewItem>();
  item->button_ = std::make_shared<ui::Button>();
  item->button_->setCornerRadius(4);
  item->button_->setClipsToBounds(true);
  item->button_->setBorderWidth(0.5);
  item->button_->setBorderColor(ui::Color::white(0.5));
  item->addSubview(item->button_);
  item->titleLabel_ = std::make_shared<ui::Label>();
  item->titleLabel_->setFont(ui::Font::systemFont(12));
  item->titleLabel_->setTextColor(ui::Color::white(0.5));
  item->titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  item->addSubview(item->titleLabel_);
  item->setTitle(title);
  item->setImageName(imageName);
  return item;
}

void OVIMBoxMoreViewItem::setTitle(const std::string& title) {
  title_ = title;
  titleLabel_->setText(title);
}

void OVIMBoxMoreViewItem::setImageName(const std::string& imageName) {
  imageName_ = imageName;
  button_->setImage(ui::Image::named(imageName));
}

void OVIMBoxMoreViewItem::setItemTag(std::int64_t tag) {
  setTag(tag);
  button_->setTag(tag);
}

void OVIMBoxMoreViewItem::layoutSubviews() {
  ui::View::layoutSubviews();
  const double w = bounds().size.width;
  button_->setFrame({(w - 59) / 2, 0, 59, 59});
  titleLabel_->setFrame({-5, 64, w + 10, 15});
}

std::shared_ptr<OVIMBoxMoreView> OVIMBoxMoreView::create(const ui::Rect& frame) {
  auto view = std::make_shared<OVIMBoxMoreView>();
  view->setFrame(frame);
  view->buildViews();
  return view;
}

void OVIMBoxMoreView::buildViews() {
  setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  topLine_ = chatPanelTopLine();
  addSubview(topLine_);
  scrollView_ = chatPanelPagingScrollView(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(shared_from_this()));
  addSubview(scrollView_);
  pageControl_ = std::make_shared<ui::PageControl>();
  pageControl_->setHidesForSinglePage(true);
  pageControl_->setCurrentPageIndicatorTintColor(ui::Color::white(1));
  pageControl_->setPageIndicatorTintColor(ui::Color::white(0));
  auto weak = foundation::weakSelf(this);
  pageControl_->addTarget([weak](ui::Control&, ui::ControlEvent) {
    auto self = weak.lock();
    if (!self) return;
    const double S = ui::Screen::mainScreen().shorterSide();
    const double page = static_cast<double>(self->pageControl_->currentPage());
    self->scrollView_->scrollRectToVisible({page * S, 0, S, self->scrollView_->bounds().size.height}, true);
  }, ui::ControlEventValueChanged);
  addSubview(pageControl_);
}

void OVIMBoxMoreView::layoutSubviews() {
  ui::View::layoutSubviews();
  const auto size = bounds().size;
  topLine_->setFrame({0, 0, ui::Screen::mainScreen().shorterSide(), 0.5});
  scrollView_->setFrame({0, 0.5, size.width, size.height - 18});
  pageControl_->setFrame({0, size.height - 18, size.width, 8});
}

void OVIMBoxMoreView::setItems(std::vector<std::shared_ptr<OVIMBoxMoreViewItem>> items) {
  for (auto& item : items_) item->removeFromSuperview();
  items_ = std::move(items);
  layoutSubviews();
  layoutItems();
}

void OVIMBoxMoreView::layoutItems() {
  const double W = bounds().size.width, H = bounds().size.height;
  const std::size_t n = items_.size();
  const std::size_t pages = std::max<std::size_t>(1, (n + kPerPage - 1) / kPerPage);
  pageControl_->setNumberOfPages(static_cast<std::int64_t>(pages));
  const auto scrollSize = scrollView_->bounds().size;
  scrollView_->setContentSize({scrollSize.width * static_cast<double>(pages), scrollSize.height});
  // Single precision, as the grid has always been measured.
  const float w = static_cast<float>(W) * 20.0f / 21.0f / 4.0f * 0.8f;
  const float s = w / 4.0f;
  const float h = (static_cast<float>(H) - 20.0f - 2.0f * s) / 2.0f;
  double x = s, y = s;
  std::size_t page = 0;
  auto weak = foundation::weakSelf(this);
  for (std::size_t i = 0; i < n; ++i) {
    auto& item = items_[i];
    scrollView_->addSubview(item);
    item->setFrame({x, y, w, h});
    item->setItemTag(static_cast<std::int64_t>(i));
    item->button()->addTarget([weak](ui::Control& control, ui::ControlEvent) {
      auto self = weak.lock();
      if (!self) return;
      if (auto d = self->delegate.lock()) d->chatBoxMoreViewDidSelectItem(*self, control.tag());
    }, ui::ControlEventTouchUpInside);
    const std::size_t k = i + 1;
    if (k % kPerPage == 0) ++page;
    x = (k % 4 != 0) ? x + w + s : static_cast<double>(page) * W + s;
    y = (k % kPerPage >= 4) ? h + 1.5 * s : s;
  }
}

void OVIMBoxMoreView::scrollViewDidEndDecelerating(ui::ScrollView& scrollView) {
  const double W = bounds().size.width;
  if (W <= 0) return;
  pageControl_->setCurrentPage(static_cast<std::int64_t>(scrollView.contentOffset().x / W));
}
