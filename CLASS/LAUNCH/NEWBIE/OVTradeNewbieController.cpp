#include "LAUNCH/NEWBIE/OVTradeNewbieController.h"

#include "Foundation/WeakSelf.h"
#include "LAUNCH/NEWBIE/OVNewbiePagerKit.h"
#include "LAUNCH/NEWBIE/OVTradeNewbieCoverViews.h"
#include "UIKit/Lists/CollectionView.h"

OVTradeNewbieController::OVTradeNewbieController() {
  setModalPresentationStyle(ui::ModalPresentationStyle::OverCurrentContext);
}

void OVTradeNewbieController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_setupViews();
}

void OVTradeNewbieController::p_setupViews() {
  auto self = std::static_pointer_cast<OVTradeNewbieController>(shared_from_this());
  collection = newbiepager::addCollection(*this, self, std::static_pointer_cast<ui::CollectionViewDelegate>(self));
}

const std::vector<ui::ImagePtr>& OVTradeNewbieController::images() {
  if (!images_) images_ = newbiepager::screenshots("trade-2208-", "trade-2688-", kPageCount);
  return *images_;
}

const std::function<void()>& OVTradeNewbieController::skipBlock() {
  if (!skipBlock_) {
    auto weak = foundation::weakSelf(this);
    skipBlock_ = [weak] {
      if (auto self = weak.lock()) self->dismissViewController(false);
    };
  }
  return skipBlock_;
}

template <class T>
std::shared_ptr<T> OVTradeNewbieController::makeCover() {
  auto cover = OVNewbieBaseCoverView::create<T>(view()->bounds());
  cover->skipBlock = skipBlock();
  return cover;
}

const std::shared_ptr<OVTradeNewbieCoverView4>& OVTradeNewbieController::cover4() {
  if (!cover4_) {
    cover4_ = makeCover<OVTradeNewbieCoverView4>();
    cover4_->iknowBlock = skipBlock();
    auto weak = foundation::weakSelf(this);
    cover4_->againBlock = [weak] {
      if (auto self = weak.lock())
        self->collection->scrollToItemAtIndexPath(ui::IndexPath::forRow(0, 0),
                                                  ui::CollectionViewScrollPosition::CenteredHorizontally, false);
    };
  }
  return cover4_;
}

const std::vector<ui::ViewPtr>& OVTradeNewbieController::covers() {
  if (!covers_)
    covers_ = std::vector<ui::ViewPtr>{makeCover<OVTradeNewbieCoverView1>(), makeCover<OVTradeNewbieCoverView2>(),
                                       makeCover<OVTradeNewbieCoverView3>(), cover4()};
  return *covers_;
}

int64_t OVTradeNewbieController::numberOfItemsInSection(ui::CollectionView&, int64_t) {
  return int64_t(images().size());
}

ui::CollectionViewCellPtr OVTradeNewbieController::cellForItemAtIndexPath(ui::CollectionView& list,
                                                                         const ui::IndexPath& path) {
  const auto n = size_t(path.row);
  return newbiepager::page(list, path, images().at(n), covers().at(n));
}

void OVTradeNewbieController::didSelectItemAtIndexPath(ui::CollectionView& list, const ui::IndexPath& path) {
  newbiepager::moveOn(list, path, images().size());
}
