#include "LAUNCH/NEWBIE/OVNewbieController.h"

#include "Foundation/WeakSelf.h"
#include "LAUNCH/NEWBIE/OVNewbieCoverViews.h"
#include "LAUNCH/NEWBIE/OVNewbiePagerKit.h"
#include "UIKit/Lists/CollectionView.h"

namespace {
constexpr int kNewbiePageCount = 1;
}

OVNewbieController::OVNewbieController() { setModalPresentationStyle(ui::ModalPresentationStyle::OverCurrentContext); }

void OVNewbieController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_setupViews();
}

void OVNewbieController::p_setupViews() {
  auto self = std::static_pointer_cast<OVNewbieController>(shared_from_this());
  collection = newbiepager::addCollection(*this, self, std::static_pointer_cast<ui::CollectionViewDelegate>(self));
}

const std::vector<ui::ImagePtr>& OVNewbieController::images() {
  if (!images_) images_ = newbiepager::screenshots("new-2208-", "new-2688-", kNewbiePageCount);
  return *images_;
}

const std::function<void()>& OVNewbieController::skipBlock() {
  if (!skipBlock_) {
    auto weak = foundation::weakSelf(this);
    skipBlock_ = [weak] {
      if (auto self = weak.lock()) self->dismissViewController(false);
    };
  }
  return skipBlock_;
}

const std::shared_ptr<OVNewbieCoverViewNew>& OVNewbieController::coverNew() {
  if (!coverNew_) {
    coverNew_ = OVNewbieBaseCoverView::create<OVNewbieCoverViewNew>(view()->bounds());
    coverNew_->iknowBlock = skipBlock();
  }
  return coverNew_;
}

const std::vector<ui::ViewPtr>& OVNewbieController::covers() {
  if (!covers_) covers_ = std::vector<ui::ViewPtr>{coverNew()};
  return *covers_;
}

int64_t OVNewbieController::numberOfItemsInSection(ui::CollectionView&, int64_t) { return int64_t(images().size()); }

ui::CollectionViewCellPtr OVNewbieController::cellForItemAtIndexPath(ui::CollectionView& list,
                                                                    const ui::IndexPath& path) {
  const auto n = size_t(path.row);
  return newbiepager::page(list, path, images().at(n), covers().at(n));
}

void OVNewbieController::didSelectItemAtIndexPath(ui::CollectionView& list, const ui::IndexPath& path) {
  newbiepager::moveOn(list, path, images().size());
}
