#include "LAUNCH/NEWBIE/OVNewbieController.h"

#include "Foundation/Bundle.h"
#include "Foundation/WeakSelf.h"
#include "LAUNCH/NEWBIE/OVApplicationNewbieTool.h"
#include "LAUNCH/NEWBIE/OVNewbieCell.h"
#include "LAUNCH/NEWBIE/OVNewbieCoverViews.h"
#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"
#include "UIKit/Views/ImageView.h"

#include <filesystem>

namespace {
constexpr int kNewbiePageCount = 1;
}

OVNewbieController::OVNewbieController() { setModalPresentationStyle(ui::ModalPresentationStyle::OverCurrentContext); }

void OVNewbieController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  p_setupViews();
}

void OVNewbieController::p_setupViews() {
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setItemSize(OVNewbieCell::itemSize());
  layout->setScrollDirection(ui::CollectionViewScrollDirection::Horizontal);
  layout->setMinimumLineSpacing(0);
  layout->setMinimumInteritemSpacing(0);
  collection = std::make_shared<ui::CollectionView>(view()->bounds(), layout);
  collection->setPagingEnabled(true);
  collection->setBackgroundColor(ui::Color::whiteColor());
  auto self = std::static_pointer_cast<OVNewbieController>(shared_from_this());
  collection->setDelegate(std::static_pointer_cast<ui::CollectionViewDelegate>(self));
  collection->setDataSource(self);
  collection->setBounces(false);
  collection->registerClass<OVNewbieCell>(OVNewbieCell::cellID());
  view()->addSubview(collection);
}

const std::vector<ui::ImagePtr>& OVNewbieController::images() {
  if (!images_) {
    images_.emplace();
    const std::string prefix = OVApplicationNewbieTool::is2208Style() ? "new-2208-" : "new-2688-";
    for (int n = 1; n <= kNewbiePageCount; ++n) {
      const std::string name = prefix + std::to_string(n) + ".jpg";
      const auto path = foundation::Bundle::resourcesDirectory() / name;
      ui::ImagePtr image = ui::Image::fromFile(path.string());
      // A missing screenshot still gives its page, so the cover and its I-know show.
      if (!image) image = ui::Image::filled(OVNewbieCell::itemSize(), ui::Color::whiteColor());
      images_->push_back(image);
    }
  }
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
  auto cell = std::static_pointer_cast<OVNewbieCell>(
      list.dequeueReusableCellWithReuseIdentifier(OVNewbieCell::cellID(), path));
  const auto n = size_t(path.row);
  cell->imageView->setImage(images().at(n));
  cell->setCoverView(covers().at(n));
  return cell;
}

void OVNewbieController::didSelectItemAtIndexPath(ui::CollectionView& list, const ui::IndexPath& path) {
  // Unsigned, as the page count is: with no pages nothing is "before the last".
  const auto n = std::uint64_t(path.row);
  if (images().empty() || n >= images().size() - 1) return;
  list.scrollToItemAtIndexPath(ui::IndexPath::forRow(path.row + 1, path.section),
                               ui::CollectionViewScrollPosition::CenteredHorizontally, false);
}
